// The holding rules: every limit of the finds, equipment and supplies, and the lantern's sight.
// Under the leak checker these also show that every item not kept is deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/ZQV_Data.h"

namespace {

// Drives ZQV_Data::AddItem to each side of its limits and checks both its answer, 1 for held and 0
// for refused, and the state it leaves behind. Make allocates an item and AddItem takes it over
// whatever the answer, so no test deletes or reads an item after handing it in. The table tests
// write the starting state straight into the members of a new ZQV_Data, add one item and compare.
// The last test needs no item: it sets the lantern's fuel and reads back how far the light
// reaches.
ZQV_Item* Make(int kind, int index, int grade = 0, int count = 0, int flags = 0) {
  auto* item = new ZQV_Item(kind, index, grade);
  item->m_count = count;
  item->m_flags = flags;
  return item;
}

// The framework builds a new fixture for each test, so m_data starts without finds. Tests that
// loop over rows use a local ZQV_Data instead, because what one row adds would change the limits
// met by the next.
class HoldingTest : public testing::Test {
 protected:
  ZQV_Data m_data;
};

using Counter = int& (*)(ZQV_Data&);

// One row is one AddItem call on a supply: the counter is set to before, the call must answer
// result, and the counter must then read after.
struct SupplyRow {
  int supply;
  // Returns a reference, so the same function both sets the starting count and reads the final
  // one, whether the count is a member of its own or an entry of m_supplyCounts.
  Counter counter;
  int before;
  int result;
  int after;
  int known;  // entry of m_itemKnown that is set, -1 none
  const char* what;
};

TEST_F(HoldingTest, SuppliesStopAtTheirLimitsAndAreAlwaysDeleted) {
  // These lambdas capture nothing, which is what lets them convert to the plain function pointer
  // Counter when the rows are built.
  auto bombs = [](ZQV_Data& d) -> int& { return d.m_bombs; };
  auto acid = [](ZQV_Data& d) -> int& { return d.m_acid; };
  auto food = [](ZQV_Data& d) -> int& { return d.m_food; };
  auto arrows = [](ZQV_Data& d) -> int& { return d.m_arrows; };
  auto pickaxe = [](ZQV_Data& d) -> int& { return d.m_pickaxeUses; };
  auto fuel = [](ZQV_Data& d) -> int& { return d.m_spareFuel; };
  auto digger = [](ZQV_Data& d) -> int& { return d.m_diggerFuel; };
  auto herbs = [](ZQV_Data& d) -> int& { return d.m_herbs; };
  auto lime = [](ZQV_Data& d) -> int& { return d.m_birdLime; };
  // A function pointer cannot carry the index e, so there is one lambda for each entry and e only
  // selects among them. If SupplyCountEntries grows, add a lambda here: a slot without an
  // initializer is a null pointer, and a row using it would call through null.
  auto entry = [](int e) -> Counter {
    static Counter entries[SupplyCountEntries] = {
        [](ZQV_Data& d) -> int& { return d.m_supplyCounts[0]; }, [](ZQV_Data& d) -> int& { return d.m_supplyCounts[1]; },
        [](ZQV_Data& d) -> int& { return d.m_supplyCounts[2]; }, [](ZQV_Data& d) -> int& { return d.m_supplyCounts[3]; },
        [](ZQV_Data& d) -> int& { return d.m_supplyCounts[4]; }, [](ZQV_Data& d) -> int& { return d.m_supplyCounts[5]; },
        [](ZQV_Data& d) -> int& { return d.m_supplyCounts[6]; }, [](ZQV_Data& d) -> int& { return d.m_supplyCounts[7]; },
        [](ZQV_Data& d) -> int& { return d.m_supplyCounts[8]; }, [](ZQV_Data& d) -> int& { return d.m_supplyCounts[9]; },
        [](ZQV_Data& d) -> int& { return d.m_supplyCounts[10]; }};
    return entries[e];
  };
  // Most kinds come as a pair, one row just below the limit and one at it. Bundles are cut to the
  // limit, so 25 arrows and ten more give 30, not 35. The pickaxe, machine fuel and detector set a
  // full value instead of adding, so 19 pickaxe uses become 20, not 39.
  const SupplyRow rows[] = {
      {SupplyBomb, bombs, 9, 1, 10, KnownBomb, "the tenth bomb is taken"},
      {SupplyBomb, bombs, 10, 0, 10, KnownBomb, "an eleventh is refused, yet the bomb becomes known"},
      {SupplyAcid, acid, 9, 1, 10, -1, "acid up to 10"},
      {SupplyAcid, acid, 10, 0, 10, -1, "acid refused at 10"},
      {SupplyFood, food, 4, 1, 5, KnownFood, "food up to 5"},
      {SupplyFood, food, 5, 0, 5, KnownFood, "food refused at 5"},
      {SupplyArrows, arrows, 20, 1, 30, KnownArrows, "ten arrows"},
      {SupplyArrows, arrows, 25, 1, 30, KnownArrows, "arrows stop at 30"},
      {SupplyArrows, arrows, 29, 1, 30, KnownArrows, "one short still takes the bundle"},
      {SupplyArrows, arrows, 30, 0, 30, KnownArrows, "a full quiver refuses"},
      {SupplyPickaxe, pickaxe, 0, 1, 20, -1, "a pickaxe sets 20 uses"},
      {SupplyPickaxe, pickaxe, 19, 1, 20, -1, "a worn pickaxe is replaced"},
      {SupplyPickaxe, pickaxe, 20, 0, 20, -1, "an unused pickaxe refuses another"},
      {SupplyLanternFuel, fuel, 4, 1, 5, -1, "spare fuel up to 5"},
      {SupplyLanternFuel, fuel, 5, 0, 5, -1, "spare fuel refused at 5"},
      {SupplyMachineFuel, digger, 3, 1, 20, -1, "machine fuel sets 20"},
      {SupplyMachineFuel, digger, 20, 0, 20, -1, "full machine fuel refuses"},
      {SupplyHerb, herbs, 4, 1, 5, -1, "herbs up to 5"},
      {SupplyHerb, herbs, 5, 0, 5, -1, "herbs refused at 5"},
      {SupplyBirdLime, lime, 4, 1, 5, KnownBirdLime, "bird-lime up to 5"},
      {SupplyBirdLime, lime, 5, 0, 5, KnownBirdLime, "bird-lime refused at 5"},
      {SupplyMole, entry(SupplyCountMoles), 1, 1, 2, KnownMole, "moles up to 2"},
      {SupplyMole, entry(SupplyCountMoles), 2, 0, 2, KnownMole, "moles refused at 2"},
      {SupplyAirGuard, entry(SupplyCountAirGuards), 9, 1, 10, KnownAirGuard, "air guards up to 10"},
      {SupplyAirGuard, entry(SupplyCountAirGuards), 10, 0, 10, KnownAirGuard, "air guards refused at 10"},
      {SupplyJelly, entry(SupplyCountJellies), 9, 1, 10, KnownJelly, "jellies up to 10"},
      {SupplyJelly, entry(SupplyCountJellies), 10, 0, 10, KnownJelly, "jellies refused at 10"},
      {SupplyCurtain, entry(SupplyCountCurtains), 9, 1, 10, KnownCurtain, "curtains up to 10"},
      {SupplyCurtain, entry(SupplyCountCurtains), 10, 0, 10, KnownCurtain, "curtains refused at 10"},
      {SupplyGrenade, entry(SupplyCountGrenades), 6, 1, 7, KnownGrenade, "grenades up to 7"},
      {SupplyGrenade, entry(SupplyCountGrenades), 7, 0, 7, KnownGrenade, "grenades refused at 7"},
      {SupplyHeavyBomb, entry(SupplyCountHeavyBombs), 1, 1, 2, KnownHeavyBomb, "heavy bombs up to 2"},
      {SupplyHeavyBomb, entry(SupplyCountHeavyBombs), 2, 0, 2, KnownHeavyBomb, "heavy bombs refused at 2"},
      {SupplyShatterBomb, entry(SupplyCountShatterBombs), 0, 1, 1, KnownShatterBomb, "one smithereens bomb"},
      {SupplyShatterBomb, entry(SupplyCountShatterBombs), 1, 0, 1, KnownShatterBomb, "never two"},
      {SupplyDouble, entry(SupplyCountDecoys), 1, 1, 2, KnownDecoy, "decoys up to 2"},
      {SupplyDouble, entry(SupplyCountDecoys), 2, 0, 2, KnownDecoy, "decoys refused at 2"},
      {SupplyRepairKit, entry(SupplyCountRepairKits), 2, 1, 3, KnownRepairKit, "repair kits up to 3"},
      {SupplyRepairKit, entry(SupplyCountRepairKits), 3, 0, 3, KnownRepairKit, "repair kits refused at 3"},
      {SupplyDetector, entry(SupplyCountDetectorCharge), 1, 1, 30, KnownDetector, "a detector charges to 30"},
      {SupplyDetector, entry(SupplyCountDetectorCharge), 30, 0, 30, KnownDetector, "a full detector refuses"},
  };
  for (const SupplyRow& row : rows) {
    ZQV_Data data;
    row.counter(data) = row.before;
    int known[KnownEntries];
    // The flags are copied from the new object rather than assumed to be 0, and at most one is
    // then set. Comparing the whole array afterwards also catches a supply that marks the wrong
    // entry, and the refused rows show that the flag is set even when the item is not taken.
    std::copy(std::begin(data.m_itemKnown), std::end(data.m_itemKnown), known);
    if (row.known >= 0) known[row.known] = 1;
    EXPECT_EQ(data.AddItem(Make(ZQV_ItemSupply, row.supply)), row.result) << row.what;
    EXPECT_EQ(row.counter(data), row.after) << row.what;
    for (int k = 0; k < KnownEntries; ++k) {
      EXPECT_EQ(data.m_itemKnown[k], known[k]) << row.what << ", known entry " << k;
    }
  }
}

TEST_F(HoldingTest, ASupplyOfNoKnownKindIsHeldAndChangesNothing) {
  // SupplyKindCount and -1 lie just outside the valid kinds at either end. Both are answered with
  // 1 like a normal find, but must not reach any entry of the counters.
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemSupply, SupplyKindCount)), 1);
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemSupply, -1)), 1);
  for (int count : m_data.m_supplyCounts) EXPECT_EQ(count, 0);
}

