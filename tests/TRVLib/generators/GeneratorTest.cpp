// Tests of the object and item generators: what each makes, the rolls and formulas it applies, and its draw order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/generators/TRV_ContainerGenerator.h"
#include "TRVLib/generators/TRV_HarnessGenerator.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

// Sets the dice (never negated).
void SetDice(TRV_Power& dice, int faces, int count, int bonus) {
  // Leaves m_bNegative as it stands. With a count of 0 the bonus is the whole roll and nothing is
  // drawn, which is how many tests here fix a value while passing a null random source.
  dice.m_nFaces = faces;
  dice.m_nDice = count;
  dice.m_nBonus = bonus;
}

// Supplies an HP declaration whose base range is far wider than its value range of 5 to 20, so a
// clamped result can only come from the value range. Tests that expect HP outside 5 to 20 must
// widen that range first.
class GeneratorTest : public ::testing::Test {
 protected:
  GeneratorTest() {
    m_hp.SetName("HP");
    m_hp.m_nMaxBase = 1000000;
    m_hp.m_nMinBase = -1000000;
    m_hp.m_nMaxValue = 20;
    m_hp.m_nMinValue = 5;
  }

  // A capacity entry for HP with those value dice and the default current dice.
  TRV_CapacitySet* HpEntry(int faces, int dice, int bonus) {
    // The caller gets a new entry and passes it on through AddCapacitySet; no test deletes one
    // itself.
    auto* entry = new TRV_CapacitySet;
    entry->m_pDeclaration = &m_hp;
    SetDice(entry->m_valueDice, faces, dice, bonus);
    return entry;
  }

  // Entries and the capacities made from them point to this declaration. As a fixture member it
  // outlives the generators and objects that are local to a test body.
  TRV_AccomConParam m_hp;
};

// The result is owned and deleted by the returned pointer, so an object on the stack must not be
// passed as the last argument. The test that fills an item in place calls Generate directly for
// that reason.
template <class T>
std::unique_ptr<CObject> Made(T& generator, TRV_Random* random, CObject* object = nullptr) {
  return std::unique_ptr<CObject>(generator.Generate(random, object));
}

// From the second row on, the wrong object is of a kind the generator's own product builds on or
// stands beside, such as a plain item for the container generator. This shows that a nearly
// fitting object is refused too.
TEST_F(GeneratorTest, EachGeneratorMakesItsKindAndRefusesAnObjectOfAnotherKind) {
  TRV_Generator plain;
  TRV_StatusObGenerator statusOb;
  TRV_ActionObGenerator actionOb;
  TRV_ItemGenerator item;
  TRV_HarnessGenerator harness;
  TRV_ContainerGenerator container;
  TRV_Power notAnObject;
  TRV_GenerateObject bare;
  TRV_ParamObject param;
  TRV_ActionObject action;
  TRV_Item plainItem;
  const struct {
    TRV_Generator* generator;
    const CRuntimeClass* made;
    CObject* wrongKind;
  } cases[] = {
      {&plain, RUNTIME_CLASS(TRV_GenerateObject), &notAnObject},
      {&statusOb, RUNTIME_CLASS(TRV_ParamObject), &bare},
      {&actionOb, RUNTIME_CLASS(TRV_ActionObject), &param},
      {&item, RUNTIME_CLASS(TRV_Item), &action},
      {&harness, RUNTIME_CLASS(TRV_Item), &action},  // a plain item, not a harness
      {&container, RUNTIME_CLASS(TRV_Container), &plainItem},
  };
  for (const auto& c : cases) {
    // The name makes a forbidden write visible: had a refused object been filled before its kind
    // was checked, bare or plainItem would be called MADE after the loop.
    c.generator->SetName("MADE");
    std::unique_ptr<CObject> made(c.generator->Generate(nullptr, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetRuntimeClass(), c.made) << c.made->m_lpszClassName;
    EXPECT_EQ(static_cast<TRV_Object*>(made.get())->GetName(), "MADE");
    EXPECT_EQ(c.generator->Generate(nullptr, c.wrongKind), nullptr) << c.made->m_lpszClassName;
  }
  EXPECT_EQ(bare.GetName(), "") << "a refused object is untouched";
  EXPECT_EQ(plainItem.GetName(), "");
}

TEST_F(GeneratorTest, CapacityEntriesRollOnTheGivenGeneratorAndClampToTheDeclaration) {
  const struct {
    int faces, dice, bonus;
    int draw;
    int expected;
  } cases[] = {
      {0, 0, 25, 0, 20},   // above the maximum value
      {0, 0, 2, 0, 5},     // below the minimum value
      {100, 1, 0, 9, 9},   // one die of 100 faces, drawn from the given generator
      {100, 1, 1, 130, 20},  // 130 mod 100 + 1 = 31, above the maximum
  };
  for (const auto& c : cases) {
    TRV_StatusObGenerator generator;
    generator.AddCapacitySet(HpEntry(c.faces, c.dice, c.bonus));
    // One draw is scripted for each row, but the rows without dice must leave it unused; the draw
    // count at the end of the loop checks this.
    ScriptedRandom random{c.draw};
    auto made = Made(generator, &random);
    TRV_Capacity* hp = static_cast<TRV_ParamObject*>(made.get())->GetCapacity("HP");
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->GetValue(nullptr), c.expected) << c.bonus;
    EXPECT_EQ(hp->GetCurrent(nullptr), c.expected) << "default current dice: all of the value";
    // The count equals the value dice alone, so it also shows that the default current dice take
    // no draw from this source.
    EXPECT_EQ(random.m_draws, static_cast<std::size_t>(c.dice)) << "value dice draw from the caller's generator";
  }
}

