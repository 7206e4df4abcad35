// Tests of ZQV_FloorCreator: defaults, archive form by game-file version, refusals and fixed cases.
#include <gtest/gtest.h>

#include <memory>

#include "FloorChecks.h"

namespace {

using game_test::LayOf;

// The version is shared by all creators, so it is set back both before and after each test;
// otherwise a test that sets 3 would change how later ones read.
class FloorCreatorTest : public ::testing::Test {
 protected:
  // The version is the game file's, left by whichever test loaded one last.
  void SetUp() override { ZQV_FloorCreator::SetGameFileVersion(0); }
  void TearDown() override { ZQV_FloorCreator::SetGameFileVersion(0); }

  // The values mostly differ from each other and none equals its constructed default, so a field
  // that is swapped or left out shows up in the archive form. The -1 also checks that a sign
  // survives.
  static void Fill(ZQV_FloorCreator& c) {
    c.m_digger = 2;
    c.m_width = 9;
    c.m_height = 7;
    c.m_reserved = 11;
    c.m_variety = -1;
    c.m_enemyClass = 3;
    c.m_enemyDensity = 4;
    c.m_startX = 1;
    c.m_startY = 2;
    c.m_goalX = 8;
    c.m_goalY = 6;
    c.m_floorNumber = 41;
    c.m_returnPoint = 1;
    c.m_extra = 77;
  }
};

// The -1 in size and position means not set: such a size is refused by CreateFloor, and such a
// start is drawn at random.
TEST_F(FloorCreatorTest, ConstructedDefaults) {
  ZQV_FloorCreator c;
  EXPECT_EQ(c.m_width, -1);
  EXPECT_EQ(c.m_height, -1);
  EXPECT_EQ(c.m_startX, -1);
  EXPECT_EQ(c.m_startY, -1);
  EXPECT_EQ(c.m_goalX, -1);
  EXPECT_EQ(c.m_goalY, -1);
  for (int v : {c.m_digger, c.m_reserved, c.m_variety, c.m_enemyClass, c.m_enemyDensity, c.m_floorNumber,
                c.m_returnPoint, c.m_extra}) {
    EXPECT_EQ(v, 0);
  }
}

TEST_F(FloorCreatorTest, ArchiveFormIsFourteenIntsDiggerFirst) {
  ZQV_FloorCreator c;
  Fill(c);
  // Written while the version is 0 and still 14 ints long, so the version affects reading only.
  const std::vector<BYTE> bytes = SerializedBytes(c);
  EXPECT_EQ(game_test::Ints(bytes), (std::vector<int>{2, 9, 7, 11, -1, 3, 4, 1, 2, 8, 6, 41, 1, 77}));

  // Without version 3 the last int would not be read back, and the comparison below would fail.
  ZQV_FloorCreator::SetGameFileVersion(3);
  ZQV_FloorCreator back;
  LoadSerialized(back, bytes);
  EXPECT_EQ(SerializedBytes(back), bytes);
}

TEST_F(FloorCreatorTest, GameFilesBeforeVersionThreeHoldFiftyTwoBytes) {
  ZQV_FloorCreator c;
  Fill(c);
  std::vector<BYTE> bytes = SerializedBytes(c);
  // 52 bytes are 13 ints, which cuts off just the last one, m_extra.
  bytes.resize(52);
  for (int version : {0, 1, 2}) {
    ZQV_FloorCreator::SetGameFileVersion(version);
    ZQV_FloorCreator back;
    // A value other than the default shows that loading sets the field to 0 and does not merely
    // leave it alone.
    back.m_extra = 5;
    // Asking for 56 bytes here would run past the end of the data and throw.
    EXPECT_NO_THROW(LoadSerialized(back, bytes)) << "version " << version << " reads no more than 52 bytes";
    EXPECT_EQ(back.m_extra, 0) << "version " << version;
    EXPECT_EQ(back.m_returnPoint, 1) << "the last of the 52 bytes";
    EXPECT_EQ(back.m_goalY, 6);
  }
  ZQV_FloorCreator::SetGameFileVersion(3);
  ZQV_FloorCreator back;
  EXPECT_THROW(LoadSerialized(back, bytes), CArchiveException) << "version 3 wants 56";
}

TEST_F(FloorCreatorTest, TruncatedCreatorIsDamage) {
  ZQV_FloorCreator c;
  Fill(c);
  std::vector<BYTE> bytes = SerializedBytes(c);
  // 30 bytes end in the middle of the eighth int.
  bytes.resize(30);
  ZQV_FloorCreator::SetGameFileVersion(3);
  ZQV_FloorCreator back;
  EXPECT_THROW(LoadSerialized(back, bytes), CArchiveException);
}

TEST_F(FloorCreatorTest, CopyFromTakesEveryParameter) {
  ZQV_FloorCreator c, copy;
  Fill(c);
  copy.CopyFrom(c);
  // Comparing the archive forms covers all 14 archived fields at once, so a field added to the
  // archive but forgotten in CopyFrom is noticed once Fill sets it.
  EXPECT_EQ(SerializedBytes(copy), SerializedBytes(c));
}

// These values can come from a damaged game file, so creation has to answer null instead of
// dividing by zero or building an impossible floor.
TEST_F(FloorCreatorTest, RefusesWhatCannotBeAFloor) {
  struct Case {
    int width, height, density;
    const char* why;
  } cases[] = {
      {1, 1, 0, "one cell has no goal apart from the start"},
      {0, 5, 0, "no columns"},
      {5, -1, 0, "no rows"},
      {5, 5, 5, "density 5 divides by zero"},
      {5, 5, 9, "density above 4"},
      {TRV_FieldFloor::kMaxSide + 1, 5, 0, "wider than any floor"},
  };
  for (const auto& c : cases) {
    ZQV_FloorCreator creator;
    creator.m_width = c.width;
    creator.m_height = c.height;
    creator.m_enemyDensity = c.density;
    // A pointer that is not null going in proves that a refusal clears it; a caller may then
    // delete the map without checking the floor first.
    TRV_RecordField sentinel;
    TRV_RecordField* map = &sentinel;  // must be overwritten
    std::unique_ptr<TRV_FieldFloor> floor(creator.CreateFloor(nullptr, &map));
    EXPECT_EQ(floor, nullptr) << c.why;
    EXPECT_EQ(map, nullptr) << c.why;
  }
}

TEST_F(FloorCreatorTest, NewGameFloorKeepsItsStartAndGoal) {
  for (int seed = 0; seed < 10; ++seed) {
    theRandom.SetSeed(seed);
    ZQV_FloorCreator c;
    c.m_width = c.m_height = 5;
    c.m_startX = c.m_startY = 0;
    c.m_goalX = c.m_goalY = 4;
    TRV_RecordField* map = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &map));
    // The caller owns the map as well as the floor.
    std::unique_ptr<TRV_RecordField> owned(map);
    ASSERT_TRUE(floor);
    EXPECT_EQ(LayOf(*floor, 0)->GetCellKind(), CellUpStairs);
    // Cell 24 is the goal (4, 4): 4 + 5 * 4.
    EXPECT_EQ(LayOf(*floor, 24)->GetCellKind(), CellRefiner);
    // The floor stores the creator's number n as -(n + 1), so 0 becomes -1 here and 3 becomes -4
    // in the test below.
    EXPECT_EQ(floor->m_floorNumber, -1);
    EXPECT_EQ(floor->GetName(), CString(""));
    const auto faults = game_test::CheckCreatedFloor(c, *floor, *map);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << faults.front();
  }
}