TEST_F(HoldingTest, TheTwentiethJewelIsTakenAndTheTwentyFirstRefused) {
  for (int i = 0; i < 19; ++i) ASSERT_EQ(m_data.AddItem(Make(ZQV_ItemJewel, i % 5, 0, 1)), 1) << i;
  // This jewel is made with count 0 on purpose, so that the loop at the end has one whose count
  // had to be raised to 1.
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemJewel, 2, 0, 0)), 1) << "the 20th";
  // A refusal must leave the list at 20, which the size check below confirms.
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemJewel, 2, 0, 1)), 0) << "the 21st";
  EXPECT_EQ(m_data.m_pendingJewels.GetSize(), 20);
  for (INT_PTR i = 0; i < 20; ++i) EXPECT_GE(m_data.m_pendingJewels.GetItem(i)->m_count, 1) << "a count below 1 becomes 1";
}

TEST_F(HoldingTest, TreasuresAreSortedAndEqualOnesKeepTheirArrivalOrder) {
  // {index, level, arrival}: jewels rank by level, then form, then index; the arrival is
  // kept in the burial depth.
  const int arrivals[][3] = {{5, 2, 1}, {1, 0, 2}, {5, 0, 3}, {1, 0, 4}, {3, 1, 5}, {5, 2, 6}};
  for (const auto& a : arrivals) {
    ZQV_Item* jewel = Make(ZQV_ItemJewel, a[0], a[1], 1);
    jewel->m_burialDepth = a[2];
    ASSERT_EQ(m_data.AddItem(jewel), 1);
  }
  // Level 0 comes first with arrivals 2, 4 and 3: the two of index 1 in the order they came, then
  // index 5. Level 1 follows with arrival 5, then level 2 with 1 and 6, equal jewels that must not
  // change places.
  const int expectedOrder[] = {2, 4, 3, 5, 1, 6};
  ASSERT_EQ(m_data.m_pendingJewels.GetSize(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m_data.m_pendingJewels.GetItem(i)->m_burialDepth, expectedOrder[i]) << i;
}

// A pending antique of form 4 weighs 2 and one of form 3 weighs 1. Only the weight already held is
// compared with five, not the weight after adding: two large ones weigh 4, so a third is taken and
// the sum becomes 6.
TEST_F(HoldingTest, PendingAntiquesAreRefusedOnceTheirWeightReachesFive) {
  struct Case {
    std::vector<int> forms;  // pending antiques already held
    int newForm;
    int result;
    const char* what;
  };
  const Case cases[] = {
      {{3, 3, 3, 3}, 4, 1, "four small: even a large fifth is taken"},
      {{3, 3, 3, 3, 4}, 3, 0, "then any further antique is refused"},
      {{4, 4}, 4, 1, "two large weigh 4: a third large brings the weight to 6"},
      {{4, 4, 4}, 3, 0, "weight 6 refuses"},
      {{4, 3, 3}, 3, 1, "weight 4 takes"},
      {{3, 3, 3, 4}, 4, 0, "weight 5 refuses"},
      {{3, 4, 3}, 4, 1, "weight 4 with a large among them takes"},
      {{}, 4, 1, "the first antique"},
  };
  for (const Case& c : cases) {
    ZQV_Data data;
    // The antiques already held go straight into the array, past AddItem, so that a row's starting
    // weight does not depend on the rule being tested.
    for (int form : c.forms) data.m_pendingAntiques.Add(Make(ZQV_ItemAntique, 1, MakeGrade(form, 0), 1));
    EXPECT_EQ(data.AddItem(Make(ZQV_ItemAntique, 2, MakeGrade(c.newForm, 0))), c.result) << c.what;
    // The answer doubles as the expected growth: 1 means one more antique in the list, 0 means its
    // size is unchanged.
    EXPECT_EQ(data.m_pendingAntiques.GetSize(), static_cast<INT_PTR>(c.forms.size()) + c.result) << c.what;
  }
}

// Describes the held weapon or bow before and after a second of its kind is added. For equipment
// m_count holds the wear, so 0 is unworn and renewing sets it back to 0.
struct EquipmentRow {
  int kind;
  int heldWear;
  int heldFlags;
  int result;
  int wearAfter;
  int flagsAfter;
  const char* what;
};

// A weapon is renewed if it has any wear or carries the repaired mark, and only that mark is
// cleared: repaired and loaded becomes loaded. A bow looks at the wear alone and keeps its flags,
// so a repaired bow with wear 0 refuses a second.
TEST_F(HoldingTest, ASecondWeaponOrBowRenewsAWornOneOrIsRefused) {
  const EquipmentRow rows[] = {
      {ZQV_ItemWeapon, 0, 0, 0, 0, 0, "an unworn rapier refuses a second"},
      {ZQV_ItemWeapon, 1, 0, 1, 0, 0, "a used rapier is renewed"},
      {ZQV_ItemWeapon, 0, ZQV_ItemRepaired | ZQV_ItemLoaded, 1, 0, ZQV_ItemLoaded, "a repaired one is renewed, the mark cleared"},
      {ZQV_ItemWeapon, 69, ZQV_ItemRepaired, 1, 0, 0, "worn and repaired"},
      {ZQV_ItemBow, 0, 0, 0, 0, 0, "an unworn bow refuses a second"},
      {ZQV_ItemBow, 3, ZQV_ItemRepaired, 1, 0, ZQV_ItemRepaired, "a worn bow is renewed, its flags kept"},
      {ZQV_ItemBow, 0, ZQV_ItemRepaired, 0, 0, ZQV_ItemRepaired, "for bows only the wear decides"},
  };
  for (const EquipmentRow& row : rows) {
    ZQV_Data data;
    ZQV_ItemArray& held = row.kind == ZQV_ItemWeapon ? data.m_weapons : data.m_bows;
    // A different item of index 0 stands first, so the match must be found by index at position 1
    // and not simply taken from the front.
    held.Add(Make(row.kind, 0));
    held.Add(Make(row.kind, 1, 0, row.heldWear, row.heldFlags));
    EXPECT_EQ(data.AddItem(Make(row.kind, 1)), row.result) << row.what;
    ASSERT_EQ(held.GetSize(), 2) << row.what << ": one of a kind is held";
    EXPECT_EQ(held.GetItem(1)->m_count, row.wearAfter) << row.what;
    EXPECT_EQ(held.GetItem(1)->m_flags, row.flagsAfter) << row.what;
  }
}

TEST_F(HoldingTest, ANewWeaponOrBowIsAppended) {
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemWeapon, 2)), 1);
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemBow, 4)), 1);
  ASSERT_EQ(m_data.m_weapons.GetSize(), 1);
  ASSERT_EQ(m_data.m_bows.GetSize(), 1);
  EXPECT_EQ(m_data.m_weapons.GetItem(0)->m_index, 2);
  EXPECT_EQ(m_data.m_bows.GetItem(0)->m_index, 4);
}

