// Tests of the generators' archive forms: bytes written by hand, round trips, cut files and cyclic content lists.
#include <gtest/gtest.h>

#include <memory>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/generators/TRV_ContainerGenerator.h"
#include "TRVLib/generators/TRV_HarnessGenerator.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_ConsumptionItem.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_LimitTimeStatus.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

// The item generator's fields after the name, two empty entry lists, caption and actions:
// item code 3, volume dice (6, 2, 1, 0), formulas "A", "VOLUME", "", "2", value dice (0, 0, 5, 1).
ArchiveBytes& ItemFields(ArchiveBytes& bytes) {
  // Appends to the builder it is given and returns it, so a caller can chain more fields, as
  // containerBytes does with the limits. The empty third text holds the place of a formula that
  // SetItemFields leaves unset; dropping it would shift every later field.
  return bytes.Int(3).Int(6).Int(2).Int(1).Int(0).Text("A").Text("VOLUME").Text("").Text("2").Int(0).Int(0).Int(5).Int(1);
}

// Must agree with ItemFields value by value. Dice are archived as faces, dice, bonus, negative
// flag, so the volume dice here become 6, 2, 1, 0. Members not set here, such as the faces and
// count of the value dice, are expected to be 0 by default.
void SetItemFields(TRV_ItemGenerator& generator) {
  generator.m_nItemCode = 3;
  generator.m_volumeDice.m_nFaces = 6;
  generator.m_volumeDice.m_nDice = 2;
  generator.m_volumeDice.m_nBonus = 1;
  generator.m_firstFormula.SetFormula("A");
  generator.m_weightFormula.SetFormula("VOLUME");
  generator.m_valueFormula.SetFormula("2");
  generator.m_valueDice.m_nBonus = 5;
  generator.m_valueDice.m_bNegative = 1;
}

// Checks writer and reader separately against the same handwritten bytes. A round trip alone would
// still pass if both sides changed their layout together; the comparison with the expected bytes
// would not.
TEST(GeneratorArchive, EachClassWritesItsFieldsAfterItsBase) {
  TRV_Generator plain;
  plain.SetName("G");
  TRV_StatusObGenerator statusOb;
  statusOb.SetName("G");
  TRV_ActionObGenerator actionOb;
  actionOb.SetName("G");
  actionOb.SetCaption("cap");
  TRV_ItemGenerator item;
  item.SetName("G");
  SetItemFields(item);
  TRV_HarnessGenerator harness;
  harness.SetName("G");
  SetItemFields(harness);
  TRV_ContainerGenerator container;
  container.SetName("G");
  SetItemFields(container);
  // The three limits get different texts, so two limits swapped in the archive show up as a byte
  // difference.
  container.m_sizeLimitFormula.SetFormula("1");
  container.m_weightLimitFormula.SetFormula("2");
  container.m_countLimitFormula.SetFormula("3");
  container.m_nGeneratorValue = -2;

  ArchiveBytes itemBytes, harnessBytes, containerBytes;
  // The prefix grows with the class chain, as the table below shows: the name, then the counts of
  // the two entry lists, then the caption and the number of actions. The item fields come after
  // that.
  itemBytes.NewClass("TRV_ItemGenerator").Text("G").Count(0).Count(0).Text("").Count(0);
  ItemFields(itemBytes);
  harnessBytes.NewClass("TRV_HarnessGenerator").Text("G").Count(0).Count(0).Text("").Count(0);
  ItemFields(harnessBytes);
  containerBytes.NewClass("TRV_ContainerGenerator").Text("G").Count(0).Count(0).Text("").Count(0);
  ItemFields(containerBytes).Text("1").Text("2").Text("3").Count(0).Int(-2);  // size, weight, count
  const struct {
    const CObject* generator;
    std::vector<BYTE> expected;
  } cases[] = {
      {&plain, ArchiveBytes().NewClass("TRV_Generator").Text("G")},
      {&statusOb, ArchiveBytes().NewClass("TRV_StatusObGenerator").Text("G").Count(0).Count(0)},
      {&actionOb, ArchiveBytes().NewClass("TRV_ActionObGenerator").Text("G").Count(0).Count(0).Text("cap").Count(0)},
      {&item, itemBytes},
      {&harness, harnessBytes},
      {&container, containerBytes},
  };
  for (const auto& c : cases) {
    const std::vector<BYTE> written = WrittenObjectBytes(c.generator);
    EXPECT_EQ(written, c.expected) << c.generator->GetRuntimeClass()->m_lpszClassName;
    // Reads the handwritten bytes, not the ones just written, so the reader is held to the
    // expected layout even when the writer has already failed its check.
    std::unique_ptr<CObject> read(ReadWrittenObject(c.expected));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetRuntimeClass(), c.generator->GetRuntimeClass());
    EXPECT_EQ(WrittenObjectBytes(read.get()), c.expected) << "the round trip keeps every field";
    ExpectEveryCutRefused(c.expected, {});
  }
}

