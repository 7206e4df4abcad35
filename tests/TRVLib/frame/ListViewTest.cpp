// List views: filtered listing of an object's contents, one row per element drawn and picked
// by its pick value, the SELECTED variable, and the stock and item kinds.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ViewTestSupport.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/rules/TRV_Item.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/world/TRV_Space.h"
#include "TRVLib/formula/TRV_StatusObForm.h"

namespace {

// Each content gets a red of its own, 10 * (index + 1), so a single pixel tells which object was
// drawn: 40 is index 3.
constexpr COLORREF kRowColours[] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0),
                                    RGB(50, 0, 0)};
// The rows' own swatch colour. It must not appear on the buffer, because a row draws the listed
// object in its place.
constexpr COLORREF kUnlisted = RGB(0, 0, 250);

// A holder of five contents, of which the second and the fourth hold something themselves,
// which is what the filter "THIS.COUNT" accepts.
class ListViewTest : public ::testing::Test {
 protected:
  // Contents 1 and 3 each hold the pebble, so THIS.COUNT is 1 for them and they pass the filter;
  // the other three count 0 and fail. The holder lists plain pointers, while the fixture's vector
  // owns the shelves.
  void SetUp() override {
    for (int i = 0; i < 5; ++i) {
      m_contents.push_back(std::make_unique<Shelf>("", kRowColours[i]));
      m_holder.m_contents.push_back(m_contents.back().get());
    }
    m_contents[1]->m_contents = {&m_pebble};
    m_contents[3]->m_contents = {&m_pebble};
    m_filter.SetFormula("THIS.COUNT");
  }
  // The current formula object and the system variables are global. Leaving them set would hand
  // the next test a pointer into this fixture or a SELECTED value it did not make.
  void TearDown() override {
    FormulaCurrentObject = nullptr;
    theSpace.m_systemVariables.RemoveKey("SELECTED");
  }

  // Rows of 4 pixels' height, one per pick value, each picking with code 3.
  void AddRows(TRV_ListView& view, std::vector<int> pickValues, int pickCode = 3) {
    int top = 0;
    for (int value : pickValues) {
      auto* row = new SwatchAppear(RECT{0, top, 8, top + 4}, kUnlisted);
      row->m_pickValue = value;
      row->m_pickCode = pickCode;
      view.AddElement(row);
      top += 4;
    }
  }
  // The text "(none)" stands for a variable that is not set, which an empty value could not be
  // told from.
  CString Selected() {
    CString value;
    return theSpace.m_systemVariables.Lookup("SELECTED", value) ? value : CString("(none)");
  }

  Shelf m_holder{"holder"};
  Shelf m_pebble{"pebble"};
  std::vector<std::unique_ptr<Shelf>> m_contents;
  TRV_StatusObForm m_filter;
};

TEST_F(ListViewTest, ListsTheContentsTheFilterAcceptsInOrder) {
  TRV_ListView view;
  view.m_pFilter = &m_filter;
  // A leftover scroll position, which Show must set back to 0 along with building the new list.
  view.m_nFirstRow = 7;
  view.Show(&m_holder);
  ASSERT_EQ(view.GetListedCount(), 2);
  EXPECT_EQ(view.GetListed(0), m_contents[1].get());
  EXPECT_EQ(view.GetListed(1), m_contents[3].get());
  // Index 2 equals the count; asking past the end gives null rather than failing.
  EXPECT_EQ(view.GetListed(2), nullptr);
  EXPECT_EQ(view.m_nFirstRow, 0);
  view.Hide(nullptr);
  EXPECT_EQ(view.GetListedCount(), 0) << "the list exists only while shown";

  TRV_ListView unfiltered;
  unfiltered.Show(&m_holder);
  EXPECT_EQ(unfiltered.GetListedCount(), 5) << "without a filter every content is listed";
  TRV_Object plain;
  // Shown again without a Hide in between: the new list replaces the five entries instead of
  // adding to them.
  unfiltered.Show(&plain);
  EXPECT_EQ(unfiltered.GetListedCount(), 0) << "an object without the protocol holds nothing";
  unfiltered.Show(nullptr);
  EXPECT_EQ(unfiltered.GetListedCount(), 0);
}

