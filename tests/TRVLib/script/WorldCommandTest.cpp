// Tests of the script commands that move the party, show messages, make characters, move
// creatures between the party and a stock, and close screens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptCommandBuild.h"
#include "ScriptCommandWorld.h"
#include "TRVLib/script/TRV_AddMemberFromStockEvent.h"
#include "TRVLib/results/TRV_AddStockCreResult.h"
#include "TRVLib/script/TRV_AddStockFromPartyEvent.h"
#include "TRVLib/screen/TRV_AppearObject.h"
#include "TRVLib/results/TRV_AttachMemberResult.h"
#include "TRVLib/script/TRV_ChangeConEvent.h"
#include "TRVLib/results/TRV_ChangeConResult.h"
#include "TRVLib/rules/TRV_Bag.h"
#include "TRVLib/script/TRV_DestroyStockCreEvent.h"
#include "TRVLib/results/TRV_DestroyStockCreResult.h"
#include "TRVLib/results/TRV_DetachMemberResult.h"
#include "TRVLib/rules/TRV_EquipmentOwnership.h"
#include "TRVLib/script/TRV_MoveEvent.h"
#include "TRVLib/results/TRV_MoveResult.h"
#include "TRVLib/script/TRV_ObjectViewEvent.h"
#include "TRVLib/script/TRV_PCMakingEvent.h"
#include "TRVLib/results/TRV_PCMakingResult.h"
#include "TRVLib/script/TRV_RemoveFrameEvent.h"
#include "TRVLib/results/TRV_RemoveFrameResult.h"
#include "TRVLib/results/TRV_RemoveStockCreResult.h"
#include "TRVLib/results/TRV_SetRefResult.h"
#include "TRVLib/script/TRV_StatusAddEvent.h"
#include "TRVLib/results/TRV_StatusAddResult.h"
#include "TRVLib/script/TRV_StockListEvent.h"
#include "TRVLib/results/TRV_ViewResult.h"
#include "TRVLib/script/TRV_WalkEvent.h"