// Gives the armour worn before the call and the index expected after it. Unlike weapons, worn
// armour is a single ZQV_Item inside ZQV_Data, so it is overwritten and not added to a list.
struct ArmourRow {
  int wornKind;
  int wornIndex;
  int wornWear;
  int newIndex;
  int result;
  int indexAfter;
  const char* what;
};

// A higher index counts as better. The same index is taken only if the worn one has wear, and a
// lower one only once the wear reaches the durability. For index 2 that is 30: at 29 a new index 1
// is refused, at 30 even index 0 is put on. Index 9 has no durability, so wear 0 already counts as
// worn out.
TEST_F(HoldingTest, ArmourReplacesWhatIsWornUnlessTheWornOneIsBetter) {
  const ArmourRow rows[] = {
      {ZQV_ItemNone, 0, 0, 0, 1, 0, "no armour worn: any is put on"},
      {ZQV_ItemArmour, 0, 0, 0, 0, 0, "the same unworn armour is refused"},
      {ZQV_ItemArmour, 0, 0, 1, 1, 1, "a better one replaces the leather"},
      {ZQV_ItemArmour, 0, 5, 0, 1, 0, "the same armour renews a worn one"},
      {ZQV_ItemArmour, 2, 5, 1, 0, 2, "a lower one is refused while the worn one holds"},
      {ZQV_ItemArmour, 2, 29, 1, 0, 2, "one use left still holds"},
      {ZQV_ItemArmour, 2, 30, 0, 1, 0, "a worn-out armour is replaced by any, even a lower one"},
      {ZQV_ItemArmour, 9, 0, 0, 1, 0, "an armour of no row has no durability"},
  };
  for (const ArmourRow& row : rows) {
    ZQV_Data data;
    data.m_armour.m_kind = row.wornKind;
    data.m_armour.m_index = row.wornIndex;
    data.m_armour.m_count = row.wornWear;
    // Grade 7 and the protected flag differ from the grade 3 and loaded flag of the new armour, so
    // copying the whole item over the worn one would fail the checks below.
    data.m_armour.m_grade = 7;
    data.m_armour.m_flags = ZQV_ItemProtected;
    EXPECT_EQ(data.AddItem(Make(ZQV_ItemArmour, row.newIndex, 3, 0, ZQV_ItemLoaded)), row.result) << row.what;
    EXPECT_EQ(data.m_armour.m_index, row.indexAfter) << row.what;
    // A refused armour must change nothing, so the kind and the wear are then expected to be the
    // row's own starting values.
    EXPECT_EQ(data.m_armour.m_kind, row.result ? ZQV_ItemArmour : row.wornKind) << row.what;
    EXPECT_EQ(data.m_armour.m_count, row.result ? 0 : row.wornWear) << row.what;
    EXPECT_EQ(data.m_armour.m_grade, 7) << row.what << ": the worn grade stays";
    EXPECT_EQ(data.m_armour.m_flags, ZQV_ItemProtected) << row.what << ": the worn flags stay";
  }
}