TEST_F(ListViewTest, EachRowDrawsTheListedObjectOfItsPickValue) {
  TRV_ListView view;
  view.m_pFilter = &m_filter;
  // The order differs from the list's on purpose, and the last two values fall off either end of
  // the two listed objects. Both of those rows must stay blank.
  AddRows(view, {1, 0, 2, -1});
  view.Show(&m_holder);
  BackBuffer buffer(8, 16);
  view.Draw(buffer.DC(), 0);
  // Samples are taken at y = 1, 5, 9 and 13, one inside each row of 4 pixels.
  EXPECT_EQ(buffer.At(3, 1), kRowColours[3]) << "pick value 1: the fourth content";
  EXPECT_EQ(buffer.At(3, 5), kRowColours[1]) << "pick value 0: the second content";
  EXPECT_EQ(buffer.At(3, 9), RGB(0, 0, 0)) << "pick value 2 lies off the list: nothing drawn";
  EXPECT_EQ(buffer.At(3, 13), RGB(0, 0, 0));
  EXPECT_EQ(buffer.Count(kUnlisted), 0);
}

TEST_F(ListViewTest, ShowingForAnotherObjectScrollsTheRowsToItsContents) {
  TRV_ListView view;
  AddRows(view, {0, 1});
  Shelf second("second");
  Shelf last("last", RGB(90, 90, 0));
  // The second holder shares one shelf with the first but lists it at index 0 instead of 4, so a
  // row that kept its old object would draw the wrong colour.
  second.m_contents = {m_contents[4].get(), &last};
  view.Show(&m_holder);
  BackBuffer buffer(8, 8);
  view.Draw(buffer.DC(), 0);
  EXPECT_EQ(buffer.At(1, 1), kRowColours[0]);
  EXPECT_EQ(buffer.At(1, 5), kRowColours[1]);
  view.Hide(nullptr);
  view.Show(&second);
  // Draws over the same buffer. The rows themselves are unchanged; only the list behind their pick
  // values 0 and 1 is new.
  view.Draw(buffer.DC(), 0);
  EXPECT_EQ(buffer.At(1, 1), kRowColours[4]);
  EXPECT_EQ(buffer.At(1, 5), RGB(90, 90, 0));
}

TEST_F(ListViewTest, PickHandsOutTheRowsObjectAndSetsSelected) {
  TRV_ListView view;
  view.m_pFilter = &m_filter;
  AddRows(view, {1, 2});
  view.Show(&m_holder);
  // With pick values 1 and 2 over two listed objects, y = 1 hits the first row and gives content
  // 3. At y = 5 the second row is hit, but value 2 is past the end: the pick still answers 1, with
  // a null object. At y = 9 both rows, 8 pixels in all, are missed.
  const struct {
    int y;
    INT_PTR enable;
    int answer;
    const CObject* param;
    CString selected;
  } rows[] = {
      {1, 1, 1, m_contents[3].get(), FormatReference(m_contents[3].get())},
      {5, 1, 1, nullptr, "#0"},  // off the list: null object, selected "#0"
      {1, 0, 0, nullptr, "(none)"},  // picking disabled
      {9, 1, 0, nullptr, "(none)"},  // below every row
  };
  for (const auto& row : rows) {
    // SELECTED outlives a pick, so without this the rows that expect "(none)" would see the value
    // of an earlier row.
    theSpace.m_systemVariables.RemoveKey("SELECTED");
    TRV_PickRecord record;
    EXPECT_EQ(view.Pick(1, row.y, &record, row.enable), row.answer) << row.y << " " << row.enable;
    EXPECT_EQ(reinterpret_cast<CObject*>(record.m_param), row.param) << row.y;
    EXPECT_EQ(Selected(), row.selected) << row.y << " " << row.enable;
  }
}

TEST_F(ListViewTest, ARowWithoutPickCodeFillsNothingAndLeavesSelected) {
  TRV_ListView view;
  AddRows(view, {0}, 0);
  view.Show(&m_holder);
  // A value set beforehand tells "left alone" from "cleared" and from "set to another object".
  theSpace.m_systemVariables.SetAt("SELECTED", "#12");
  TRV_PickRecord record;
  EXPECT_EQ(view.Pick(1, 1, &record, 1), 0);
  EXPECT_FALSE(record.IsFilled());
  EXPECT_EQ(Selected(), CString("#12"));
}

TEST_F(ListViewTest, MemberAndProductListsListTheirObjectsContents) {
  TRV_MemberListView members;
  TRV_ProductListView products;
  members.m_pFilter = products.m_pFilter = &m_filter;
  members.Show(&m_holder);
  products.Show(&m_holder);
  EXPECT_EQ(members.GetListedCount(), 2);
  EXPECT_EQ(products.GetListedCount(), 2);
}

