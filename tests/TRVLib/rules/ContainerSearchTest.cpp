// Tests of the container searches, purses found in nested bags, and the formula attributes of items and containers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContainerSupport.h"
#include "tests/TRVLib/ScriptedRandom.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/object/TRV_RandomArray.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/rules/TRV_Harness.h"
#include "TRVLib/rules/TRV_ReductionBox.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// root: a, bag1 [b (status S), purse1 50, bag2 [purse2 200]], purse3 500, d (status S)
class ContainerSearchTest : public ::testing::Test {
 protected:
  // Contents are listed in the order they are added, and the tests expect answers in that order,
  // so reordering or inserting items here changes the expected names, counts and purses below.
  ContainerSearchTest() {
    m_coin.SetName("coin");
    m_root.SetName("root");
    m_a = AddNew(m_root, 0, 1, "a");
    m_bag1 = AddNew<TRV_Bag>(m_root, 0, 0, "bag1");
    m_b = AddNew(*m_bag1, 0, 1, "b");
    m_purse1 = Purse(*m_bag1, 50, "purse1");
    m_bag2 = AddNew<TRV_Bag>(*m_bag1, 0, 0, "bag2");
    m_purse2 = Purse(*m_bag2, 200, "purse2");
    m_purse3 = Purse(m_root, 500, "purse3");
    m_d = AddNew(m_root, 0, 1, "d");
    for (TRV_Item* marked : {m_b, m_d}) {
      auto* status = new TRV_Status;
      status->SetName("S");
      marked->PutStatus(status);
    }
  }
  // A calculation leaves the global current object set after it returns. This body runs before the
  // members are destroyed, so the global is cleared while the tree still exists and the next test
  // starts without it.
  ~ContainerSearchTest() override { FormulaCurrentObject = nullptr; }

  // The purse has size and weight 0, which the rich formula and the bag sums rely on; only the
  // coin count tells the purses apart.
  TRV_MoneyItem* Purse(TRV_Container& holder, int coins, const char* name) {
    auto* purse = AddNew<TRV_MoneyItem>(holder, 0, 0, name);
    purse->AddCoins(&m_coin, coins);
    return purse;
  }
  // The cast is unchecked, so pass only objects that derive from TRV_Object. Null becomes "none",
  // which lets the tables state a failed search as text.
  static std::string NameOf(CObject* object) {
    return object != nullptr ? std::string(static_cast<TRV_Object*>(object)->GetName()) : "none";
  }
  // Every answer of a search resumed after the previous one, with the holder of each.  The
  // holder variable is kept from one search to the next, as a caller's would be.
  template <class Search>
  static std::vector<std::string> Walk(Search search) {
    std::vector<std::string> found;
    CObject* after = nullptr;
    TRV_GenerateObject* holder = nullptr;
    // The cap ends a search that keeps answering the same object. It must stay above the longest
    // expected walk, the 8 items of the tree, or a correct result would be cut short.
    for (int guard = 0; guard < 20; ++guard) {
      after = search(&holder, after);
      if (after == nullptr) break;
      found.push_back(NameOf(after) + " in " + NameOf(holder));
    }
    return found;
  }

  // Declared before m_root so that it is destroyed after it: the purses held there were filled
  // through this object's address.
  TRV_Currency m_coin;  // unit value 1
  TRV_Container m_root;
  // These pointers, like those below, only observe: the containers own the objects.
  TRV_Item *m_a, *m_b, *m_d;
  TRV_Bag *m_bag1, *m_bag2;
  TRV_MoneyItem *m_purse1, *m_purse2, *m_purse3;
};

// A class also matches its subclasses: after a, the search for TRV_Item answers bag1. A resume
// point that is not a direct content ends the search instead of restarting it, so m_b and the
// outsider give "none".
TEST_F(ContainerSearchTest, DirectSearchesLookAtDirectContentsAfterTheGivenOne) {
  TRV_Item outsider;
  const struct {
    const CRuntimeClass* cls;
    CObject* after;
    const char* answer;
  } byClass[] = {
      {RUNTIME_CLASS(TRV_Item), nullptr, "a"},
      {RUNTIME_CLASS(TRV_Item), m_a, "bag1"},
      {RUNTIME_CLASS(TRV_MoneyItem), nullptr, "purse3"},
      {RUNTIME_CLASS(TRV_MoneyItem), m_purse3, "none"},
      {RUNTIME_CLASS(TRV_Container), m_bag1, "none"},
      {RUNTIME_CLASS(TRV_Item), m_d, "none"},
      {RUNTIME_CLASS(TRV_Item), m_b, "none"},  // not a direct content
      {RUNTIME_CLASS(TRV_Item), &outsider, "none"},
      {nullptr, nullptr, "none"},
  };
  for (const auto& c : byClass)
    EXPECT_EQ(NameOf(m_root.FindContentByClass(c.cls, c.after)), c.answer) << NameOf(c.after);

  // The lower-case name finds status "S", so the comparison ignores case.
  EXPECT_EQ(NameOf(m_root.FindContentWithStatus("s", nullptr)), "d") << "b is not a direct content";
  EXPECT_EQ(NameOf(m_root.FindContentWithStatus("S", m_d)), "none");
  EXPECT_EQ(NameOf(m_bag1->FindContentWithStatus("S", nullptr)), "b");
  EXPECT_EQ(NameOf(m_bag1->FindContentWithStatus("S", m_b)), "none");
  EXPECT_EQ(NameOf(m_root.FindContentWithStatus("T", nullptr)), "none");
}