namespace {

using Names = std::vector<std::string>;

// Commands built here borrow the fixture's stock and places. Running one appends results to
// m_results; most changes to the party and the stock happen only when those results are applied,
// and several tests depend on the gap between the two steps.
class WorldCommands : public ScriptCommandWorld {
 protected:
  // Fits any command that has m_name and m_service. A test that needs a different stock overwrites
  // m_service afterwards.
  template <class T>
  std::unique_ptr<T> StockCommand(const char* name, bool bWithStock = true) {
    auto command = std::make_unique<T>();
    command->m_name = name;
    if (bWithStock) command->m_service = &m_stock;
    return command;
  }
  // Uses formulas whose values are easy to tell apart: floor 2+1 gives 3, x gives 4, y gives -5,
  // and the heading 8 is expected as HeadingWest. A null place is allowed and is one of the cases.
  std::unique_ptr<TRV_MoveEvent> Move(TRV_PlaceObject* place) {
    auto move = std::make_unique<TRV_MoveEvent>();
    move->m_place = place;
    move->m_floor.SetFormula("2+1");
    move->m_x.SetFormula("4");
    move->m_y.SetFormula("-5");
    move->m_heading.SetFormula("8");
    return move;
  }
};

// Character making answers 0, with or without a service, and the other commands answer 1. The
// answer does not tell whether something was done: a join without a stock and a name that gives no
// creature also answer 1, but append nothing.
TEST_F(WorldCommands, EachCommandShowsItsTextAppendsItsResultsAndAnswers) {
  struct Row {
    const char* what;
    std::unique_ptr<TRV_Event> command;
    const char* text;
    Names results;
    int answer;
    std::function<void()> check;
  };
  // Commands with fields that the helpers do not set are built ahead of the table and moved into
  // it, so these pointers are empty afterwards.
  auto making = std::make_unique<TRV_PCMakingEvent>();
  making->m_service = &m_making;
  making->m_name = "newcomer";
  auto frames = std::make_unique<TRV_RemoveFrameEvent>();
  frames->m_nCount = 2;
  auto noFrames = std::make_unique<TRV_RemoveFrameEvent>();
  noFrames->m_nCount = 0;
  auto walk = std::make_unique<TRV_WalkEvent>();
  // Only the first step is set. The row thus also covers a walk with two empty formulas, which
  // still answers 1 and gives its result.
  walk->m_xStep.SetFormula("1");
  Row rows[] = {
      {"a move to a place", Move(&m_place), "移動イベント( Harbour", {"TRV_MoveResult"}, 1,
       [&] {
         // The result holds evaluated numbers, not formulas. The place itself is left out,
         // although the command had one.
         const TRV_Position& to = ResultAt<TRV_MoveResult>(0)->m_position;
         EXPECT_EQ(to.m_place, nullptr) << "a loaded place would go with the script";
         EXPECT_EQ(to.m_placeTag, 0);
         EXPECT_EQ(to.m_floor, 3);
         EXPECT_EQ(to.m_gridPos.GetX(), 4);
         EXPECT_EQ(to.m_gridPos.GetY(), -5);
         EXPECT_EQ(to.m_gridPos.GetHeading(), HeadingWest);
       }},
      {"a move without a place", Move(nullptr), "移動イベント( )", {"TRV_MoveResult"}, 1, nullptr},
      {"a walk", std::move(walk), "歩行イベント", {"TRV_MoveResult"}, 1, nullptr},
      {"character making", std::move(making), "PC作成( maker )", {"TRV_PCMakingResult"}, 0,
       [&] {
         auto* result = ResultAt<TRV_PCMakingResult>(0);
         EXPECT_EQ(result->m_service, &m_making);
         EXPECT_EQ(result->m_name, "newcomer");
         // The result points at the locals of the run and does not copy them, so those locals must
         // still exist when it is applied.
         EXPECT_EQ(result->m_locals, &m_locals);
       }},
      {"character making without a service", std::make_unique<TRV_PCMakingEvent>(), "PC作成(  )", {}, 0, nullptr},
      {"two frames closed", std::move(frames), "画面削除( 2枚 )", {"TRV_RemoveFrameResult"}, 1,
       [&] { EXPECT_EQ(ResultAt<TRV_RemoveFrameResult>(0)->m_nCount, 2); }},
      {"no frame closed", std::move(noFrames), "画面削除( 0枚 )", {}, 1, nullptr},
      {"a stocked creature joins", StockCommand<TRV_AddMemberFromStockEvent>("pup"), "パーティメンバ追加( pup )",
       {"TRV_AttachMemberResult", "TRV_RemoveStockCreResult"}, 1,
       [&] {
         // The order of the two results is fixed: the creature is attached to the party first and
         // removed from the stock second. Leaving the party works the same way round, with the
         // stock taking the creature before the member is detached.
         EXPECT_EQ(ResultAt<TRV_AttachMemberResult>(0)->m_creature, m_pup);
         EXPECT_EQ(ResultAt<TRV_AttachMemberResult>(0)->m_party, &party());
         EXPECT_EQ(ResultAt<TRV_RemoveStockCreResult>(1)->m_service, &m_stock);
         EXPECT_EQ(ResultAt<TRV_RemoveStockCreResult>(1)->m_creature, m_pup);
       }},
      {"a member goes to the stock", StockCommand<TRV_AddStockFromPartyEvent>("Hero"), "パーティメンバ削除( Hero )",
       {"TRV_AddStockCreResult", "TRV_DetachMemberResult"}, 1,
       [&] {
         // The command says Hero and other tests say hero, and both find the creature. The text
         // keeps the spelling that was typed.
         EXPECT_EQ(ResultAt<TRV_AddStockCreResult>(0)->m_creature, m_hero);
         EXPECT_EQ(ResultAt<TRV_AddStockCreResult>(0)->m_service, &m_stock);
         EXPECT_EQ(ResultAt<TRV_DetachMemberResult>(1)->m_creature, m_hero);
       }},
      {"a stocked creature destroyed", StockCommand<TRV_DestroyStockCreEvent>("cat"), "ストックPC消滅( cat )",
       {"TRV_DestroyStockCreResult"}, 1,
       [&] {
         // Running this command already clears the names of cat, without waiting for its result to
         // be applied. A row placed after this one could no longer find cat by name.
         EXPECT_EQ(ResultAt<TRV_DestroyStockCreResult>(0)->m_creature, m_cat);
         EXPECT_EQ(ResultAt<TRV_DestroyStockCreResult>(0)->m_service, &m_stock);
       }},
      {"a join without a stock", StockCommand<TRV_AddMemberFromStockEvent>("pup", false), "パーティメンバ追加( pup )",
       {}, 1, nullptr},
      {"a name that gives no creature", StockCommand<TRV_AddStockFromPartyEvent>("who"), "パーティメンバ削除( who )",
       {}, 1, nullptr},
      {"an object that is no creature", StockCommand<TRV_DestroyStockCreEvent>("party"), "ストックPC消滅( party )",
       {}, 1, nullptr},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.what);
    CString text = "old";
    row.command->GetText(text);
    EXPECT_EQ(text, row.text);
    EXPECT_EQ(Run(*row.command), row.answer);
    EXPECT_EQ(ResultClasses(), row.results);
    // The check reads results by index and uses them without a null test, so it runs only when the
    // classes are the expected ones.
    if (row.check && ResultClasses() == row.results) row.check();
    // The results are dropped without being applied. The counts after the loop depend on that, and
    // the next row needs index 0 for itself.
    m_results.DeleteAll();
  }
  EXPECT_EQ(m_stock.GetCreatureCount(), 2) << "commands change nothing until their results are applied";
  EXPECT_EQ(party().GetContentCount(), 1);
}