TEST_F(FloorCreatorTest, PreviousRefinerOutsideTheNewFloorStillTurnsIntoStairs) {
  theRandom.SetSeed(5);
  TRV_FieldFloor previous;
  previous.SetSize(12, 4, -3);
  for (int i = 0; i < 48; ++i) previous.m_cells[i].m_lay = new TRV_DLay;
  // Cell (9, 2) of the 12 x 4 floor exists there but lies outside the new 5 x 5 floor, so it
  // cannot serve as the new start.
  LayOf(previous, 9 + 12 * 2)->SetCellKind(CellRefiner);
  LayOf(previous, 9 + 12 * 2)->SetTint(3);

  ZQV_FloorCreator c;
  c.m_width = c.m_height = 5;
  c.m_floorNumber = 3;
  TRV_RecordField* map = nullptr;
  // The call also changes its surroundings: it writes the start it used into the creator and turns
  // the refiner of the previous floor into stairs.
  std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(&previous, &map));
  std::unique_ptr<TRV_RecordField> owned(map);
  ASSERT_TRUE(floor);
  EXPECT_TRUE(floor->IsInside(c.m_startX, c.m_startY)) << "drawn at random, not (9, 2)";
  EXPECT_EQ(LayOf(previous, 9 + 12 * 2)->GetCellKind(), CellDownStairs);
  EXPECT_EQ(LayOf(previous, 9 + 12 * 2)->GetTint(), 3) << "tint kept";
  EXPECT_EQ(floor->m_floorNumber, -4);
}