TEST_F(ContainerSearchTest, DeepSearchesYieldEveryMatchOnceWithItsHolder) {
  auto byClass = [this](const CRuntimeClass* cls) {
    return Walk([this, cls](TRV_GenerateObject** holder, CObject* after) {
      return m_root.FindContentDeepByClass(cls, holder, after);
    });
  };
  EXPECT_EQ(byClass(RUNTIME_CLASS(TRV_MoneyItem)),
            (std::vector<std::string>{"purse1 in bag1", "purse2 in bag2", "purse3 in root"}));
  EXPECT_EQ(byClass(RUNTIME_CLASS(TRV_Bag)), (std::vector<std::string>{"bag1 in root", "bag2 in bag1"}))
      << "a matching bag is answered before its contents are searched";
  // The eight are a, bag1, b, purse1, bag2, purse2, purse3 and d; the root itself is not among its
  // own answers.
  EXPECT_EQ(byClass(RUNTIME_CLASS(TRV_Item)).size(), 8u);

  TRV_StatusObForm marked;
  marked.SetFormula("S");
  EXPECT_EQ(Walk([&](TRV_GenerateObject** holder, CObject* after) {
              return m_root.FindContentByForm(&marked, nullptr, holder, nullptr, after);
            }),
            (std::vector<std::string>{"b in bag1", "d in root"}));

  CMapStringToString names;
  names.SetAt("LIMIT", "100");
  TRV_StatusObForm rich;
  // Each term excludes something or proves something: a, b and d weigh 1, bag2 weighs 0 but has a
  // COUNT of 1, and LIMIT>99 holds only if the map supplies 100. A purse has COUNT 0 whatever
  // coins it holds.
  rich.SetFormula("THIS.COUNT==0 && THIS.SIZE==0 && THIS.WEIGHT==0 && LIMIT>99");
  EXPECT_EQ(Walk([&](TRV_GenerateObject** holder, CObject* after) {
              return m_root.FindContentByForm(&rich, &names, holder, nullptr, after);
            }),
            (std::vector<std::string>{"purse1 in bag1", "purse2 in bag2", "purse3 in root"}))
      << "the names reach the formula; coins of size and weight 0";

  // A resume point outside the tree ends the deep searches too, and a null holder pointer is
  // accepted when the caller does not need the holder.
  TRV_Item outsider;
  EXPECT_EQ(m_root.FindContentDeepByClass(RUNTIME_CLASS(TRV_Item), nullptr, &outsider), nullptr);
  EXPECT_EQ(m_root.FindContentByForm(&marked, nullptr, nullptr, nullptr, &outsider), nullptr);
  EXPECT_EQ(m_root.FindContentByForm(nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(m_root.FindContentDeepWithStatus("S", nullptr, nullptr), nullptr) << "left to the default";
}

// The answer is the first purse in walk order whose own money reaches the amount, limit included:
// 50 stops at purse1, 51 goes on to purse2. Purses are not added together, so 501 finds none
// although the three hold 750. A negative amount finds none.
TEST_F(ContainerSearchTest, EveryPurseThatIsRichEnoughIsFoundAlsoAfterANestedBag) {
  const struct {
    LONGLONG amount;
    const char* purse;
  } cases[] = {
      {-1, "none"}, {0, "purse1"}, {50, "purse1"}, {51, "purse2"}, {200, "purse2"},
      {201, "purse3"},  // past the end of bag2, inside bag1: the walk goes on in the root
      {500, "purse3"}, {501, "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameOf(m_root.FindMoneyAtLeast(c.amount)), c.purse) << c.amount;
  // The walk stays below the container it was asked on: bag1 reaches 50 and 200 but never purse3
  // in the root.
  EXPECT_EQ(NameOf(m_bag1->FindMoneyAtLeast(201)), "none");
  EXPECT_EQ(NameOf(m_bag2->FindMoneyAtLeast(100)), "purse2");
}

TEST_F(ContainerSearchTest, ItemsAndContainersAnswerTheirFormulaAttributes) {
  // Placed two levels below the root so that bag1's sums must pass through bag2: weight 5 + 1 for
  // b + 4 for the harness is 10, and size is 6 + 3. COUNT stays 3, since it takes direct contents
  // only.
  TRV_Harness* harness = AddNew<TRV_Harness>(*m_bag2, 3, 4, "harness");
  // The weight limit is left alone on purpose, so MAXWEIGHT shows the unset value -1.
  m_bag1->m_nMaxCount = 9;
  m_bag1->m_nMaxSize = 8;
  m_bag1->SetWeight(5);
  m_bag1->SetSize(6);
  const struct {
    TRV_GenerateObject* current;
    const char* formula;
    int value;
  } cases[] = {
      {m_bag1, "THIS.COUNT", 3},
      {m_bag1, "THIS.CONTAINER", 1},
      {m_bag1, "THIS.maxcount", 9},
      {m_bag1, "THIS.MAXWEIGHT", -1},
      {m_bag1, "THIS.MAXSIZE", 8},
      {m_bag1, "THIS.ORGWEIGHT", 5},
      {m_bag1, "THIS.WEIGHT", 5 + 1 + 4},
      {m_bag1, "THIS.ORGSIZE", 6},
      {m_bag1, "THIS.SIZE", 6 + 3},
      {m_bag1, "THIS.EXIST", 0},
      {m_bag1, "THIS.PARENT.COUNT", 4},
      {m_a, "THIS.WEIGHT", 1},
      {m_a, "THIS.EXIST", 0},
      {m_a, "THIS.CONTAINER", 0},
      {harness, "THIS.HARNESS", 1},
      {harness, "THIS.EXIST", 1},
      {harness, "THIS.SIZE", 3},
      {harness, "THIS.CONTAINER", 0},
      {m_purse2, "THIS.WEIGHT", 0},
  };
  for (const auto& c : cases) {
    TRV_StatusObForm formula;
    ASSERT_EQ(formula.SetFormula(c.formula), 1) << c.formula;
    EXPECT_EQ(formula.CalculateFor(c.current, nullptr, nullptr), c.value) << NameOf(c.current) << " " << c.formula;
  }

  CMapStringToString locals;
  // An object travels in the map as reference text. The factor 10 keeps the two apart: 11 needs
  // both H and A to count 1.
  locals.SetAt("H", FormatReference(harness));
  locals.SetAt("A", FormatReference(m_a));
  TRV_ValueForm named;
  named.SetFormula("H*10+A");
  EXPECT_EQ(named.Calculate(&locals, nullptr), 10 + 1) << "a harness counts 1, as any item does here";
}

TEST(NestedFormula, AFormulaCalculatedInsideAnotherLeavesItsContextAlone) {
  TRV_ReductionBox box;
  // RND1*0 makes the inner formula use the random name without changing the weight, so any effect
  // on the outer draw shows up in the outer result.
  box.m_weightFormula.SetFormula("RND1*0+THIS.WEIGHT+X");
  AddNew(box, 0, 7);
  TRV_Item outerObject;
  CMapStringToString locals;
  locals.SetAt("X", "5");
  locals.SetAt("B", FormatReference(&box));
  ScriptedRandom random{1000, 2000, 3000};

  TRV_StatusObForm outer;
  // Traced: 1000 + 5 + 7 - 1000 - 5 = 7. If the box's formula saw X, its weight would be 12; if it
  // replaced RND1 with the next draw, the second RND1 would subtract 2000 and give -993.
  outer.SetFormula("RND1+X+B.WEIGHT-RND1-X");
  EXPECT_EQ(outer.CalculateFor(&outerObject, &locals, &random), 7)
      << "the box's own formula sees no X, and the outer RND1 and X keep their values";
  EXPECT_EQ(random.m_draws, 1u) << "RND1 was drawn once from the outer generator";
  EXPECT_EQ(theRandomArray[1], 1000);
  // The box's formula made its content the current object meanwhile, so this checks that the outer
  // one was put back.
  EXPECT_EQ(FormulaCurrentObject, &outerObject);
  EXPECT_EQ(theFormulaContext.m_locals, &locals) << "the outer calculation's context stays set";
  EXPECT_EQ(theFormulaContext.m_random, &random);
  // The context still points at this test's locals and generator. Both globals are cleared before
  // the next call so that the box's weight is calculated with no outer calculation around it.
  theFormulaContext = TRV_FormulaContext();
  FormulaCurrentObject = nullptr;

  EXPECT_EQ(box.GetWeight(), 7) << "alone, the box's formula runs at the top";
  EXPECT_EQ(FormulaCurrentObject, box.GetContent(0)) << "and leaves its context set";
}

TEST(NestedFormula, ADestroyedObjectIsNoLongerTheCurrentOne) {
  // Held on the heap so that the item can be destroyed in mid-test while it is still the current
  // object.
  auto item = std::make_unique<TRV_Item>();
  item->SetWeight(3);
  TRV_StatusObForm formula;
  formula.SetFormula("THIS.WEIGHT");
  EXPECT_EQ(formula.CalculateFor(item.get(), nullptr, nullptr), 3);
  ASSERT_EQ(FormulaCurrentObject, item.get());
  item.reset();
  EXPECT_EQ(FormulaCurrentObject, nullptr);
  // The same formula gave 3 while the item lived. Without a current object THIS no longer leads to
  // one, and the result is 0 instead of a read through a dangling pointer.
  EXPECT_EQ(formula.Calculate(nullptr, nullptr), 0) << "THIS is then an ordinary name";
}

}  // namespace
