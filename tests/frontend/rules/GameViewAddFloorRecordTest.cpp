// The floor that the town's add-floor question adds is recorded as the last maze with the
// plain floor's variety flag, -1, in the game and in its saved file.
#include "tests/frontend/GameViewKeysSupport.h"

namespace {

using AddFloorRecordTest = GameViewKeysTest;

TEST_F(AddFloorRecordTest, TheAddedFloorIsRecordedWithVarietyMinusOne) {
  CGameView& view = View();
  Quiet();
  view.m_townFacility = TownMenu;
  Keys({'6', 'Y'});
  ASSERT_EQ(view.m_data.m_deepestFloor, 1) << "the floor was added";
  EXPECT_EQ(view.m_data.m_lastMaze.m_variety, -1);
  EXPECT_EQ(view.m_data.m_lastMaze.m_floorNumber, 1);

  ZQV_Data saved;
  ASSERT_EQ(saved.LoadBase(), 1);
  delete saved.m_floor;  // the game state does not own its floor
  delete saved.m_mapMemory;
  EXPECT_EQ(saved.m_lastMaze.m_variety, -1) << "the game file's last-maze record";
}

}  // namespace
