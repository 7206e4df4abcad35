// Writes the seed corpus of the event-point fuzz target: usage event_point_fuzz_seeds <corpus>.
#include <cstdio>
#include <string>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "tests/TRVLib/script/ScriptCommandBuild.h"
#include "tests/fuzz/SeedFile.h"
#include "TRVLib/script/TRV_AddMemberFromStockEvent.h"
#include "TRVLib/script/TRV_AddStockFromPartyEvent.h"
#include "TRVLib/script/TRV_ChangeConEvent.h"
#include "TRVLib/script/TRV_ChangeParamEvent.h"
#include "TRVLib/script/TRV_DestroyStockCreEvent.h"
#include "TRVLib/script/TRV_ElseEvent.h"
#include "TRVLib/script/TRV_ElseIfEvent.h"
#include "TRVLib/script/TRV_EndEvent.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/script/TRV_ExitEvent.h"
#include "TRVLib/script/TRV_IfEvent.h"
#include "TRVLib/script/TRV_InitRefEvent.h"
#include "TRVLib/script/TRV_ItemListEvent.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/script/TRV_ListViewEvent.h"
#include "TRVLib/script/TRV_MemberListEvent.h"
#include "TRVLib/script/TRV_MessageEvent.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/script/TRV_MoveEvent.h"
#include "TRVLib/frame/TRV_WindowView.h"
#include "TRVLib/script/TRV_ObjectViewEvent.h"
#include "TRVLib/script/TRV_PCMakingEvent.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/script/TRV_RemoveFrameEvent.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/script/TRV_SetCharRefEvent.h"
#include "TRVLib/script/TRV_SetHarRefEvent.h"
#include "TRVLib/script/TRV_SetItemRefEvent.h"
#include "TRVLib/script/TRV_SetValueEvent.h"
#include "TRVLib/script/TRV_StatusAddEvent.h"
#include "TRVLib/script/TRV_StatusChgPowEvent.h"
#include "TRVLib/script/TRV_StatusDelEvent.h"
#include "TRVLib/script/TRV_StockListEvent.h"
#include "TRVLib/script/TRV_WalkEvent.h"

namespace {

// Stores the point as a single object, the form in which the fuzz target reads it back. The
// archive is closed before the memory file is written out, since bytes still in its buffer would
// be missing from the seed.
void Write(const std::string& path, const TRV_EventPoint& point) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&point);
    ar.Close();
  }
  WriteSeedFile(path, file);
}

}  // namespace

