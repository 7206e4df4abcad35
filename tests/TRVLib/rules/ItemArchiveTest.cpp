// Tests of the archive forms of parameter objects, actions, items and containers: bytes derived by hand, cut files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_ConsumptionItem.h"
#include "TRVLib/rules/TRV_Harness.h"
#include "TRVLib/rules/TRV_Money.h"
#include "TRVLib/rules/TRV_MoneyItem.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/rules/TRV_ReductionBag.h"
#include "TRVLib/rules/TRV_StatusSet.h"

namespace {

using MakeObject = std::function<std::unique_ptr<CObject>()>;

// Wraps the making of a T, so that a check that loads many times can start from a fresh object and
// not from one half filled by an earlier failure.
template <class T>
MakeObject Make() {
  return [] { return std::unique_ptr<CObject>(new T); };
}

// Name, no capacities, no statuses, caption, no holder, no actions.
ArchiveBytes PlainActionObject(const char* name, const char* caption = "") {
  ArchiveBytes bytes;
  // The null is the holder and the last count the actions.
  // AnActionObjectWritesCaptionHolderAndActions cuts that count off the end, so it must stay last.
  bytes.Text(name).Count(0).Count(0).Text(caption).Null().Count(0);
  return bytes;
}

// The action object form of a plain item with these figures.
ArchiveBytes PlainItem(const char* name, int code, int size, int weight, LONGLONG value) {
  ArchiveBytes bytes = PlainActionObject(name);
  // Classes derived from the item append their own fields after these four figures.
  bytes.Int(code).Int(size).Int(weight).Long(value);
  return bytes;
}

// Archives store a capacity's declaration and a coin's currency by name, so the world must know
// HP, copper and silver before anything is loaded. The fixture declares them in the global
// theSpace.
class ItemArchiveTest : public ::testing::Test {
 protected:
  ItemArchiveTest() : m_hp("HP") {
    m_copper.SetName("copper");
    m_silver.SetName("silver");
    // Silver is worth ten, so a purse's value shows whether each coin came back with its own
    // currency.
    m_silver.m_nUnitValue = 10;
    theSpace.m_currencies.Add(&m_copper);
    theSpace.m_currencies.Add(&m_silver);
  }
  // The list in theSpace points at members of this fixture. This body runs before they are
  // destroyed, so no pointer to them is left for the next test.
  ~ItemArchiveTest() override { theSpace.m_currencies.RemoveAll(); }