TEST_F(HoldingTest, AUniqueFindCountsAsHeldAndIsKeptNowhere) {
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemUnique, 0)), 1);
  EXPECT_EQ(m_data.AddItem(Make(ZQV_ItemDigger, 0)), 1);
  // Sizes cannot be negative, so a sum of 0 proves that each of the four lists is empty.
  EXPECT_EQ(m_data.m_pendingJewels.GetSize() + m_data.m_pendingAntiques.GetSize() + m_data.m_weapons.GetSize() +
                m_data.m_bows.GetSize(),
            0);
}

TEST(LanternLevelTest, SightFollowsTheFuelAtEveryBoundary) {
  struct Row {
    int fuel, depth, side;
  };
  // Depth rises at fuel 90, 180, 300, 450 and 540, and each threshold appears with the value just
  // below it. Side rises only at 300 and 540. With no fuel, or a negative amount, depth is 0 but
  // side stays 1.
  const Row rows[] = {{0, 0, 1},   {1, 1, 1},   {89, 1, 1},  {90, 2, 1},  {179, 2, 1},  {180, 3, 1},
                      {299, 3, 1}, {300, 4, 2}, {449, 4, 2}, {450, 5, 2}, {539, 5, 2},  {540, 6, 3},
                      {600, 6, 3}, {-5, 0, 1}};
  for (const Row& row : rows) {
    ZQV_Data data;
    data.m_lanternFuel = row.fuel;
    // Starting at -1, which no row expects, shows that both outputs are written.
    int depth = -1, side = -1;
    data.GetLanternLevel(depth, side);
    EXPECT_EQ(depth, row.depth) << "fuel " << row.fuel;
    EXPECT_EQ(side, row.side) << "fuel " << row.fuel;
  }
}

}  // namespace