// The usable entry is added last, so the test also fails if an entry without a result ends the
// loop instead of being passed over.
TEST_F(GeneratorTest, AnEntryThatMakesNoCapacityIsSkipped) {
  TRV_AccomParam makesNothing;
  makesNothing.SetName("NONE");
  TRV_StatusObGenerator generator;
  auto* none = new TRV_CapacitySet;
  none->m_pDeclaration = &makesNothing;
  generator.AddCapacitySet(none);
  generator.AddCapacitySet(new TRV_CapacitySet);  // no declaration
  // The bonus of 7 lies inside the range of 5 to 20 and needs no clamping.
  generator.AddCapacitySet(HpEntry(0, 0, 7));
  auto made = Made(generator, nullptr);
  CObArray capacities;
  static_cast<TRV_ParamObject*>(made.get())->GetCapacities(capacities);
  ASSERT_EQ(capacities.GetSize(), 1);
  EXPECT_EQ(static_cast<TRV_Capacity*>(capacities[0])->m_pDeclaration, &m_hp);
}

// Both entries share one prototype and differ only in their condition. The entry whose condition
// answers 0 comes first, so it must be skipped without stopping the one after it, which keeps its
// default condition.
TEST_F(GeneratorTest, AStatusEntryGivesADistinctCopyOfItsPrototype) {
  TRV_LimitTimeStatus prototype;
  prototype.SetName("HASTE");
  prototype.m_nLimitTime = 9;
  TRV_StatusObGenerator generator;
  auto* always = new TRV_StatusSet;
  always->m_pPrototype = &prototype;
  auto* never = new TRV_StatusSet;
  never->m_pPrototype = &prototype;
  never->m_condition.SetFormula("");  // an empty formula answers 0
  generator.AddStatusSet(never);
  generator.AddStatusSet(always);
  auto made = Made(generator, nullptr);
  TRV_Status* copy = static_cast<TRV_ParamObject*>(made.get())->GetStatus("HASTE");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &prototype);
  // The copy must keep the derived class; a copy made as a plain TRV_Status would lose the time
  // limit checked next.
  EXPECT_EQ(copy->GetRuntimeClass(), RUNTIME_CLASS(TRV_LimitTimeStatus));
  EXPECT_EQ(static_cast<TRV_LimitTimeStatus*>(copy)->m_nLimitTime, 9);

  // CloneStatus returns a new object that the caller has to delete, and answers null for null.
  std::unique_ptr<CObject> clone(CloneStatus(&prototype));
  ASSERT_NE(clone, nullptr);
  EXPECT_NE(clone.get(), &prototype);
  EXPECT_EQ(static_cast<TRV_LimitTimeStatus*>(clone.get())->m_nLimitTime, 9);
  EXPECT_EQ(CloneStatus(nullptr), nullptr);
}

