// Tests of containers: holding contents, the three limits, and how each class counts size and weight.
#include <gtest/gtest.h>

#include <memory>

#include "ContainerSupport.h"
#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/rules/TRV_ReductionBag.h"

namespace {

TEST(Container, AddAndRemoveKeepTheHolderLink) {
  TRV_Container box;
  TRV_Item* first = AddNew(box, 1, 1);
  TRV_Item* second = AddNew(box, 1, 1);
  EXPECT_EQ(box.GetContentCount(), 2);
  EXPECT_EQ(box.GetContent(0), first);
  EXPECT_EQ(box.GetContent(1), second);
  EXPECT_EQ(box.GetContent(2), nullptr);
  EXPECT_EQ(box.GetContent(-1), nullptr);
  EXPECT_EQ(first->GetParent(), &box);

  CObArray copied;
  copied.Add(&box);
  box.CopyContents(copied);
  ASSERT_EQ(copied.GetSize(), 2);
  EXPECT_EQ(copied[1], second);

  EXPECT_EQ(box.RemoveContentAt(2), 0);
  EXPECT_EQ(box.RemoveContentAt(-1), 0);
  EXPECT_EQ(box.RemoveContentAt(0), 1);
  std::unique_ptr<TRV_Item> removed(first);
  EXPECT_EQ(first->GetParent(), nullptr) << "removed, not deleted, no longer held";
  EXPECT_EQ(box.RemoveContent(first), 0);
  EXPECT_EQ(box.RemoveContent(second), 1);
  std::unique_ptr<TRV_Item> removedToo(second);
  EXPECT_EQ(box.GetContentCount(), 0);
}

TEST(Container, AddContentRefusesWhatItCannotHold) {
  TRV_Bag outer;
  auto* middle = AddNew<TRV_Bag>(outer, 0, 0);
  auto* inner = AddNew<TRV_Container>(*middle, 0, 0);
  TRV_ParamObject notAnItem;
  notAnItem.SetParent(nullptr);
  const struct {
    const char* what;
    CObject* object;
  } cases[] = {
      {"null", nullptr},
      {"not an item", &notAnItem},
      {"itself", inner},
      {"the container that holds it", middle},
      {"the container that holds that one", &outer},
  };
  for (const auto& c : cases) EXPECT_EQ(inner->AddContent(c.object), -1) << c.what;
  EXPECT_EQ(inner->GetContentCount(), 0);
  EXPECT_EQ(middle->GetParent(), &outer) << "a refused container stays where it was";
  EXPECT_EQ(outer.GetContentCount(), 1);
}

TEST(Container, AddContentTakesAnItemOutOfItsEarlierHolder) {
  TRV_Container left;
  TRV_Container right;
  TRV_Item* item = AddNew(left, 1, 1);
  AddNew(left, 1, 1);
  EXPECT_EQ(right.AddContent(item), 0);
  EXPECT_EQ(left.GetContentCount(), 1);
  EXPECT_EQ(item->GetParent(), &right);

  TRV_Item* other = AddNew(right, 1, 1);
  EXPECT_EQ(right.AddContent(item), 1) << "added again to the same container it moves to the end";
  EXPECT_EQ(right.GetContentCount(), 2);
  EXPECT_EQ(right.GetContent(0), other);

  item->SetParent(nullptr);
  EXPECT_EQ(right.AddContent(item), 1) << "a cleared holder link does not list it twice";
  EXPECT_EQ(right.GetContentCount(), 2);
}

TEST(Container, CanAddTestsCountThenWeightThenSize) {
  const struct {
    const char* what;
    bool bag;
    int maxCount, maxWeight, maxSize;
    int ownSize, ownWeight;
    int contentSize, contentWeight, contents;
    int itemSize, itemWeight;
    int answer;
  } cases[] = {
      {"full, and too heavy too", false, 2, 10, -1, 0, 0, 0, 1, 2, 0, 100, 3},
      {"too heavy: 2 + 5 + 4 > 10", false, -1, 10, -1, 0, 2, 0, 5, 1, 0, 4, 1},
      {"just light enough: 2 + 5 + 3", false, -1, 10, -1, 0, 2, 0, 5, 1, 0, 3, 0},
      {"too heavy and too large", false, -1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
      {"a container counts its own size only", false, -1, -1, 10, 4, 0, 5, 0, 3, 6, 0, 0},
      {"one too large", false, -1, -1, 10, 4, 0, 5, 0, 3, 7, 0, 2},
      {"a bag counts its contents", true, -1, -1, 10, 4, 0, 5, 0, 1, 6, 0, 2},
      {"a bag with room", true, -1, -1, 10, 4, 0, 5, 0, 1, 1, 0, 0},
      {"no limits", false, -1, -5, -100, 0, 0, 100, 100, 3, 1000000, 1000000, 0},
  };
  for (const auto& c : cases) {
    std::unique_ptr<TRV_Container> container(c.bag ? new TRV_Bag : new TRV_Container);
    container->m_nMaxCount = c.maxCount;
    container->m_nMaxWeight = c.maxWeight;
    container->m_nMaxSize = c.maxSize;
    container->SetSize(c.ownSize);
    container->SetWeight(c.ownWeight);
    for (int i = 0; i < c.contents; ++i) AddNew(*container, c.contentSize, c.contentWeight);
    TRV_Item item;
    item.SetSize(c.itemSize);
    item.SetWeight(c.itemWeight);
    EXPECT_EQ(container->CanAdd(&item), c.answer) << c.what;
  }
}

// Own size 4 and weight 2, holding an item of size 5 and weight 3 and a bag of size 1 and
// weight 1 that holds an item of size 2 and weight 2 (so the bag counts size 3, weight 3).
template <class T>
std::unique_ptr<T> Filled() {
  auto container = std::make_unique<T>();
  container->SetSize(4);
  container->SetWeight(2);
  AddNew(*container, 5, 3);
  auto* bag = AddNew<TRV_Bag>(*container, 1, 1);
  AddNew(*bag, 2, 2);
  return container;
}

TEST(Container, EachClassCountsSizeAndWeightItsOwnWay) {
  EXPECT_EQ(Filled<TRV_Container>()->GetSize(), 4) << "the own size field";
  EXPECT_EQ(Filled<TRV_Container>()->GetWeight(), 2 + 3 + 3);
  EXPECT_EQ(Filled<TRV_Bag>()->GetSize(), 4 + 5 + 3);
  EXPECT_EQ(Filled<TRV_Bag>()->GetWeight(), 8);

  auto box = Filled<TRV_ReductionBox>();
  EXPECT_EQ(box->m_weightFormula.GetFormula(), "");
  EXPECT_EQ(box->GetWeight(), 2) << "an empty weight formula weighs nothing";
  box->m_weightFormula.SetFormula("THIS.WEIGHT/2");
  EXPECT_EQ(box->GetWeight(), 2 + 3 / 2 + 3 / 2);
  EXPECT_EQ(box->GetSize(), 4);

  auto bag = Filled<TRV_ReductionBag>();
  EXPECT_EQ(bag->m_sizeFormula.GetFormula(), "SIZE");
  EXPECT_EQ(bag->GetSize(), 4) << "SIZE names a part of the content, and these have none";
  bag->m_sizeFormula.SetFormula("THIS.SIZE*2");
  EXPECT_EQ(bag->GetSize(), 4 + 10 + 6);
  bag->m_weightFormula.SetFormula("THIS.WEIGHT*10");
  EXPECT_EQ(bag->GetWeight(), 2 + 30 + 30);

  TRV_AccomCapaParam size;
  size.SetName("SIZE");
  size.m_nMaxBase = size.m_nMaxValue = 100;
  TRV_ReductionBag named;
  AddNewCapacity(*AddNew(named, 50, 0), size, 7);
  EXPECT_EQ(named.GetSize(), 7) << "a capacity named SIZE answers the default formula";
}

TEST(Container, AFormulaThatReachesItsOwnSumFindsZeroThere) {
  // A bag of own weight 2 and size 4 holding an item of weight 3 and size 5, built and
  // loaded from what it stores.
  const struct {
    const char* weightFormula;
    const char* sizeFormula;
    int weight, size;
  } rows[] = {
      {"THIS.PARENT.WEIGHT", "SIZE", 2 + 0, 4 + 0},
      {"THIS.WEIGHT+THIS.PARENT.WEIGHT", "THIS.SIZE+THIS.PARENT.SIZE", 2 + 3 + 0, 4 + 5 + 0},
      {"THIS.PARENT.SIZE", "THIS.PARENT.WEIGHT", 2 + (4 + 0), 4 + (2 + 0)},
  };
  for (const auto& row : rows) {
    TRV_ReductionBag built;
    built.SetWeight(2);
    built.SetSize(4);
    AddNew(built, 5, 3);
    built.m_weightFormula.SetFormula(row.weightFormula);
    built.m_sizeFormula.SetFormula(row.sizeFormula);
    TRV_ReductionBag loaded;
    LoadSerialized(loaded, SerializedBytes(built));
    for (TRV_ReductionBag* bag : {&built, &loaded}) {
      EXPECT_EQ(bag->GetWeight(), row.weight) << row.weightFormula;
      EXPECT_EQ(bag->GetSize(), row.size) << row.sizeFormula;
    }
  }

  // Through a box inside a box: the inner formula reaches the outer sum, which reaches the
  // inner one again.
  TRV_ReductionBox outer;
  outer.SetWeight(10);
  outer.m_weightFormula.SetFormula("THIS.WEIGHT");
  auto* inner = AddNew<TRV_ReductionBox>(outer, 0, 20);
  inner->m_weightFormula.SetFormula("THIS.WEIGHT+THIS.PARENT.PARENT.WEIGHT");
  AddNew(*inner, 0, 3);
  EXPECT_EQ(outer.GetWeight(), 10 + (20 + 3 + 0));
  EXPECT_EQ(inner->GetWeight(), 20 + 3 + (10 + 0));
}

TEST(Container, FormulaSumsNestOnlyToTheBound) {
  // Boxes inside boxes, each weighing its content by "THIS.WEIGHT", around an item of
  // weight 1: every box calculates inside the one around it.
  for (int boxes : {TRV_Formulate::kMaxNesting, TRV_Formulate::kMaxNesting + 1}) {
    TRV_ReductionBox outer;
    TRV_ReductionBox* box = &outer;
    for (int i = 0; i < boxes; ++i) {
      if (i > 0) box = AddNew<TRV_ReductionBox>(*box, 0, 0);
      box->m_weightFormula.SetFormula("THIS.WEIGHT");
    }
    AddNew(*box, 0, 1);
    EXPECT_EQ(outer.GetWeight(), boxes <= TRV_Formulate::kMaxNesting ? 1 : 0) << boxes << " boxes";
  }
}

TEST(Container, AFormulaSumThatWouldRunForAgesAnswersZero) {
  // Boxes inside boxes around an item of weight 1, each weighing its content four times
  // over: the work grows fourfold at each box.  Seven boxes stay inside the budget; thirty
  // would take 4^30 calculations.  The crafted nest comes first so the sum after it shows
  // that the budget is granted afresh.
  const struct {
    int boxes, weight;
  } rows[] = {{30, 0}, {7, 1 << 14}, {1, 4}};
  for (const auto& row : rows) {
    TRV_ReductionBox built;
    TRV_ReductionBox* box = &built;
    for (int i = 0; i < row.boxes; ++i) {
      if (i > 0) box = AddNew<TRV_ReductionBox>(*box, 0, 0);
      box->m_weightFormula.SetFormula("THIS.WEIGHT+THIS.WEIGHT+THIS.WEIGHT+THIS.WEIGHT");
    }
    AddNew(*box, 0, 1);
    TRV_ReductionBox loaded;
    LoadSerialized(loaded, SerializedBytes(built));
    for (TRV_ReductionBox* outer : {&built, &loaded}) EXPECT_EQ(outer->GetWeight(), row.weight) << row.boxes << " boxes";
  }

  // A reduction bag's size formula doing the same, held in plain bags beside a plain item
  // their sums counted before the budget ran out, and beside a second crafted nest: each
  // whole sum answers 0, not a part.
  TRV_Bag around;
  AddNew(around, 3, 3);
  auto* plain = AddNew<TRV_Bag>(around, 0, 0);
  AddNew(*plain, 5, 7);
  for (int nest = 0; nest < 2; ++nest) {
    auto* inner = AddNew<TRV_ReductionBag>(*plain, 0, 0);
    for (int i = 0; i < 30; ++i) {
      if (i > 0) inner = AddNew<TRV_ReductionBag>(*inner, 0, 0);
      inner->m_sizeFormula.SetFormula("THIS.SIZE+THIS.SIZE+THIS.SIZE+THIS.SIZE");
      inner->m_weightFormula.SetFormula("THIS.WEIGHT+THIS.WEIGHT+THIS.WEIGHT+THIS.WEIGHT");
    }
    AddNew(*inner, 1, 1);
  }
  for (TRV_Bag* bag : {plain, &around}) {
    EXPECT_EQ(bag->GetSize(), 0);
    EXPECT_EQ(bag->GetWeight(), 0);
  }
}

TEST(Container, SumsWrapAtThirtyTwoBits) {
  TRV_Bag bag;
  bag.SetSize(0x7FFFFFFF);
  bag.SetWeight(0x7FFFFFFF);
  AddNew(bag, 1, 2);
  EXPECT_EQ(bag.GetSize(), static_cast<int>(0x80000000u));
  EXPECT_EQ(bag.GetWeight(), static_cast<int>(0x80000001u));
  bag.m_nMaxWeight = 0x7FFFFFFF;
  TRV_Item item;
  EXPECT_EQ(bag.CanAdd(&item), 0) << "the wrapped sum is what the limit sees";
}

}  // namespace
