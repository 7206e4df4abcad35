// Map clicks reach the map only while the maze screen shows it: the screens that cover it
// (treasure list, death, refiner arrival, settlements) leave no cell to click.
#include "tests/frontend/GameViewKeysSupport.h"
#include "game/ZQV_Item.h"

namespace {

class MapClickScreensTest : public GameViewKeysTest {
 protected:
  // The first floor in the whole-map mode, painted, with the player's cell as the one the
  // map put on screen; answers that cell's centre.
  CPoint MazeShowsTheMap() {
    CGameView& view = View();
    OnFirstFloor();
    view.m_data.m_displayMode = 4;
    view.m_data.m_money = 100000;
    Repaint();
    const TRV_GridPos& pos = view.m_data.m_position.m_gridPos;
    m_cell = Cell(view.m_mapMemory, pos.m_x, pos.m_y);
    const int* r = m_cell->m_screenRect;
    EXPECT_TRUE(r[2] > r[0] && r[3] > r[1]) << "the maze screen drew the cell";
    return CPoint((r[0] + r[2]) / 2, (r[1] + r[3]) / 2);
  }
  void Repaint() {
    View().m_dirty = 1;
    View().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  // The map cell's check mark, bits 28 to 30.
  int Mark() const { return static_cast<int>((static_cast<DWORD>(m_cell->m_number) >> 28) & 7); }

  TRV_DLay* m_cell = nullptr;
};

struct CoverRow {
  const char* screen;
  std::function<void(CGameView&)> cover;
};

TEST_F(MapClickScreensTest, NoClickReachesTheMapBehindAnotherScreen) {
  const CoverRow rows[] = {
      {"treasure list",
       [](CGameView& v) {
         v.m_workItems.Add(v.m_data.m_ownedJewels.GetItem(0));
         v.m_listPage = 0;
       }},
      {"death", [](CGameView& v) { v.m_data.m_hitPoints = 0; }},
      {"refiner arrival", [](CGameView& v) { v.m_prompt = PromptRefiner; }},
      {"jewel settlement", [](CGameView& v) { v.m_settlementStep = 1; }},
      {"antique settlement", [](CGameView& v) { v.m_settlementStep = -1; }},
  };
  const CPoint at = MazeShowsTheMap();
  CGameView& view = View();
  view.m_data.m_ownedJewels.Add(new ZQV_Item(ZQV_ItemJewel, 0));
  view.m_data.m_refiningJewels.Add(new ZQV_Item(ZQV_ItemJewel, 0));
  view.m_data.m_refiningAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 0));
  for (const CoverRow& row : rows) {
    view.m_listPage = -1;
    view.m_workItems.RemoveAll();
    view.m_data.m_hitPoints = 30;
    view.m_prompt = PromptNone;
    view.m_settlementStep = 0;
    Quiet();
    Repaint();
    const int before = Mark();
    view.OnLButtonDown(0, at);
    ASSERT_EQ(Mark(), (before + 1) % 4) << row.screen << ": on the maze screen the click marks the cell";

    row.cover(view);
    const int prompt = view.m_prompt;
    Repaint();
    for (UINT flags : {0u, static_cast<UINT>(MK_CONTROL)}) {
      view.OnLButtonDown(flags, at);
      EXPECT_EQ(Mark(), (before + 1) % 4) << row.screen << ", flags " << flags << ": the hidden map keeps its mark";
      EXPECT_EQ(view.m_prompt, prompt) << row.screen << ", flags " << flags << ": no jump is offered";
      EXPECT_TRUE(view.m_message.IsEmpty()) << row.screen << ", flags " << flags;
    }
  }
  // Still dead: Y has no jump to pay for.
  const LONGLONG money = view.m_data.m_money;
  view.m_settlementStep = 0;
  view.m_data.m_hitPoints = 0;
  Repaint();
  view.OnLButtonDown(MK_CONTROL, at);
  Key('Y');
  EXPECT_EQ(view.m_data.m_money, money) << "the death screen takes no jump money";
  view.m_workItems.RemoveAll();
}

}  // namespace
