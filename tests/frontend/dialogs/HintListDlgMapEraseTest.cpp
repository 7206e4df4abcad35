// The hint list takes its small map away whenever the place hint it belonged to is no longer
// shown: its line hidden by a mark, every line of the floor hidden, or the hint deleted.
#include <functional>

#include "HintListDlgTestSupport.h"

namespace {

using D = CHintListDlg;

constexpr COLORREF kFace = RGB(240, 240, 240);

class HintListMapEraseTest : public HintListDlgTest {
 public:
  using HintListDlgTest::m_data;  // for the rows' actions
  using HintListDlgTest::m_hints;

 protected:
  bool FrameShown() const { return m_dlg->m_mapFrame.IsWindowVisible() != FALSE; }
  // Points inside the frame (552, 270)-(704, 422): the map's background, a wall line, the star.
  bool MapErased() const {
    for (POINT p : {POINT{560, 280}, POINT{600, 320}, POINT{627, 347}, POINT{701, 419}})
      if (SurfacePixel(*m_dlg, p.x, p.y) != kFace) return false;
    return true;
  }
};

struct GoneRow {
  const char* how;
  std::function<void(HintListMapEraseTest&, CHintListDlg&)> take;
};

TEST_F(HintListMapEraseTest, TheMapGoesWithThePlaceHintItBelongedTo) {
  const GoneRow rows[] = {
      {"marked while done hints are hidden",
       [](HintListMapEraseTest&, CHintListDlg& d) {
         Press(d, D::IDC_HIDE_DONE);
         d.m_hintList.UserSelect(2);
         Press(d, D::IDC_MARK);
       }},
      {"its number marked while done hints are hidden",
       [](HintListMapEraseTest&, CHintListDlg& d) {
         Press(d, D::IDC_HIDE_DONE);
         d.m_hintList.UserSelect(2);
         Press(d, D::IDC_MARK_NUMBER);
       }},
      {"every line of the floor hidden by the box",
       [](HintListMapEraseTest& t, CHintListDlg& d) {
         for (int i : {2, 3, 4, 5}) t.m_hints[i]->m_number |= static_cast<int>(ZQV_HintDoneMark);
         Press(d, D::IDC_HIDE_DONE);
       }},
      {"deleted",
       [](HintListMapEraseTest& t, CHintListDlg& d) {
         RecordingMessageBoxRouter boxes;
         boxes.ScriptAnswer(IDYES);
         d.SendMessage(WM_COMMAND, MAKEWPARAM(D::IDC_DELETE, BN_CLICKED), 0);
         EXPECT_EQ(t.m_data.m_hints.GetSize(), 7) << "the place hint was deleted";
       }},
  };
  for (const GoneRow& row : rows) {
    FillHints();
    Open();
    m_dlg->m_hintList.UserSelect(2);
    ASSERT_TRUE(FrameShown()) << row.how << ": the place hint shows its map";
    ASSERT_FALSE(MapErased()) << row.how;
    row.take(*this, *m_dlg);
    EXPECT_FALSE(FrameShown()) << row.how;
    EXPECT_TRUE(MapErased()) << row.how;
    m_dlg->RedrawWindow();
    EXPECT_TRUE(MapErased()) << row.how << ": a later paint draws no map";
    if (CHintListDlg::HidesDone()) Press(*m_dlg, D::IDC_HIDE_DONE);
    m_dlg->DestroyWindow();
  }
}

}  // namespace