// The value is the value dice times the value formula: 3 * 5 = 15 in the second row and -2 * -3 =
// 6 in the third. In the last, 70000 * 70000 = 4900000000 does not fit in 32 bits, so the product
// must be formed in 64. An empty weight or size formula gives 0.
TEST_F(GeneratorTest, TheVolumeFeedsWeightSizeAndValue) {
  const struct {
    int volume;
    const char* weight;
    const char* size;
    int valueBonus;
    const char* value;
    int weightExpected, sizeExpected;
    LONGLONG valueExpected;
  } cases[] = {
      {7, "VOLUME*2", "", 0, "", 14, 0, 0},
      {5, "", "VOLUME+1", 3, "VOLUME", 0, 6, 15},
      {-3, "VOLUME", "VOLUME", -2, "VOLUME", -3, -3, 6},
      {70000, "", "", 70000, "VOLUME", 0, 0, 4900000000LL},  // a 64-bit product
  };
  for (const auto& c : cases) {
    TRV_ItemGenerator generator;
    generator.m_nItemCode = 42;
    SetDice(generator.m_volumeDice, 0, 0, c.volume);
    generator.m_weightFormula.SetFormula(c.weight);
    generator.m_sizeFormula.SetFormula(c.size);
    generator.m_valueFormula.SetFormula(c.value);
    SetDice(generator.m_valueDice, 0, 0, c.valueBonus);
    auto made = Made(generator, nullptr);
    auto* item = static_cast<TRV_Item*>(made.get());
    EXPECT_EQ(item->GetItemCode(), 42);
    EXPECT_EQ(item->GetWeight(), c.weightExpected) << c.volume;
    EXPECT_EQ(item->GetSize(), c.sizeExpected) << c.volume;
    EXPECT_EQ(item->GetValue(), c.valueExpected) << c.volume;
    // LastRolledVolume is shared by all item generators and keeps the latest roll after Generate
    // returns, so it must be read before another generator runs.
    EXPECT_EQ(LastRolledVolume, c.volume);
  }
}

// Empty limit formulas give -1, not the 0 that an empty weight or size formula gives. The second
// half sets all three and expects 4, 4 * 10 = 40 and 8 + 1 = 9.
TEST_F(GeneratorTest, AContainerGeneratorSetsLimitsAndTheNumber) {
  TRV_ContainerGenerator generator;
  generator.m_nGeneratorValue = 77;
  {
    auto made = Made(generator, nullptr);
    auto* container = static_cast<TRV_Container*>(made.get());
    EXPECT_EQ(container->m_nMaxCount, -1);
    EXPECT_EQ(container->m_nMaxSize, -1);
    EXPECT_EQ(container->m_nMaxWeight, -1);
    EXPECT_EQ(container->m_nGeneratorValue, 77);
  }
  SetDice(generator.m_volumeDice, 0, 0, 4);
  generator.m_countLimitFormula.SetFormula("VOLUME");
  generator.m_sizeLimitFormula.SetFormula("VOLUME*10");
  // Works only because the item fields are filled in before the limits are evaluated: the size
  // formula has already set 8 when THIS.SIZE is read.
  generator.m_weightLimitFormula.SetFormula("THIS.SIZE+1");  // the container is the current object
  generator.m_sizeFormula.SetFormula("8");
  auto made = Made(generator, nullptr);
  auto* container = static_cast<TRV_Container*>(made.get());
  EXPECT_EQ(container->m_nMaxCount, 4);
  EXPECT_EQ(container->m_nMaxSize, 40);
  EXPECT_EQ(container->m_nMaxWeight, 9);
}

TEST_F(GeneratorTest, FillingInPlaceReplacesTheNameAndCapacitiesAndAppendsActions) {
  // Both actions are declared before the item and the generator that point to them, so they are
  // destroyed after them.
  TRV_Action own, added;
  TRV_Item item;
  item.SetName("OLD");
  TRV_Capacity* old = m_hp.CreateCapacity();
  // The old base of 6 differs from the new 12, and both lie within the range of 5 to 20, so the
  // later check can tell a replaced capacity from a kept one.
  old->m_nBase = 6;
  item.AddCapacity(old);
  item.AddAction(&own);
  item.SetCaption("old caption");

  TRV_ItemGenerator generator;
  generator.SetName("NEW");
  generator.SetCaption("new caption");
  generator.AddCapacitySet(HpEntry(0, 0, 12));
  generator.AddAction(&added);
  // Returns the very object it was given, not a new one, so the result needs no owner here.
  EXPECT_EQ(generator.Generate(nullptr, &item), &item);
  EXPECT_EQ(item.GetName(), "NEW");
  EXPECT_EQ(item.GetCapacity("HP")->GetValue(nullptr), 12);
  ASSERT_EQ(item.GetActions().GetSize(), 2);
  EXPECT_EQ(item.GetActions()[0], &own);
  EXPECT_EQ(item.GetActions()[1], &added);
  EXPECT_EQ(item.GetCaption(), "new caption");
}