// A container generator with an entry of each kind, an action and two content generators,
// one of them a back-reference to the first.
class FullGenerator {
 public:
  // The two entries are made with new and handed to m_generator, and nothing here deletes them.
  // The action, the prototype and the content generator are members, and m_generator only gets
  // their addresses.
  FullGenerator() {
    // Both maxima have to stay above the 30 set below, because a generated capacity is clamped to
    // its declaration and the test expects exactly 30.
    m_declaration->m_nMaxBase = m_declaration->m_nMaxValue = 100000;
    m_prototype.SetName("HASTE");
    m_prototype.m_nLimitTime = 4;
    auto* capacity = new TRV_CapacitySet;
    capacity->m_pDeclaration = &*m_declaration;
    // With a bonus and no dice the value is fixed at 30, so the test can generate without a random
    // source.
    capacity->m_valueDice.m_nBonus = 30;
    auto* status = new TRV_StatusSet;
    status->m_pPrototype = &m_prototype;
    m_generator.SetName("CHEST");
    m_generator.AddCapacitySet(capacity);
    m_generator.AddStatusSet(status);
    m_generator.AddAction(&m_action);
    m_content.SetName("COIN");
    m_content.m_weightFormula.SetFormula("1");
    m_generator.AddContentGenerator(&m_content);
    // Adding the same pointer again is deliberate: the archive stores the object once and then
    // refers back to it, and the reader must give both places the same object.
    m_generator.AddContentGenerator(&m_content);
    m_generator.m_countLimitFormula.SetFormula("5");
  }

  DeclaredInSpace<TRV_AccomConParam> m_declaration{"HP"};
  TRV_LimitTimeStatus m_prototype;
  TRV_Action m_action;
  TRV_ItemGenerator m_content;
  // Declared last so that it is destroyed first, while the declaration, prototype, action and
  // content generator it points to still exist.
  TRV_ContainerGenerator m_generator;
};

// Equal bytes show that nothing was lost in the archive; generating from the loaded copy then
// shows that the formulas, entries and pointers work after loading and are not merely stored.
TEST(GeneratorArchive, AFullContainerGeneratorSurvivesARoundTripAndEveryCut) {
  FullGenerator full;
  const std::vector<BYTE> bytes = WrittenObjectBytes(&full.m_generator);
  std::unique_ptr<CObject> read(ReadWrittenObject(bytes));
  auto* generator = dynamic_cast<TRV_ContainerGenerator*>(read.get());
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(WrittenObjectBytes(generator), bytes);
  ASSERT_EQ(generator->GetContentGenerators().GetSize(), 2);
  EXPECT_EQ(generator->GetContentGenerators()[0], generator->GetContentGenerators()[1]) << "one shared copy";

  std::unique_ptr<CObject> made(generator->Generate(nullptr, nullptr));
  auto* container = static_cast<TRV_Container*>(made.get());
  EXPECT_EQ(container->GetName(), "CHEST");
  EXPECT_EQ(container->GetCapacity("HP")->GetValue(nullptr), 30);
  EXPECT_EQ(static_cast<TRV_LimitTimeStatus*>(container->GetStatus("HASTE"))->m_nLimitTime, 4);
  EXPECT_EQ(container->GetActions().GetSize(), 1);
  // The limit of 5 comes from the loaded count formula and leaves room for the two contents
  // checked next.
  EXPECT_EQ(container->m_nMaxCount, 5);
  ASSERT_EQ(container->GetContentCount(), 2);
  EXPECT_EQ(static_cast<TRV_Item*>(container->GetContent(1))->GetName(), "COIN");

  ExpectEveryCutRefused(bytes, {});
}