// Builds four event points and writes one seed for each. Commands are made with new and handed to
// their point, while the places, views and services they refer to are locals that must live until
// the point is written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];

  TRV_EventPoint blocks;
  blocks.SetName("blocks");
  // Nested blocks: the first End closes the inner If on the party, so the ElseIf and the Else
  // belong to the outer If, which the last End closes. The formulas also cover a remainder, a
  // comparison and a member of THIS.
  blocks.AddEvent(FormulaCommand<TRV_SetValueEvent>("N", "RND % 4"));
  blocks.AddEvent(FormulaCommand<TRV_IfEvent>("", "n == 1"));
  blocks.AddEvent(FormulaCommand<TRV_IfEvent>("party", "THIS.COUNT > 0"));
  blocks.AddEvent(new TRV_ExitEvent);
  blocks.AddEvent(new TRV_EndEvent);
  blocks.AddEvent(FormulaCommand<TRV_ElseIfEvent>("", "n == 2"));
  blocks.AddEvent(FormulaCommand<TRV_InitRefEvent>("who", ""));
  blocks.AddEvent(new TRV_ElseEvent);
  blocks.AddEvent(FormulaCommand<TRV_SetValueEvent>("m", "n * 3 - 1", "who"));
  blocks.AddEvent(new TRV_EndEvent);
  Write(dir + "/blocks", blocks);

  TRV_EventPoint rules;
  rules.SetName("rules");
  // Gives the point a generator of its own with a fixed seed, so that the file holds this object
  // too.
  auto* random = new TRV_Random;
  random->SetSeed(12345);
  rules.SetRandom(random);
  // Kept in a variable because the third name is not among the builder's arguments here and is set
  // on the command itself.
  auto* itemRef = FormulaCommand<TRV_SetItemRefEvent>("item", "THIS.WEIGHT > 2", "box");
  itemRef->m_thirdName = "owner";
  rules.AddEvent(itemRef);
  rules.AddEvent(FormulaCommand<TRV_SetHarRefEvent>("worn", "1", "slot"));
  rules.AddEvent(FormulaCommand<TRV_SetCharRefEvent>("best", "STR > 5"));
  rules.AddEvent(NamesCommand<TRV_StatusAddEvent>("SLEEP", "party"));
  // A name in Japanese beside the plain ASCII one above, so the seed has multi-byte text for the
  // fuzzer to vary.
  rules.AddEvent(NamesCommand<TRV_StatusDelEvent>("毒", "party"));
  rules.AddEvent(FormulaCommand<TRV_StatusChgPowEvent>("POISON", "STR+1", "party"));
  rules.AddEvent(FormulaCommand<TRV_ChangeParamEvent>("STR", "4+3", "party"));
  rules.AddEvent(FormulaCommand<TRV_ChangeConEvent>("HP", "RND0 % 7", "party"));
  rules.AddEvent(FormulaCommand<TRV_SetValueEvent>("GOLD", "STR*2", "party"));
  Write(dir + "/rules", rules);

  // Commands that refer to a place, views and services, which the archive carries along.
  TRV_PlaceObject place;
  place.SetName("Harbour");
  TRV_MessageView message;
  message.SetName("msg");
  message.m_nLineMode = 1;
  TRV_MemberListView list;
  list.SetName("picker");
  TRV_StockCreService kennel;
  kennel.SetName("kennel");
  TRV_PCMakingService maker;
  maker.SetName("maker");
  // The kennel is reached through this service and again directly from the join command below. An
  // archive stores such an object once and refers back to it the second time, so the seed contains
  // a back reference.
  maker.m_pStock = &kennel;
  TRV_EventPoint world;
  world.SetName("world");
  auto* move = new TRV_MoveEvent;
  move->m_place = &place;
  move->m_floor.SetFormula("1");
  move->m_x.SetFormula("2");
  world.AddEvent(move);
  auto* walk = new TRV_WalkEvent;
  walk->m_xStep.SetFormula("1");
  // A negative step, so that a formula opening with a minus sign is in the corpus.
  walk->m_yStep.SetFormula("-1");
  world.AddEvent(walk);
  auto* say = new TRV_MessageEvent;
  say->m_view = &message;
  // The text spans two lines, which puts a line feed between the multi-byte characters.
  say->m_text = "ようこそ\n港町へ";
  world.AddEvent(say);
  auto* members = new TRV_MemberListEvent;
  members->m_view = &list;
  world.AddEvent(members);
  auto* making = new TRV_PCMakingEvent;
  making->m_service = &maker;
  making->m_name = "新人";
  world.AddEvent(making);
  auto* join = new TRV_AddMemberFromStockEvent;
  join->m_service = &kennel;
  join->m_name = "pup";
  world.AddEvent(join);
  auto* frames = new TRV_RemoveFrameEvent;
  frames->m_nCount = 2;
  world.AddEvent(frames);
  // Every Write opens a new archive, so the list and the kennel, used again in the next point, are
  // stored there in full and neither seed depends on the other.
  Write(dir + "/world", world);

  // The list, object-view and stock commands, sharing one view and one stock between them.
  TRV_ItemListView items;
  items.SetName("items");
  TRV_ObjectView sheet;
  sheet.SetName("sheet");
  TRV_EventPoint lists;
  lists.SetName("lists");
  // This command and the stock list below share one view, and three commands share the kennel. The
  // later uses become back references, and the loader has to resolve them to the same object.
  auto* pick = FormulaCommand<TRV_ListViewEvent>("party", "THIS.COUNT");
  pick->m_view = &list;
  lists.AddEvent(pick);
  auto* bag = FormulaCommand<TRV_ItemListEvent>("who", "");
  bag->m_view = &items;
  lists.AddEvent(bag);
  auto* stock = new TRV_StockListEvent;
  stock->m_view = &list;
  stock->m_service = &kennel;
  lists.AddEvent(stock);
  auto* one = new TRV_ObjectViewEvent;
  one->m_view = &sheet;
  one->m_name = "who";
  lists.AddEvent(one);
  auto* leave = new TRV_AddStockFromPartyEvent;
  leave->m_service = &kennel;
  leave->m_name = "who";
  lists.AddEvent(leave);
  auto* gone = new TRV_DestroyStockCreEvent;
  // Works on the same stock that the command before it adds to, so running the loaded point goes
  // through both directions of change.
  gone->m_service = &kennel;
  gone->m_name = "pup";
  lists.AddEvent(gone);
  Write(dir + "/lists", lists);
  return 0;
}