TEST_F(FloorCreatorTest, FloorsWithoutVarietyHaveNoDoorsOnRoadsOrInWarehouses) {
  int checked = 0;
  for (int seed = 0; seed < 60; ++seed) {
    theRandom.SetSeed(seed * 13);
    ZQV_FloorCreator c;
    c.m_width = 6 + seed % 7;
    c.m_height = 5 + seed % 8;
    // Both 0 and -1 count as no variety, so the seeds alternate between them.
    c.m_variety = seed % 2 ? 0 : -1;
    TRV_RecordField* map = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &map));
    delete map;
    if (c.m_digger == ZQV_DiggerDivRoom) continue;  // its corridor joins are doors even so
    ++checked;
    for (int y = 0; y < c.m_height; ++y) {
      for (int x = 0; x < c.m_width; ++x) {
        for (TRV_Heading side : game_test::kSides) {
          ASSERT_NE(floor->GetThresholdKind(x, y, side), ThresholdDoor) << "seed " << seed << " digger " << c.m_digger;
        }
      }
    }
  }
  // Guards against a run in which nearly all floors were skipped and nothing was tested.
  EXPECT_GT(checked, 20);
}

TEST_F(FloorCreatorTest, DensityZeroMeansNoMonstersAndBeginnerTreasure) {
  for (int enemyClass = 0; enemyClass <= 4; ++enemyClass) {
    theRandom.SetSeed(enemyClass + 50);
    ZQV_FloorCreator c;
    c.m_width = c.m_height = 12;
    // The density is left at its constructed 0, which the loop combines with each enemy class.
    c.m_enemyClass = enemyClass;
    TRV_RecordField* map = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &map));
    delete map;
    for (int i = 0; i < 144; ++i) {
      const TRV_DLay* lay = LayOf(*floor, i);
      ASSERT_EQ(lay->m_enemy, nullptr) << "class " << enemyClass;
      for (INT_PTR k = 0; k < lay->m_items.GetSize(); ++k) {
        const ZQV_Item& item = *lay->m_items.GetItem(k);
        EXPECT_NE(item.m_kind, ZQV_ItemAntique) << "class rate 0 gives G = 2";
        if (item.m_kind != ZQV_ItemJewel) continue;
        EXPECT_EQ(item.m_grade, 0) << "rough, level 0";
        // The depth is checked only for jewels lying outside treasure boxes.
        if (lay->GetCellKind() != CellTreasureBox) {
          EXPECT_TRUE(item.m_burialDepth == 1 || item.m_burialDepth == 2);
        }
      }
    }
  }
}

TEST_F(FloorCreatorTest, HuntersOnlyForEnemyClassThree) {
  bool sawNonHunter = false;
  for (int seed = 0; seed < 30; ++seed) {
    for (int enemyClass : {2, 3}) {
      // Both classes start from the same seed, so the class is the only parameter that differs
      // between the two floors.
      theRandom.SetSeed(seed);
      ZQV_FloorCreator c;
      c.m_width = c.m_height = 12;
      c.m_enemyClass = enemyClass;
      c.m_enemyDensity = 4;
      TRV_RecordField* map = nullptr;
      std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &map));
      delete map;
      for (int i = 0; i < 144; ++i) {
        const ZQV_Enemy* e = LayOf(*floor, i)->m_enemy;
        if (!e) continue;
        // Whether a monster hunts is a property of its kind, read from the table and not from the
        // monster.
        const bool hunts = (MonsterKindTable[e->m_monsterKind].moveFlags & ZQV_MoveHunt) != 0;
        if (enemyClass == 3) {
          ASSERT_TRUE(hunts) << "seed " << seed << " kind " << e->m_monsterKind;
        }
        // Without a non-hunter in class 2, the class 3 check would prove nothing, since it would
        // also hold if the class were ignored and only hunters existed.
        if (enemyClass == 2 && !hunts) sawNonHunter = true;
      }
    }
  }
  EXPECT_TRUE(sawNonHunter) << "class 2 places more than hunters";
}

}  // namespace