// A walk differs from a move: it changes the party's position while it runs, and its result then
// carries that position, place included.
TEST_F(WorldCommands, AWalkMovesThePartyAtOnceAndCarriesItsPlace) {
  TRV_Position& position = party().m_position;
  position.m_gridPos.Set(10, 20, HeadingSouth);
  position.m_place = &m_place;
  position.m_placeTag = 6;
  position.m_floor = 4;
  TRV_WalkEvent walk;
  // From 10, 20 the steps are 3 and -1-1, that is -2, so the party must stand at 13, 18.
  walk.m_xStep.SetFormula("3");
  walk.m_yStep.SetFormula("-1-1");
  // A division by zero stands in the third formula. The walk is still expected to answer 1 and to
  // leave the heading at south.
  walk.m_third.SetFormula("1/0");
  EXPECT_EQ(Run(walk), 1);
  EXPECT_EQ(position.m_gridPos.GetX(), 13);
  EXPECT_EQ(position.m_gridPos.GetY(), 18);
  EXPECT_EQ(position.m_gridPos.GetHeading(), HeadingSouth);
  ASSERT_EQ(ResultClasses(), Names{"TRV_MoveResult"});
  const TRV_Position& carried = ResultAt<TRV_MoveResult>(0)->m_position;
  // The place pointer, the tag and the floor pass into the result unchanged, while a move to a
  // place leaves the pointer null.
  EXPECT_EQ(carried.m_place, &m_place);
  EXPECT_EQ(carried.m_placeTag, 6);
  EXPECT_EQ(carried.m_floor, 4);

  // The largest 32-bit value plus a step of 1 must give the smallest, -2147483648, and not stop at
  // the limit.
  position.m_gridPos.Set(0x7FFFFFFF, 0, HeadingSouth);
  walk.m_xStep.SetFormula("1");
  walk.m_yStep.SetFormula("0");
  Run(walk);
  EXPECT_EQ(position.m_gridPos.GetX(), static_cast<int>(0x80000000u)) << "the sum wraps at 32 bits";
}

TEST_F(WorldCommands, DestroyingClearsTheCreaturesLocalsAndNamesAtOnce) {
  // A second local for the same creature, under a name unrelated to it. Clearing has to go by the
  // object referred to, not by the name the command used.
  m_locals.SetAt("ALSO", FormatReference(m_cat));
  theSpace.m_references.SetAt("FELIX", m_cat);
  theSpace.m_references.SetAt("BUDDY", m_pup);
  auto destroy = StockCommand<TRV_DestroyStockCreEvent>("cat");
  // Taken before the run, so that the check below can tell that pup's local was left alone.
  const CString pup = FormatReference(m_pup);
  EXPECT_EQ(Run(*destroy), 1);
  // A cleared local stays in the table with the text "#0", the reference to nothing.
  EXPECT_EQ(Local("CAT"), "#0");
  EXPECT_EQ(Local("ALSO"), "#0");
  EXPECT_EQ(Local("PUP"), pup);
  EXPECT_EQ(theSpace.m_references.Lookup("FELIX"), nullptr);
  EXPECT_EQ(theSpace.m_references.Lookup("BUDDY"), m_pup);

  // A later command of the same run finds the creature by none of its names, so nothing
  // applied after the destruction touches it.
  auto join = StockCommand<TRV_AddMemberFromStockEvent>("felix");
  // The name felix no longer leads anywhere, so the join answers 1 as usual but adds no result.
  // The destruction remains the only entry.
  EXPECT_EQ(Run(*join), 1);
  ASSERT_EQ(ResultClasses(), Names{"TRV_DestroyStockCreResult"});
  ApplyResults();
  // Only now is cat gone: the stock falls from two to one, and the party still has just the hero.
  EXPECT_EQ(m_stock.GetCreatureCount(), 1);
  EXPECT_EQ(party().GetContentCount(), 1);
}

