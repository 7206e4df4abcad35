// Tests of items and containers copied through archives, and of damaged files that would tangle ownership.
#include <gtest/gtest.h>

#include <memory>

#include "ContainerSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Action.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/rules/TRV_ConsumptionItem.h"
#include "TRVLib/rules/TRV_Harness.h"
#include "TRVLib/rules/TRV_Money.h"
#include "TRVLib/rules/TRV_ReductionBag.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// The action object and item form of a plain item named I whose holder tag is written by holderTag.
template <class HolderTag>
ArchiveBytes ItemWithHolder(ArchiveBytes bytes, HolderTag holderTag) {
  // The prefix is taken by value, so callers can pass a temporary that already holds the class
  // tag, or leave it empty.
  bytes.Text("I").Count(0).Count(0).Text("");
  // The holder tag has its place between the caption and the action count, so the caller supplies
  // it as a function that is run at just this point.
  holderTag(bytes);
  bytes.Count(0).Int(0).Int(0).Int(0).Long(0);
  return bytes;
}

// Stops right before the content count, so each caller must add that count and the contents
// itself.
ArchiveBytes PlainContainer(ArchiveBytes bytes) {
  bytes.Text("C").Count(0).Count(0).Text("").Null().Count(0).Int(0).Int(0).Int(0).Long(0);
  bytes.Int(-1).Int(-1).Int(-1).Int(0);
  return bytes;
}

void ExpectRefused(const std::vector<BYTE>& bytes, const char* why) {
  try {
    // A load that wrongly succeeds returns an object nobody else owns, so it is deleted before the
    // failure is reported.
    delete ReadWrittenObject(bytes);
    ADD_FAILURE() << why << ": loaded";
  } catch (const CArchiveException&) {
  }
}

class ItemRoundTripTest : public ::testing::Test {
 protected:
  ItemRoundTripTest() {
    m_gold.SetName("gold");
    m_gold.m_nUnitValue = 100;
    theSpace.m_currencies.Add(&m_gold);
  }
  // The global list must not keep a pointer to the fixture's currency once the fixture is gone.
  ~ItemRoundTripTest() override { theSpace.m_currencies.RemoveAll(); }

  TRV_Currency m_gold;
};

TEST_F(ItemRoundTripTest, ANestedContainerComesBackWholeWithItsHoldersAndSharedActions) {
  // Declared before the root, so the action outlives the items that list it without owning it.
  TRV_Action shared;
  shared.SetName("swing");
  shared.m_nValues[2] = 42;
  TRV_Container root;
  root.SetName("root");
  root.m_nMaxWeight = 50;
  auto* bag = AddNew<TRV_Bag>(root, 1, 2, "bag");
  auto* purse = AddNew<TRV_MoneyItem>(*bag, 0, 0, "purse");
  // With gold at 100 as the only currency, 1234 becomes 12 coins; the remaining 34 cannot be paid
  // out.
  purse->SetValue(1234);
  auto* potion = AddNew<TRV_ConsumptionItem>(*bag, 1, 1, "potion");
  potion->m_nMaxUses = 2;
  auto* sword = AddNew(root, 3, 4, "sword");
  auto* axe = AddNew(root, 3, 5, "axe");
  sword->AddAction(&shared);
  axe->AddAction(&shared);
  auto* reduction = AddNew<TRV_ReductionBag>(root, 2, 2, "reduction");
  reduction->m_weightFormula.SetFormula("THIS.WEIGHT/2");
  AddNew(*reduction, 4, 8, "stone");
  AddNew<TRV_Harness>(root, 1, 1, "helm")->m_nValue1 = 6;

  std::unique_ptr<TRV_Container> copy(CloneBySerialization(&root));
  ASSERT_NE(copy, nullptr);
  // The direct contents are the bag, sword, axe, reduction bag and helm, at indexes 0 to 4 in that
  // order; what the bags hold is not counted.
  ASSERT_EQ(copy->GetContentCount(), 5);
  EXPECT_EQ(copy->m_nMaxWeight, 50);
  EXPECT_EQ(copy->GetWeight(), root.GetWeight());
  EXPECT_EQ(copy->GetParent(), nullptr);
  auto* bagCopy = static_cast<TRV_Bag*>(copy->GetContent(0));
  EXPECT_EQ(bagCopy->GetRuntimeClass(), RUNTIME_CLASS(TRV_Bag));
  EXPECT_EQ(bagCopy->GetParent(), copy.get());
  auto* purseCopy = static_cast<TRV_MoneyItem*>(bagCopy->GetContent(0));
  EXPECT_EQ(purseCopy->GetParent(), bagCopy);
  EXPECT_EQ(purseCopy->GetValue(), 1200);
  // The value field is stored apart from the coins, so it still holds 1234 while GetValue gives
  // the coins' 1200.
  EXPECT_EQ(purseCopy->GetValueField(), 1234);
  EXPECT_EQ(static_cast<TRV_ConsumptionItem*>(bagCopy->GetContent(1))->m_nMaxUses, 2);
  EXPECT_EQ(copy->FindMoneyAtLeast(1200), purseCopy);

  auto* swordCopy = static_cast<TRV_Item*>(copy->GetContent(1));
  auto* axeCopy = static_cast<TRV_Item*>(copy->GetContent(2));
  ASSERT_EQ(swordCopy->GetActions().GetSize(), 1);
  CObject* actionCopy = swordCopy->GetActions()[0];
  EXPECT_NE(actionCopy, &shared);
  EXPECT_EQ(axeCopy->GetActions()[0], actionCopy) << "one copy of the action, shared again";
  EXPECT_EQ(static_cast<TRV_Action*>(actionCopy)->m_nValues[2], 42);
  EXPECT_EQ(TRV_SharedCount(actionCopy), 2);
  EXPECT_EQ(TRV_SharedCount(&shared), 0) << "the original action stays its maker's";

  auto* reductionCopy = static_cast<TRV_ReductionBag*>(copy->GetContent(3));
  // The reduction bag weighs 2 itself, and its formula halves the stone's 8 to 4.
  EXPECT_EQ(reductionCopy->GetWeight(), 2 + 4);
  EXPECT_EQ(reductionCopy->m_sizeFormula.GetFormula(), "SIZE");
  EXPECT_EQ(static_cast<TRV_Harness*>(copy->GetContent(4))->m_nValue1, 6);

  // The copy's actions go with the last item that lists them.
  CObject* gone = copy->GetContent(1);
  // Removing the sword only unlinks it, so it still has to be deleted. The pointer is fetched
  // first, because index 1 then belongs to the axe, whose listing keeps the last share in the
  // action.
  copy->RemoveContentAt(1);
  delete gone;
  EXPECT_EQ(TRV_SharedCount(actionCopy), 1);
}