TEST_F(ListViewTest, ItemListListsTheItemsOfAContainerOrACreatureAndNothingElse) {
  TRV_Container bag;
  std::vector<TRV_Item*> items;
  for (int weight = 1; weight <= 3; ++weight) {
    items.push_back(new TRV_Item);
    items.back()->SetWeight(weight);
    // A negative answer would mean the container refused the item, and the counts below would then
    // be wrong for another reason.
    ASSERT_GE(bag.AddContent(items.back()), 0);
  }
  TRV_StatusObForm heavy;
  // Of the weights 1, 2 and 3 only 2 and 3 pass, which are items 1 and 2.
  heavy.SetFormula("THIS.WEIGHT > 1");
  TRV_ItemListView view;
  view.m_pFilter = &heavy;
  std::vector<SwatchCall> log;
  // The element records the object it is shown with, which reveals what the list treats as its
  // subject, apart from what it lists.
  view.AddElement(new SwatchAppear(RECT{0, 0, 4, 4}, kUnlisted, &log));
  EXPECT_EQ(view.Show(&bag), 1);
  ASSERT_EQ(view.GetListedCount(), 2);
  EXPECT_EQ(view.GetListed(0), items[1]);
  EXPECT_EQ(view.GetListed(1), items[2]);

  view.Hide(nullptr);
  log.clear();
  TRV_Creature carrier;
  auto* inventory = new TRV_Container;
  // This item keeps its default weight and must fail the filter, so exactly the sack of weight 5
  // is left.
  inventory->AddContent(new TRV_Item);
  auto* sack = new TRV_Item;
  sack->SetWeight(5);
  inventory->AddContent(sack);
  EXPECT_EQ(carrier.SetInventory(inventory), nullptr);
  view.Show(&carrier);
  ASSERT_EQ(view.GetListedCount(), 1) << "a creature stands for its inventory";
  EXPECT_EQ(view.GetListed(0), sack);
  // The element is shown for the inventory, not for the creature that was passed in.
  EXPECT_EQ(log, (std::vector<SwatchCall>{{"show", inventory}}));

  TRV_Item plain;
  TRV_Creature emptyHanded;
  // None of these leads to a container, so the list is empty and the elements get null instead of
  // the object passed in.
  const struct {
    const char* what;
    CObject* object;
  } others[] = {{"a plain item", &plain},
                {"a holder that is no container", &m_holder},
                {"a creature without an inventory", &emptyHanded}};
  for (const auto& other : others) {
    view.Hide(nullptr);
    log.clear();
    view.Show(other.object);
    EXPECT_EQ(view.GetListedCount(), 0) << other.what;
    EXPECT_EQ(log, (std::vector<SwatchCall>{{"show", nullptr}}))
        << other.what << ": the elements are shown for what the list stands for";
  }
}

TEST_F(ListViewTest, StockListListsTheAcceptedCreaturesAndKeepsTheFirstRow) {
  TRV_StockCreService stock;
  stock.SetName("stock");
  std::vector<CreatureShelf*> creatures;
  for (int i = 0; i < 3; ++i) {
    creatures.push_back(new CreatureShelf("", kRowColours[i]));
    stock.AddCreature(creatures.back());
  }
  // Only the first and the third creature hold something, so only they pass THIS.COUNT.
  creatures[0]->m_contents = {&m_pebble};
  creatures[2]->m_contents = {&m_pebble};
  TRV_StockListView view;
  view.m_pFilter = &m_filter;
  // Unlike the plain list view, which goes back to 0 on Show, this kind must keep the position it
  // had.
  view.m_nFirstRow = 4;
  std::vector<SwatchCall> log;
  view.AddElement(new SwatchAppear(RECT{0, 0, 4, 4}, kUnlisted, &log));
  view.Show(&stock);
  ASSERT_EQ(view.GetListedCount(), 2);
  EXPECT_EQ(view.GetListed(0), creatures[0]);
  EXPECT_EQ(view.GetListed(1), creatures[2]);
  EXPECT_EQ(view.m_nFirstRow, 4);
  // The elements receive the stock itself here, not one of its creatures.
  EXPECT_EQ(log, (std::vector<SwatchCall>{{"show", &stock}}));
  view.Show(&m_holder);
  EXPECT_EQ(view.GetListedCount(), 0) << "anything but a stock lists nothing";
}

}  // namespace