TEST_F(WorldCommands, DestroyingForgetsTheNamesOfWhatGoesWithTheCreature) {
  // pup carries a satchel holding a pouch with a gem, and wears a collar that only its slot
  // keeps; cat stays.  All but cat die with pup.
  auto* satchel = new TRV_Container;
  // SetInventory hands back the inventory it replaces, and the caller has to delete it.
  delete m_pup->SetInventory(satchel);
  auto* pouch = new TRV_Bag;
  auto* gem = new TRV_Item;
  satchel->AddContent(pouch);
  pouch->AddContent(gem);
  auto* collar = new TRV_Item;
  TRV_PutOwnedEquipment(*m_pup, collar, "NECK");
  // The names cover each way of belonging to pup: the satchel it carries, a gem two containers
  // deep, and a collar that it only wears. KEEP points at cat and shows that other names survive.
  theSpace.m_references.SetAt("SATCHEL", satchel);
  theSpace.m_references.SetAt("GEM", gem);
  theSpace.m_references.SetAt("COLLAR", collar);
  theSpace.m_references.SetAt("KEEP", m_cat);
  m_locals.SetAt("LOOT", FormatReference(gem));
  // An earlier command of the run left a reference to the pouch waiting to be set.
  auto* prize = new TRV_SetRefResult;
  prize->m_name = "PRIZE";
  prize->m_object = pouch;
  m_results.Add(prize);

  auto destroy = StockCommand<TRV_DestroyStockCreEvent>("pup");
  EXPECT_EQ(Run(*destroy), 1);
  for (const char* name : {"SATCHEL", "GEM", "COLLAR"}) EXPECT_EQ(theSpace.m_references.Lookup(name), nullptr) << name;
  EXPECT_EQ(Local("LOOT"), "#0");
  EXPECT_EQ(theSpace.m_references.Lookup("KEEP"), m_cat);
  TRV_ObjectViewEvent look;  // a later command asks for the gem and finds nothing
  look.m_name = "gem";
  look.m_view = &m_object;
  EXPECT_EQ(Run(look), 0);
  // The view command found nothing and added nothing, so just the waiting reference and the
  // destruction are left, in the order they were added.
  ASSERT_EQ(ResultClasses(), (Names{"TRV_SetRefResult", "TRV_DestroyStockCreResult"}));
  ApplyResults();
  // Starts with a pointer that is not null, so a null afterwards can only come from the lookup.
  CObject* left = m_cat;
  // The lookup of the base class is named on purpose: it tells whether the key exists. The plain
  // one returns only a pointer, and a null could then also mean that the key is missing.
  EXPECT_TRUE(theSpace.m_references.CMapStringToOb::Lookup("PRIZE", left));
  EXPECT_EQ(left, nullptr) << "set before the destruction, cleared by it";
}