TEST_F(ItemRoundTripTest, AHeldItemCopiedAloneHasNoHolder) {
  TRV_Container box;
  TRV_Item* item = AddNew(box, 2, 3, "ring");
  std::unique_ptr<TRV_Item> copy(CloneBySerialization(item));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetParent(), nullptr) << "not a second copy of the box";
  EXPECT_EQ(copy->GetWeight(), 3);
  EXPECT_EQ(item->GetParent(), &box);
}

TEST_F(ItemRoundTripTest, AFileThatTanglesOwnershipIsRefused) {
  // The class takes index 1 and the item 2, so the tag 2 names the item itself.
  ExpectRefused(ItemWithHolder(ArchiveBytes().NewClass("TRV_Item"), [](ArchiveBytes& b) { b.Object(2); }),
                "an item that is its own holder");
  // The container is object 2 here, so its only content would be itself.
  ExpectRefused(PlainContainer(ArchiveBytes().NewClass("TRV_Container")).Count(1).Object(2),
                "a container that is its own content");
  // The container's class is 1 and the container 2, the item's class 3 and the item 4. The first
  // content is correct, with holder 2; the second entry names item 4 again.
  ExpectRefused(PlainContainer(ArchiveBytes().NewClass("TRV_Container"))
                    .Count(2)
                    .Append(ItemWithHolder(ArchiveBytes().NewClass("TRV_Item"), [](ArchiveBytes& b) { b.Object(2); }))
                    .Object(4),
                "one item held twice");
  // The container stored as holder is well formed but lists no contents, so it does not know the
  // item that claims it.
  ExpectRefused(ItemWithHolder(ArchiveBytes().NewClass("TRV_Item"),
                               [](ArchiveBytes& b) { b.Append(PlainContainer(ArchiveBytes().NewClass("TRV_Container")).Count(0)); }),
                "a holder stored whole, a second copy");
  // The object is complete for its class, so what is refused is its kind.
  ExpectRefused(PlainContainer(ArchiveBytes().NewClass("TRV_Container"))
                    .Count(1)
                    .NewClass("TRV_ParamObject").Text("p").Count(0).Count(0),
                "a content that is no item");

  // The same files with their tangles undone load.
  std::unique_ptr<CObject> fine(ReadWrittenObject(
      PlainContainer(ArchiveBytes().NewClass("TRV_Container"))
          .Count(1)
          .Append(ItemWithHolder(ArchiveBytes().NewClass("TRV_Item"), [](ArchiveBytes& b) { b.Object(2); }))));
  // The same helpers build a file that loads, which shows that the refusals above come from the
  // tangles and not from badly formed bytes.
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(static_cast<TRV_Container*>(fine.get())->GetContentCount(), 1);
}

}  // namespace
