// One created floor drawn whole as the maze screen's full map, saved as fieldmap.png in the
// build folder for a look by eye.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/TRV_FieldMapAppear.h"
#include "tests/game/CreatedFloor.h"
#include "tests/game/MapDrawSupport.h"

namespace {

using map_test::Lay;

class FieldMapRenderTest : public map_test::DrawTest {};

TEST_F(FieldMapRenderTest, CreatedFloorDrawnWhole) {
  std::unique_ptr<TRV_FieldFloor> floor = map_test::MakeCreatedFloor(20261218, 2);
  ASSERT_TRUE(floor);
  // A few cells as a player leaves them: dug, and checked with each mark.
  Lay(*floor, 2, 3)->m_digDepth = 4;
  Lay(*floor, 7, 8)->m_digDepth = 10;
  for (int mark = 1; mark <= 3; ++mark) Lay(*floor, 3 * mark, 10)->m_number |= mark << 28;

  // The full map of a 546-pixel square: cells of 546 / 13 - 1 = 41 pixels.
  MakeSurface(560, 560, RGB(60, 60, 60));
  TRV_FieldMapAppear view;
  view.m_rect = RECT{7, 7, 553, 553};
  view.m_floor = floor.get();
  view.m_window = RECT{0, 0, 12, 12};
  view.m_cellWidth = view.m_cellHeight = 546 / 13 - 1;
  view.m_confine = 1;
  view.m_markSeams = 1;
  view.Draw(&m_dc, 0);

  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const TRV_DLay& lay = *Lay(*floor, x, y);
      const int left = 7 + (x + 1) * 41, top = 7 + (y + 1) * 41;
      ASSERT_EQ(lay.m_screenRect[0], left) << x << "," << y;
      ASSERT_EQ(lay.m_screenRect[3], top + 41) << x << "," << y;
      if (lay.GetCellKind() == CellUpStairs) {
        EXPECT_EQ(At(left + 5, top + 20), RGB(112, 112, 48)) << "the up stairs at " << x << "," << y;
      }
    }
  }
  const std::string path = std::string(GRAVELORN_BINARY_DIR) + "/fieldmap.png";
  ASSERT_TRUE(m_dc.Surface()->save(QString::fromStdString(path), "PNG")) << path;
}

}  // namespace