// The creatures go back and forth between two kinds of owner. At each moment exactly one of them
// may delete a creature, and the flag on the member says whether it is the party's turn.
TEST_F(WorldCommands, CreaturesMovedBetweenStockAndPartyAreDeletedOnce) {
  // Each round trip is run and applied; the sanitiser build sees a leak or a second delete.
  auto join = StockCommand<TRV_AddMemberFromStockEvent>("pup");
  auto leave = StockCommand<TRV_AddStockFromPartyEvent>("pup");
  auto heroLeaves = StockCommand<TRV_AddStockFromPartyEvent>("hero");
  Run(*join);
  ApplyResults();
  // The party has the hero and pup, and the stock has only cat. The new member stands behind the
  // hero, at index 1.
  ASSERT_EQ(party().GetContentCount(), 2);
  EXPECT_EQ(m_stock.GetCreatureCount(), 1);
  auto* joined = static_cast<TRV_PartyMember*>(party().m_members[1]);
  EXPECT_EQ(joined->m_creature, m_pup);
  EXPECT_TRUE(joined->m_ownsCreature) << "the member took the creature over from the stock";

  // Both commands run before either is applied. The results keep that order, so the stock ends up
  // with cat, the hero and pup, and pup is at index 2.
  Run(*heroLeaves);
  Run(*leave);
  ApplyResults();
  EXPECT_EQ(party().GetContentCount(), 0);
  ASSERT_EQ(m_stock.GetCreatureCount(), 3);
  EXPECT_EQ(m_stock.m_creatures[2], m_pup);

  // The same command objects are used again. The party is empty by now, so pup becomes member 0,
  // and the flag must be set anew after its stay in the stock.
  Run(*join);
  ApplyResults();
  ASSERT_EQ(party().GetContentCount(), 1);
  EXPECT_TRUE(static_cast<TRV_PartyMember*>(party().m_members[0])->m_ownsCreature);
  party().DeleteMembers();  // deletes pup; the stock deletes hero and cat
  EXPECT_EQ(m_stock.GetCreatureCount(), 2);
}

TEST_F(WorldCommands, ACreatureKeptByOneStockGetsNoSecondOwnerAndNoMemberOutlivesIt) {
  // A second stock asked to take a creature of the first refuses it; the sanitiser build
  // sees a second delete otherwise.
  TRV_StockCreService pound;
  // The helper sets the fixture's stock, which the next line replaces with the pound. Cat itself
  // still belongs to the fixture's stock.
  auto keep = StockCommand<TRV_AddStockFromPartyEvent>("cat");
  keep->m_service = &pound;
  auto join = StockCommand<TRV_AddMemberFromStockEvent>("pup");
  join->m_service = &pound;  // pup is in the kennel, not in the pound
  Run(*keep);
  Run(*join);
  // Both runs name a stock that does not hold the creature. The pound refuses cat, while pup does
  // become a member, though the party does not own it.
  ApplyResults();
  EXPECT_EQ(pound.GetCreatureCount(), 0);
  ASSERT_EQ(party().GetContentCount(), 2);
  auto* joined = static_cast<TRV_PartyMember*>(party().m_members[1]);
  EXPECT_EQ(joined->m_creature, m_pup);
  EXPECT_FALSE(joined->m_ownsCreature) << "the kennel still keeps pup";

  // The kennel destroys pup: the member made for it goes too, the hero stays in front.
  auto destroy = StockCommand<TRV_DestroyStockCreEvent>("pup");
  // The member only borrowed pup, so once the stock deletes the creature it would point at freed
  // memory. The party must drop from two members to one when the destruction is applied.
  Run(*destroy);
  ApplyResults();
  ASSERT_EQ(party().GetContentCount(), 1);
  EXPECT_EQ(static_cast<TRV_PartyMember*>(party().m_members[0])->m_creature, m_hero);
  EXPECT_EQ(m_stock.GetCreatureCount(), 1);
}

