// A contact strip of every view kind, each drawn on a frame of the frame work, saved as one
// picture in the build folder for a look by eye, with a probe of each tile.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ViewTestSupport.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/screen/TRV_RectAppear.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/screen/TRV_TextAppear.h"
#include "TRVLib/frame/TRV_WindowView.h"

namespace {

// Seven pictures are taken here, one for each Shoot call, and joined side by side into one strip.
// Shoot shows a view through the frame work on a frame of its own, draws it over black, copies the
// pixels and takes the frame away again, so the tiles do not disturb each other. The views own
// their elements and paint the last added first, which is why the panel is added after the text
// that should lie on it. The closing loop pastes the tiles in the order they were shot and probes
// each for the panel and text colours.
constexpr int kTileWidth = 120;
constexpr int kTileHeight = 90;
constexpr COLORREF kPanel = RGB(20, 40, 110);
constexpr COLORREF kLine = RGB(230, 230, 230);
constexpr COLORREF kText = RGB(255, 240, 120);

TRV_BoxFillAppear* Panel() {
  auto* box = new TRV_BoxFillAppear;
  box->m_rect = RECT{2, 2, kTileWidth - 2, kTileHeight - 2};
  box->m_fillColour = kPanel;
  box->m_lineColour = kLine;
  box->m_shadowColour = RGB(0, 0, 0);
  box->m_shadowOffset = POINT{2, 2};
  return box;
}

template <class T>
T* Text(RECT rect, const char* text = "") {
  auto* element = new T;
  element->m_rect = rect;
  element->m_textColour = kText;
  // The text is set only for element types that have an m_text; for the others the argument is
  // dropped without a sign.
  if constexpr (requires { element->m_text; }) element->m_text = text;
  return element;
}

// Rows of names, each standing for the listed object of its pick value.
void AddNameRows(TRV_WindowView& view, int count) {
  for (int i = 0; i < count; ++i) {
    // Row i spans y from 8 + 18i to 24 + 18i, so the fourth (i = 3) covers 62 to 78 and still fits
    // the 90 pixel tile.
    auto* row = Text<TRV_NameStringAppear>(RECT{10, 8 + 18 * i, kTileWidth - 10, 24 + 18 * i}, "%name");
    row->m_pickValue = i;
    row->m_pickCode = 1;
    view.AddElement(row);
  }
}

class ViewContactStrip : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureGuiApp();
    auto* bottom = new TRV_Frame;
    // This frame stays at the bottom for the whole test: Shoot removes just the one frame that
    // showing its view pushed.
    bottom->CreateSurface(nullptr, kTileWidth, kTileHeight);
    m_frameWork.PushFrame(bottom);
  }

  // Shows the view on a new frame, draws it there and adds the frame's picture to the strip.
  void Shoot(const char* title, TRV_Interface& view, CObject* object, INT_PTR param) {
    m_frameWork.ShowView(&view, object);
    CDC* dc = m_frameWork.GetTopFrame()->GetDC();
    dc->FillSolidRect(0, 0, kTileWidth, kTileHeight, RGB(0, 0, 0));
    view.Draw(dc, param);
    // The pixels are copied because the frame they belong to is removed two lines further on.
    m_tiles.push_back(dc->Surface()->copy());
    m_titles.push_back(title);
    m_frameWork.RemoveFrames(1);
  }

  TRV_FrameWork m_frameWork;
  // m_tiles and m_titles run in parallel; a failed probe of tile i is reported under title i.
  std::vector<QImage> m_tiles;
  std::vector<std::string> m_titles;
};

TEST_F(ViewContactStrip, EveryViewKindDrawsOnItsFrame) {
  Shelf sword("Sword"), lamp("Lamp"), rope("Rope");
  Shelf pack("Pack");
  pack.m_contents = {&sword, &lamp, &rope};

  TRV_TownView town;
  town.AddElement(Text<TRV_StringAppear>(RECT{10, 10, 110, 30}, "TOWN"));
  town.AddElement(Panel());
  Shoot("town", town, nullptr, 0);

  TRV_MessageView message;
  message.AddElement(Text<TRV_MessageAppear>(RECT{10, 10, 110, 80}));
  message.AddElement(Panel());
  message.m_lines.Add("Line one");
  message.m_lines.Add("Line two");
  // UpdateLines puts the line at this index into the message element. The index is then moved to
  // 1, since between picks it names the next line to show, not the one on view.
  message.m_nCurrentLine = 0;
  message.UpdateLines();
  message.m_nCurrentLine = 1;
  Shoot("message", message, nullptr, 0);
  message.Pick(0, 0, nullptr, 0);  // pages to the second line
  Shoot("message, paged", message, nullptr, 0);

  TRV_ObjectView object;
  object.AddElement(Text<TRV_NameStringAppear>(RECT{10, 10, 110, 30}, "Item: %name"));
  auto* count = Text<TRV_ParamAppear>(RECT{10, 40, 110, 60});
  count->m_valueFormula.SetFormula("THIS.COUNT");
  object.AddElement(count);
  object.AddElement(Panel());
  // The pack goes in twice: as the shown object it is the formulas' THIS, and as the drawing
  // parameter it reaches each element's Draw.
  Shoot("object", object, &pack, reinterpret_cast<INT_PTR>(&pack));

  TRV_WalkView walk;
  auto* floor = new TRV_BoxFillAppear;
  floor->m_rect = RECT{10, 50, 110, 80};
  floor->m_fillColour = RGB(90, 70, 40);
  walk.AddElement(Text<TRV_StringAppear>(RECT{10, 10, 110, 30}, "North"));
  walk.AddElement(floor);
  walk.AddElement(Panel());
  Shoot("walk", walk, nullptr, 0);

  TRV_ListView list;
  // The pack holds three objects, at 0 to 2; for pick value 3 its GetContent answers null.
  AddNameRows(list, 4);  // the fourth row lies off the list
  list.AddElement(Panel());
  Shoot("list", list, &pack, 0);

  TRV_StockCreService stock;
  stock.AddCreature(new CreatureShelf("Knight"));
  stock.AddCreature(new CreatureShelf("Thief"));
  TRV_StockListView stockList;
  AddNameRows(stockList, 2);
  stockList.AddElement(Panel());
  Shoot("stock", stockList, &stock, 0);

  // The image starts with undefined pixels, but seven tiles of 120 cover its whole width of 840.
  QImage strip(kTileWidth * static_cast<int>(m_tiles.size()), kTileHeight, QImage::Format_RGB32);
  QPainter painter(&strip);
  for (size_t i = 0; i < m_tiles.size(); ++i) {
    painter.drawImage(static_cast<int>(i) * kTileWidth, 0, m_tiles[i]);
    // Every tile shows its panel and some text on it.
    const QImage& tile = m_tiles[i];
    // The probe at (60, 84) lies inside the panel, which ends at 88, and below every other
    // element, as none reaches past y = 80.
    EXPECT_EQ(FromQRgb(tile.pixel(kTileWidth / 2, kTileHeight - 6)), kPanel) << m_titles[i];
    int text = 0;
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x) text += FromQRgb(tile.pixel(x, y)) == kText;
    EXPECT_GT(text, 0) << m_titles[i];
  }
  painter.end();
  // Tiles 1 and 2 are the message before and after paging, so a new Shoot call placed ahead of
  // them would shift these indices.
  EXPECT_NE(m_tiles[1], m_tiles[2]) << "paging changed the message";
  EXPECT_TRUE(strip.save(QStringLiteral(GRAVELORN_BINARY_DIR "/ViewsContactStrip.png")));
}

}  // namespace