// Tells a cycle from plain sharing. The generators self and outer are reached again from inside
// their own content lists, before their reading has ended. In holder, leaf is read completely
// within shared, so the later reference to it is accepted.
TEST(GeneratorArchive, AContentListThatReachesAGeneratorStillBeingReadIsRefused) {
  TRV_ContainerGenerator self;
  self.AddContentGenerator(&self);
  TRV_ContainerGenerator outer, inner;
  outer.AddContentGenerator(&inner);
  inner.AddContentGenerator(&outer);
  TRV_ContainerGenerator shared, holder;
  TRV_ItemGenerator leaf;
  shared.AddContentGenerator(&leaf);
  holder.AddContentGenerator(&shared);
  holder.AddContentGenerator(&leaf);  // a back-reference, but to a finished generator
  for (const CObject* cyclic : {static_cast<CObject*>(&self), static_cast<CObject*>(&outer)}) {
    const std::vector<BYTE> bytes = WrittenObjectBytes(cyclic);
    // The delete only matters if the read wrongly succeeds: the object is then freed and the test
    // fails without leaking it.
    EXPECT_THROW(delete ReadWrittenObject(bytes), CArchiveException);
  }
  std::unique_ptr<CObject> read(ReadWrittenObject(WrittenObjectBytes(&holder)));
  EXPECT_EQ(static_cast<TRV_ContainerGenerator*>(read.get())->GetContentGenerators().GetSize(), 2);
}

TEST(GeneratorArchive, EntriesMustBeWholeObjectsOfTheirClass) {
  // A status entry list holding a capacity entry, and an entry that is a back-reference.
  const std::vector<BYTE> wrongClass =
      ArchiveBytes().NewClass("TRV_StatusObGenerator").Text("G").Count(0).Count(1).NewClass("TRV_CapacitySet");
  // The first count, 0, is the empty capacity list; the 1 announces one status entry, and the
  // class that follows is the wrong one for that list.
  EXPECT_THROW(delete ReadWrittenObject(wrongClass), CArchiveException);
  const std::vector<BYTE> backReference =
      ArchiveBytes().NewClass("TRV_StatusObGenerator").Text("G").Count(1).Object(1).Count(0);
  // The closing count of 0 supplies the empty status list, so the bytes do not simply end after
  // the reference.
  EXPECT_THROW(delete ReadWrittenObject(backReference), CArchiveException);
}

TEST(GeneratorArchive, AConsumptionItemLeavesWhatItsLoadedItemGeneratorMakes) {
  TRV_ItemGenerator bottle;
  bottle.SetName("BOTTLE");
  bottle.m_weightFormula.SetFormula("VOLUME");
  bottle.m_volumeDice.m_nFaces = 10;
  bottle.m_volumeDice.m_nDice = 1;
  TRV_ConsumptionItem potion;
  potion.m_pLeftover = &bottle;
  const std::vector<BYTE> bytes = WrittenObjectBytes(&potion);
  // Detaches the local bottle once the bytes are taken, so potion's destructor finds no pointer to
  // a stack object.
  potion.m_pLeftover = nullptr;

  std::unique_ptr<CObject> read(ReadWrittenObject(bytes));
  auto* loaded = static_cast<TRV_ConsumptionItem*>(read.get());
  ASSERT_NE(loaded->m_pLeftover, nullptr);
  EXPECT_EQ(loaded->m_pLeftover->GetRuntimeClass(), RUNTIME_CLASS(TRV_ItemGenerator));
  // A die is the draw modulo its faces: 24 mod 10 = 4, which the weight formula VOLUME passes on
  // as the weight of 4 expected below.
  ScriptedRandom random{24};
  std::unique_ptr<CObject> left(loaded->ApplyEffect(&random));
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->GetRuntimeClass(), RUNTIME_CLASS(TRV_Item));
  EXPECT_EQ(static_cast<TRV_Item*>(left.get())->GetName(), "BOTTLE");
  EXPECT_EQ(static_cast<TRV_Item*>(left.get())->GetWeight(), 4) << "rolled on the given generator";
  ExpectEveryCutRefused(bytes, {});

  TRV_StatusObGenerator notAnItemGenerator;
  TRV_ConsumptionItem other;
  other.m_pLeftover = &notAnItemGenerator;
  // This generator would make an object that is no item, so nothing is left over and the result is
  // null. The pointer is cleared afterwards for the same reason as potion's.
  EXPECT_EQ(other.ApplyEffect(nullptr), nullptr);
  other.m_pLeftover = nullptr;
}

}  // namespace