// Unlike locals and references, SELECTED still leads to the creature after the destroying command
// has run. It is cleared only when the destruction is applied, so results already waiting behind
// it must be made harmless at that moment.
TEST_F(WorldCommands, CommandsNamingThePickedCreatureAfterItsDestructionLeaveItAlone) {
  // The stock list is shown and a creature picked, which sets SELECTED; a script destroys
  // the picked creature and, in the same run, names it again through SELECTED.  That
  // command still finds it, but its results are applied after the destruction: the
  // sanitiser build sees them use freed memory otherwise.
  TRV_Status sleep;
  sleep.SetName("SLEEP");
  theSpace.m_statusDefinitions.SetAt("SLEEP", &sleep);
  // Each row gives a second command and the results expected from both. The destruction comes
  // first in each list, so the checks of single results look at index 1, where the object pointer
  // must have been set to null.
  const struct {
    const char* what;
    std::function<TRV_Event*()> make;
    Names results;
    std::function<void()> check;
  } rows[] = {
      {"ChangeCon", [] { return FormulaCommand<TRV_ChangeConEvent>("HP", "5", "SELECTED"); },
       {"TRV_DestroyStockCreResult", "TRV_ChangeConResult"},
       [&] { EXPECT_EQ(ResultAt<TRV_ChangeConResult>(1)->m_object, nullptr); }},
      {"StatusAdd", [] { return NamesCommand<TRV_StatusAddEvent>("SLEEP", "SELECTED"); },
       {"TRV_DestroyStockCreResult", "TRV_StatusAddResult"},
       [&] { EXPECT_EQ(ResultAt<TRV_StatusAddResult>(1)->m_object, nullptr); }},
      {"AddMemberFromStock", [&] { return StockCommand<TRV_AddMemberFromStockEvent>("SELECTED").release(); },
       {"TRV_DestroyStockCreResult", "TRV_AttachMemberResult", "TRV_RemoveStockCreResult"},
       [&] { EXPECT_EQ(party().GetContentCount(), 1) << "the hero alone"; }},
      {"AddStockFromParty", [&] { return StockCommand<TRV_AddStockFromPartyEvent>("SELECTED").release(); },
       {"TRV_DestroyStockCreResult", "TRV_AddStockCreResult", "TRV_DetachMemberResult"},
       [&] { EXPECT_EQ(m_stock.GetCreatureCount(), 2) << "pup and cat"; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // Every pass needs a fresh creature, because the destruction deletes it. After AddCreature the
    // stock owns it, so the test does not delete it.
    auto* picked = new TRV_BattleCreature;
    m_stock.AddCreature(picked);
    TRV_StockListView picker;
    auto* line = new TRV_AppearObject;
    // The area contains the point 5, 5 that is picked further down.
    line->m_rect = RECT{0, 0, 10, 10};
    line->m_pickCode = 1;
    // The index of the creature just added: with pup and cat in front there are three, so the
    // value is 2.
    line->m_pickValue = m_stock.GetCreatureCount() - 1;
    picker.AddElement(line);
    TRV_StockListEvent list;
    list.m_view = &picker;
    list.m_service = &m_stock;
    list.m_formula.SetFormula("1");
    Run(list);
    ASSERT_EQ(ResultClasses(), Names{"TRV_ViewResult"});
    picker.Show(ResultAt<TRV_ViewResult>(0)->m_param);  // as the frame work shows it
    // Clears away the view result, so that the destruction becomes the first entry of the list.
    m_results.DeleteAll();
    TRV_PickRecord record;
    ASSERT_EQ(picker.Pick(5, 5, &record, 1), 1);
    CString selected;
    ASSERT_TRUE(theSpace.m_systemVariables.Lookup("SELECTED", selected));
    // Makes sure the pick really set SELECTED to this creature. Otherwise the second command would
    // find nothing, and the test would pass without testing anything.
    ASSERT_EQ(selected, FormatReference(picked));

    auto destroy = StockCommand<TRV_DestroyStockCreEvent>("SELECTED");
    std::unique_ptr<TRV_Event> later(row.make());
    // Both commands run before anything is applied. With an apply in between, SELECTED would
    // already be cleared and the dangerous order would never arise.
    Run(*destroy);
    Run(*later);
    ASSERT_EQ(ResultClasses(), row.results);
    // Applies the results in order and leaves them in the list, because the row's check still
    // reads them. Each gets the whole list, which lets the destruction reach the ones behind it.
    // The size is read again on every pass.
    for (INT_PTR i = 0; i < m_results.GetSize(); ++i) static_cast<TRV_Result*>(m_results[i])->Apply(&m_results);
    row.check();
    m_results.DeleteAll();
    // The variable must still exist after the destruction; what changes is its value.
    ASSERT_TRUE(theSpace.m_systemVariables.Lookup("SELECTED", selected));
    EXPECT_EQ(selected, "#0") << "the pick names nothing now";
    EXPECT_EQ(m_stock.GetCreatureCount(), 2) << "pup and cat stay";
    picker.Hide(&m_stock);
  }
  // Both tables belong to the space and not to this test, so entries left behind could reach a
  // later one. SLEEP would also point at a status that no longer exists.
  theSpace.m_systemVariables.RemoveKey("SELECTED");
  theSpace.m_statusDefinitions.RemoveKey("SLEEP");
}

}  // namespace