TEST_F(GeneratorTest, TheDrawsFollowTheDocumentedOrder) {
  // One draw each, in order: capacity value die, capacity current die, volume, weight,
  // size, value die, value formula, count, size and weight limits, then the content's volume.
  auto* entry = HpEntry(1000, 1, 0);
  SetDice(entry->m_currentDice, 10000, 1, 0);
  // Lifts the fixture's maximum of 20, which would otherwise clamp the rolled 500.
  m_hp.m_nMaxValue = 1000;
  TRV_LimitTimeStatus prototype;
  prototype.SetName("HASTE");
  auto* status = new TRV_StatusSet;
  status->m_pPrototype = &prototype;

  TRV_ItemGenerator content;
  SetDice(content.m_volumeDice, 100, 1, 0);
  content.m_weightFormula.SetFormula("VOLUME");
  TRV_ContainerGenerator generator;
  generator.AddCapacitySet(entry);
  generator.AddStatusSet(status);
  SetDice(generator.m_volumeDice, 100, 1, 0);
  generator.m_weightFormula.SetFormula("RND+VOLUME");
  generator.m_sizeFormula.SetFormula("RND");
  SetDice(generator.m_valueDice, 100, 1, 0);
  generator.m_valueFormula.SetFormula("RND+1");
  // The count limit is evaluated before the size and weight limits, although the archive stores it
  // after them. Changing this order would hand the draws 14, 15 and 16 to the wrong limits.
  generator.m_countLimitFormula.SetFormula("RND");
  generator.m_sizeLimitFormula.SetFormula("RND");
  generator.m_weightLimitFormula.SetFormula("RND");
  generator.AddContentGenerator(&content);

  // Each draw is below the faces of its die, so it passes through unchanged, and the different
  // numbers show which step consumed which draw. The weight, for example, is 11 from RND plus the
  // volume 7, which makes 18.
  ScriptedRandom random{500, 5000, 7, 11, 12, 3, 13, 14, 15, 16, 17};
  auto made = Made(generator, &random);
  auto* container = static_cast<TRV_Container*>(made.get());
  EXPECT_EQ(container->GetCapacity("HP")->GetValue(nullptr), 500);
  // The current roll of 5000 out of 10000 faces gives half of the value: 250 of 500.
  EXPECT_EQ(container->GetCapacity("HP")->GetCurrent(nullptr), 250);
  EXPECT_NE(container->GetStatus("HASTE"), nullptr);
  // Asks for the container's own weight, which leaves out the content weighing 17.
  EXPECT_EQ(container->GetOwnWeight(), 18);
  EXPECT_EQ(container->GetSize(), 12);
  EXPECT_EQ(container->GetValue(), 3 * (13 + 1)) << "the value die draws before the value formula";
  EXPECT_EQ(container->m_nMaxCount, 14);
  EXPECT_EQ(container->m_nMaxSize, 15);
  EXPECT_EQ(container->m_nMaxWeight, 16);
  ASSERT_EQ(container->GetContentCount(), 1);
  // The content stays although its weight of 17 is above the weight limit of 16, so this limit
  // does not stop the filling.
  EXPECT_EQ(static_cast<TRV_Item*>(container->GetContent(0))->GetWeight(), 17);
  EXPECT_EQ(LastRolledVolume, 17) << "the content's roll came last";
  // Eleven draws match the eleven scripted numbers, so the status entry with its default condition
  // took none.
  EXPECT_EQ(random.m_draws, 11u);
}

TEST_F(GeneratorTest, ContentsThatAreNoItemsAreDeletedAndASelfContainingListEnds) {
  TRV_StatusObGenerator notAnItem;
  TRV_ContainerGenerator generator;
  generator.AddContentGenerator(&notAnItem);
  // A null content generator is accepted in the list and adds nothing.
  generator.AddContentGenerator(nullptr);
  {
    auto made = Made(generator, nullptr);
    EXPECT_EQ(static_cast<TRV_Container*>(made.get())->GetContentCount(), 0) << "refused and deleted";
  }

  TRV_ContainerGenerator nested;
  // The generator lists itself, so only the depth limit ends the recursion.
  nested.AddContentGenerator(&nested);
  auto made = Made(nested, nullptr);
  int depth = 0;
  // Follows the first content downwards. The outermost container is not counted, so depth is the
  // number of containers nested below it.
  for (auto* level = static_cast<TRV_Container*>(made.get()); level->GetContentCount() > 0;
       level = static_cast<TRV_Container*>(level->GetContent(0)))
    ++depth;
  EXPECT_EQ(depth, TRV_ContainerGenerator::kMaxContentDepth);
}

}  // namespace