  DeclaredInSpace<TRV_AccomConParam> m_hp;
  TRV_Currency m_copper, m_silver;
};

TEST_F(ItemArchiveTest, AParamObjectWritesItsMapsWithUpperCasedKeys) {
  TRV_ParamObject object;
  object.SetName("P");
  AddNewCapacity(object, *m_hp, 30, 2)->SetCurrent(12);
  auto* status = new TRV_Status;
  status->SetName("Poison");
  status->m_secondName = "x";
  object.PutStatus(status);
  // A capacity is written as its base, a second number, the name of its declaration and the
  // current value: 30, 2, HP, 12. The status is stored under the key POISON while its own name
  // stays Poison.
  const std::vector<BYTE> expected = ArchiveBytes()
                                         .Text("P")
                                         .Count(1).Text("HP").NewClass("TRV_Condition").Int(30).Int(2).Text("HP").Int(12)
                                         .Count(1).Text("POISON").NewClass("TRV_Status").Text("Poison").Text("x").Int(1);
  EXPECT_EQ(SerializedBytes(object), expected);

  TRV_ParamObject loaded;
  LoadSerialized(loaded, expected);
  // Looked up in lower case here and in upper case below, since a caller's spelling must not
  // matter.
  ASSERT_NE(loaded.GetCapacity("hp"), nullptr);
  EXPECT_EQ(loaded.GetCapacity("HP")->GetCurrent(nullptr), 12);
  ASSERT_NE(loaded.GetStatus("poison"), nullptr);
  EXPECT_EQ(loaded.GetStatus("POISON")->m_secondName, "x");
  ExpectEveryCutRefused(expected, Make<TRV_ParamObject>());

  // A key stored in lower case is found all the same, and a key met twice keeps the later
  // entry (the earlier one is deleted).
  const std::vector<BYTE> twice = ArchiveBytes()
                                      .Text("P")
                                      .Count(2).Text("hp").NewClass("TRV_Condition").Int(1).Int(0).Text("HP").Int(1)
                                      .Text("HP").OldClass(1).Int(2).Int(0).Text("HP").Int(2)
                                      .Count(0);
  // The second entry uses OldClass(1) because TRV_Condition, the first class in these bytes, took
  // index 1.
  TRV_ParamObject repeated;
  LoadSerialized(repeated, twice);
  CObArray capacities;
  repeated.GetCapacities(capacities);
  ASSERT_EQ(capacities.GetSize(), 1);
  // The entry under "hp" has base 1 and the later one under "HP" base 2. Both keys become HP, so
  // one capacity is left, with base 2.
  EXPECT_EQ(repeated.GetCapacity("Hp")->m_nBase, 2);
}

TEST_F(ItemArchiveTest, AFreshActionWritesFourTrueFormulasAndFourEmptyOnes) {
  TRV_Action action;
  action.SetName("A");
  ArchiveBytes bytes;
  // After the name come the four numbers and a null for the event point.
  bytes.Text("A").Int(0).Int(0).Int(0).Int(0).Null();
  for (int i = 0; i < 4; ++i) bytes.Text("1");
  for (int i = 0; i < 4; ++i) bytes.Text("");
  const std::vector<BYTE>& expected = bytes;
  EXPECT_EQ(SerializedBytes(action), expected);

  std::vector<BYTE> changed = expected;
  // The name takes two bytes, its length and the letter A, so the first number starts at offset 2.
  // The fourth starts three numbers of four bytes later, at 14.
  changed[2] = 9;   // the first number
  changed[14] = 0xFF;  // the fourth number's low byte
  TRV_Action loaded;
  LoadSerialized(loaded, changed);
  EXPECT_EQ(loaded.m_nValues[0], 9);
  // Only the low byte was set, so the number is 255; a single byte read with its sign would give
  // -1.
  EXPECT_EQ(loaded.m_nValues[3], 255);
  // The archive holds just the formula's text, so a right result shows that loading made it ready
  // to calculate.
  EXPECT_EQ(loaded.m_formulas[3].Calculate(nullptr, nullptr), 1) << "formulas are translated again";
  ExpectEveryCutRefused(expected, Make<TRV_Action>());

  // Event points belong to the script machinery, which is not built: only null loads.
  std::vector<BYTE> withEventPoint = ArchiveBytes().Text("A").Int(0).Int(0).Int(0).Int(0).NewClass("TRV_Item");
  TRV_Action refused;
  EXPECT_THROW(LoadSerialized(refused, withEventPoint), CArchiveException);
}

TEST_F(ItemArchiveTest, AnActionObjectWritesCaptionHolderAndActions) {
  // The action is declared before the object that lists it and so outlives it. Listing it from
  // code does not hand it over.
  TRV_Action action;
  action.SetName("A");
  TRV_ActionObject object;
  object.SetName("O");
  object.SetCaption("c");
  object.AddAction(&action);
  object.AddAction(&action);
  // The second listing of the action is a back-reference to the object written as 2 (the
  // class took 1).
  ArchiveBytes bytes = PlainActionObject("O", "c");
  // Drops the last two bytes, the count of 0 actions, so that the tail can put a count of 2 in
  // their place.
  std::vector<BYTE> expected(bytes.Get().begin(), bytes.Get().end() - 2);
  ArchiveBytes tail;
  // The first listing stores the class tag and the whole action; the second is only a reference,
  // which keeps it one action after loading.
  tail.Count(2).NewClass("TRV_Action").Append(SerializedBytes(action)).Object(2);
  expected.insert(expected.end(), tail.Get().begin(), tail.Get().end());
  EXPECT_EQ(SerializedBytes(object), expected);

  {
    TRV_ActionObject loaded;
    LoadSerialized(loaded, expected);
    EXPECT_EQ(loaded.GetCaption(), "c");
    ASSERT_EQ(loaded.GetActions().GetSize(), 2);
    EXPECT_EQ(loaded.GetActions()[0], loaded.GetActions()[1]) << "one action, listed twice";
    // Each listing holds one share, so the action is deleted when the last of them goes, and not
    // once for each.
    EXPECT_EQ(TRV_SharedCount(loaded.GetActions()[0]), 2) << "the loaded action belongs to its listings";
  }
  ExpectEveryCutRefused(expected, Make<TRV_ActionObject>());
}

TEST_F(ItemArchiveTest, ItemsWriteTheirFiguresAfterTheActionObject) {
  TRV_Item item;
  item.SetName("I");
  item.SetItemCode(7);
  item.SetSize(3);
  // A negative weight must keep its sign through the archive.
  item.SetWeight(-4);
  // The value needs more than 32 bits: its low half is 2 and its high half 1, so a value cut to 32
  // bits would come back as 2.
  item.SetValue(0x100000002LL);
  const std::vector<BYTE> expected = PlainItem("I", 7, 3, -4, 0x100000002LL);
  EXPECT_EQ(SerializedBytes(item), expected);
  TRV_Item loaded;
  LoadSerialized(loaded, expected);
  EXPECT_EQ(loaded.GetItemCode(), 7);
  EXPECT_EQ(loaded.GetWeight(), -4);
  EXPECT_EQ(loaded.GetValue(), 0x100000002LL);
  ExpectEveryCutRefused(expected, Make<TRV_Item>());

  TRV_MoneyItem purse;
  purse.SetName("M");
  // Silver is added first but written second, so the order of the coins in the file is not the
  // order of adding.
  purse.AddCoins(&m_silver, 3);
  purse.AddCoins(&m_copper, 4);
  ArchiveBytes coins = PlainItem("M", 0, 0, 0, 0);
  coins.Count(2).NewClass("TRV_Money").Int(4).Text("copper").OldClass(1).Int(3).Text("silver");
  EXPECT_EQ(SerializedBytes(purse), coins.Get());
  TRV_MoneyItem loadedPurse;
  LoadSerialized(loadedPurse, coins);
  // Four copper at 1 and three silver at 10 make 34. The value figure in the bytes is 0, so the
  // result comes from the coins.
  EXPECT_EQ(loadedPurse.GetValue(), 34);
  ExpectEveryCutRefused(coins, Make<TRV_MoneyItem>());

  TRV_ConsumptionItem potion;
  potion.SetName("C");
  // m_nUses counts the uses already made, so 1 out of 3 leaves two.
  potion.m_nUses = 1;
  potion.m_nMaxUses = 3;
  ArchiveBytes uses = PlainItem("C", 0, 0, 0, 0);
  // The null stands for the leftover, of which this potion has none.
  uses.Int(1).Int(3).Null();
  EXPECT_EQ(SerializedBytes(potion), uses.Get());
  TRV_ConsumptionItem loadedPotion;
  LoadSerialized(loadedPotion, uses);
  // One use made and two more reach the maximum of 3 exactly, which is allowed; three more would
  // make 4.
  EXPECT_EQ(loadedPotion.CanConsume(2), 1);
  EXPECT_EQ(loadedPotion.CanConsume(3), 0);
  ExpectEveryCutRefused(uses, Make<TRV_ConsumptionItem>());
  // The leftover is a complete item, so its class, and not missing data, is the reason for the
  // refusal.
  ArchiveBytes withLeftover = PlainItem("C", 0, 0, 0, 0);
  withLeftover.Int(1).Int(3).NewClass("TRV_Item").Append(PlainItem("L", 0, 0, 0, 0));
  TRV_ConsumptionItem refused;
  EXPECT_THROW(LoadSerialized(refused, withLeftover), CArchiveException) << "only an item generator may be a leftover";
}

TEST_F(ItemArchiveTest, AHarnessWritesItsMapAndNumbersAndKeepsWhatItLoaded) {
  // Declared before the harness that points at it. The map takes no share in a value put in by
  // code, so the harness must not delete it.
  TRV_Condition value;
  value.m_pDeclaration = &*m_hp;
  value.m_nBase = 5;
  TRV_Harness harness;
  harness.SetName("H");
  harness.m_values.SetAt("hp", &value);
  harness.m_nValue1 = 8;
  harness.m_nValue2 = 9;
  ArchiveBytes bytes = PlainItem("H", 0, 0, 0, 0);
  // The capacity's four fields, 5, 0, HP and 0, come first, then the harness's own 8 and 9. The
  // key was set as "hp" and is written as HP.
  bytes.Count(1).Text("HP").NewClass("TRV_Condition").Int(5).Int(0).Text("HP").Int(0).Int(8).Int(9);
  EXPECT_EQ(SerializedBytes(harness), bytes.Get());

  {
    TRV_Harness loaded;
    LoadSerialized(loaded, bytes);
    TRV_Capacity* loadedValue = loaded.m_values.Lookup("HP");
    ASSERT_NE(loadedValue, nullptr);
    EXPECT_EQ(loadedValue->m_nBase, 5);
    // A loaded value has no other owner, so the harness holds the only share in it.
    EXPECT_EQ(TRV_SharedCount(loadedValue), 1) << "deleted with the harness, which alone read it";
    EXPECT_EQ(loaded.m_nValue2, 9);
  }
  ExpectEveryCutRefused(bytes, Make<TRV_Harness>());
  EXPECT_EQ(TRV_SharedCount(&value), 0) << "a value put there by code is its maker's";
}

TEST_F(ItemArchiveTest, ContainersWriteLimitsThenContentsThatReferToTheirHolder) {
  TRV_Container container;
  container.SetName("C");
  // The maximum weight is left unset on purpose, so that the bytes show its default of -1 between
  // two limits that are set.
  container.m_nMaxSize = 10;
  container.m_nMaxCount = 5;
  container.m_nGeneratorValue = 2;
  auto* content = new TRV_Item;
  content->SetName("I");
  content->SetWeight(3);
  container.AddContent(content);
  // Written as an object: its class takes index 1 and the container 2, so the content's
  // holder is the back-reference 2.
  ArchiveBytes bytes;
  // The limits are written as size, weight, count and generator value: 10, -1, 5, 2. In the
  // content's figures the 3 is the weight, after code and size.
  bytes.NewClass("TRV_Container").Append(PlainItem("C", 0, 0, 0, 0)).Int(10).Int(-1).Int(5).Int(2)
      .Count(1).NewClass("TRV_Item")
      .Text("I").Count(0).Count(0).Text("").Object(2).Count(0).Int(0).Int(0).Int(3).Long(0);
  // Written with its class tag, since only an object with an index of its own can be named as the
  // content's holder.
  EXPECT_EQ(WrittenObjectBytes(&container), bytes.Get());

  std::unique_ptr<CObject> loaded(ReadWrittenObject(bytes));
  ASSERT_TRUE(loaded->IsKindOf(RUNTIME_CLASS(TRV_Container)));
  auto* copy = static_cast<TRV_Container*>(loaded.get());
  EXPECT_EQ(copy->m_nMaxSize, 10);
  EXPECT_EQ(copy->m_nMaxWeight, -1);
  EXPECT_EQ(copy->m_nMaxCount, 5);
  EXPECT_EQ(copy->m_nGeneratorValue, 2);
  ASSERT_EQ(copy->GetContentCount(), 1);
  EXPECT_EQ(static_cast<TRV_Item*>(copy->GetContent(0))->GetParent(), copy);
  // The container's own weight is 0, so the 3 is that of its content.
  EXPECT_EQ(copy->GetWeight(), 3);
  ExpectEveryCutRefused(bytes, nullptr);

  // Written on its own, a held item names no holder: the holder is not in the archive.
  EXPECT_EQ(SerializedBytes(*content), PlainItem("I", 0, 0, 3, 0).Get());
}

TEST_F(ItemArchiveTest, BagsAndReductionContainersAddTheirFormulas) {
  TRV_Bag bag;
  bag.SetName("B");
  ArchiveBytes bagBytes = PlainItem("B", 0, 0, 0, 0);
  // An empty bag is an item with its limits at -1, a generator value of 0 and no contents; the
  // class adds no fields of its own to the container form.
  bagBytes.Int(-1).Int(-1).Int(-1).Int(0).Count(0);
  EXPECT_EQ(SerializedBytes(bag), bagBytes.Get());
  ExpectEveryCutRefused(bagBytes, Make<TRV_Bag>());

  TRV_ReductionBox box;
  box.SetName("R");
  box.m_weightFormula.SetFormula("THIS.WEIGHT/2");
  ArchiveBytes boxBytes = PlainItem("R", 0, 0, 0, 0);
  // The formula follows the contents, after the content count of 0.
  boxBytes.Int(-1).Int(-1).Int(-1).Int(0).Count(0).Text("THIS.WEIGHT/2");
  EXPECT_EQ(SerializedBytes(box), boxBytes.Get());
  TRV_ReductionBox loadedBox;
  LoadSerialized(loadedBox, boxBytes);
  // The five tokens are THIS, the dot, WEIGHT, the slash and 2. Only the text is stored, so they
  // show that the loaded formula has been parsed.
  EXPECT_EQ(loadedBox.m_weightFormula.GetTokens().GetSize(), 5) << "translated again";
  ExpectEveryCutRefused(boxBytes, Make<TRV_ReductionBox>());

  TRV_ReductionBag reduction;
  reduction.SetName("G");
  ArchiveBytes reductionBytes = PlainItem("G", 0, 0, 0, 0);
  // This class writes two formulas, weight before size. The weight formula is empty by default,
  // and the size formula is SIZE, the size left as it is.
  reductionBytes.Int(-1).Int(-1).Int(-1).Int(0).Count(0).Text("").Text("SIZE");
  EXPECT_EQ(SerializedBytes(reduction), reductionBytes.Get());
  ExpectEveryCutRefused(reductionBytes, Make<TRV_ReductionBag>());
}

TEST_F(ItemArchiveTest, GeneratorEntriesWriteTheirDeclarationAndPrototypeWhole) {
  TRV_CapacitySet entry;
  entry.m_pDeclaration = &*m_hp;
  entry.m_valueDice.m_nFaces = 6;
  entry.m_valueDice.m_nDice = 2;
  entry.m_valueDice.m_nBonus = 1;
  ArchiveBytes bytes;
  // The declaration is stored whole under its class tag. Two dice of four numbers follow, each
  // beginning with faces, dice and bonus: 6, 2, 1 for the value, then the untouched current dice
  // with their default bonus of 10000.
  bytes.NewClass("TRV_AccomConParam").Text("HP").Text("").Int(0).Int(0).Int(0).Int(0).Int(1)
      .Int(6).Int(2).Int(1).Int(0)
      .Int(0).Int(0).Int(10000).Int(0)
      .Text("");
  EXPECT_EQ(SerializedBytes(entry), bytes.Get());
  TRV_CapacitySet loaded;
  LoadSerialized(loaded, bytes);
  // Though the bytes hold a full declaration, the entry ends up pointing at the one in theSpace
  // with the same name, so capacities made from it share that declaration.
  EXPECT_EQ(loaded.m_pDeclaration, &*m_hp) << "the world's declaration of that name, not a copy";
  EXPECT_EQ(loaded.m_valueDice.m_nDice, 2);
  EXPECT_EQ(loaded.m_currentDice.m_nBonus, 10000);
  ExpectEveryCutRefused(bytes, Make<TRV_CapacitySet>());
  std::vector<BYTE> unknown = bytes;
  unknown[23] = 'X';  // the declaration's name HP becomes HX
  TRV_CapacitySet undeclared;
  EXPECT_THROW(LoadSerialized(undeclared, unknown), CArchiveException);
  EXPECT_EQ(undeclared.m_pDeclaration, nullptr);

  TRV_Status prototype;
  prototype.SetName("POISON");
  TRV_StatusSet statusEntry;
  statusEntry.m_pPrototype = &prototype;
  ArchiveBytes statusBytes;
  // The prototype is stored whole as a status, and the entry's own text, "1" by default, comes
  // after it.
  statusBytes.NewClass("TRV_Status").Text("POISON").Text("").Int(1).Text("1");
  EXPECT_EQ(SerializedBytes(statusEntry), statusBytes.Get());
  {
    TRV_StatusSet loadedEntry;
    LoadSerialized(loadedEntry, statusBytes);
    ASSERT_NE(loadedEntry.m_pPrototype, nullptr);
    EXPECT_EQ(loadedEntry.m_pPrototype->GetName(), "POISON");
    // Unlike the declaration above, the prototype is not looked up in the world: the entry keeps
    // the loaded status and holds the only share in it.
    EXPECT_EQ(TRV_SharedCount(loadedEntry.m_pPrototype), 1) << "the loaded prototype goes with the entry";
  }
  ExpectEveryCutRefused(statusBytes, Make<TRV_StatusSet>());
}

}  // namespace
