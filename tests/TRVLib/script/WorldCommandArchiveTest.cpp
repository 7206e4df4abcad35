// Archive form of the script commands that move the party, make characters, move creatures
// and close screens: bytes derived by hand, round trips, shared reference fields, cut files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "CommandArchiveSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_AddMemberFromStockEvent.h"
#include "TRVLib/script/TRV_AddStockFromPartyEvent.h"
#include "TRVLib/script/TRV_DestroyStockCreEvent.h"
#include "TRVLib/script/TRV_EventPoint.h"
#include "TRVLib/script/TRV_MoveEvent.h"
#include "TRVLib/script/TRV_PCMakingEvent.h"
#include "TRVLib/script/TRV_RemoveFrameEvent.h"
#include "TRVLib/script/TRV_WalkEvent.h"

namespace {

using Bytes = std::vector<BYTE>;

// Checks the order of fields against bytes built by hand, which a round trip cannot do: reader and
// writer could agree on a wrong order.
TEST(WorldCommandArchive, BytesFollowTheFieldOrder) {
  TRV_RemoveFrameEvent frames;
  frames.m_nCount = 2;
  EXPECT_EQ(WrittenObjectBytes(&frames), Bytes(ArchiveBytes().NewClass("TRV_RemoveFrameEvent").Int(2)));

  // These commands write the service before the name. The service goes in whole at that point,
  // with its own name and a count of its creatures, here zero, and only then comes the command's
  // name.
  TRV_StockCreService kennel;
  kennel.SetName("kennel");
  TRV_AddMemberFromStockEvent join;
  join.m_service = &kennel;
  join.m_name = "pup";
  EXPECT_EQ(WrittenObjectBytes(&join), Bytes(ArchiveBytes()
                                                 .NewClass("TRV_AddMemberFromStockEvent")
                                                 .NewClass("TRV_StockCreService")
                                                 .Text("kennel")
                                                 .Count(0)
                                                 .Text("pup")));

  // The last four texts are the command's formulas: the floor "1", two that were left unset, and
  // the heading "RND0". An unset formula is still written, as an empty text, so the later ones
  // keep their position.
  TRV_PlaceObject harbour;
  harbour.SetName("港");
  TRV_MoveEvent move;
  move.m_place = &harbour;
  move.m_floor.SetFormula("1");
  move.m_heading.SetFormula("RND0");
  EXPECT_EQ(WrittenObjectBytes(&move), Bytes(ArchiveBytes()
                                                 .NewClass("TRV_MoveEvent")
                                                 .NewClass("TRV_PlaceObject")
                                                 .Text("\x8D\x60")  // 港 in CP932
                                                 .Null()
                                                 .Text("")
                                                 .Text("1")
                                                 .Text("")
                                                 .Text("")
                                                 .Text("RND0")));
}

TEST(WorldCommandArchive, EveryCommandComesBackWithItsFields) {
  TRV_PlaceObject harbour;
  harbour.SetName("Harbour");
  TRV_StockCreService kennel;
  kennel.SetName("kennel");
  // Gives the service something to carry, so that the row that sends a member to the stock can see
  // whether the contents came along.
  kennel.AddCreature(new TRV_Creature);
  TRV_PCMakingService maker;
  maker.SetName("maker");

  struct Row {
    std::function<TRV_Event*()> make;
    std::function<void(const TRV_Event&)> check;
  };
  // The lambdas that use the place or the services capture them by reference, so those objects
  // have to stay alive until the loop has ended.
  const Row rows[] = {
      {[&] {
         auto* move = new TRV_MoveEvent;
         move->m_place = &harbour;
         move->m_floor.SetFormula("1");
         move->m_x.SetFormula("2");
         move->m_y.SetFormula("3");
         move->m_heading.SetFormula("4");
         return move;
       },
       [](const TRV_Event& e) {
         const auto& move = static_cast<const TRV_MoveEvent&>(e);
         ASSERT_NE(move.m_place, nullptr);
         EXPECT_EQ(move.m_place->GetName(), "Harbour");
         EXPECT_EQ(TRV_SharedCount(move.m_place), 1);
         // Four different digits are joined into one string, so a swap shows up: with x and y
         // exchanged the result would be "1324".
         EXPECT_EQ(move.m_floor.GetFormula() + move.m_x.GetFormula() + move.m_y.GetFormula() +
                       move.m_heading.GetFormula(),
                   "1234");
       }},
      {[] {
         auto* walk = new TRV_WalkEvent;
         walk->m_xStep.SetFormula("1");
         walk->m_yStep.SetFormula("-1");
         // Formulas are stored as text and not as their value, so one with a random part has to
         // come back letter for letter.
         walk->m_third.SetFormula("RND9");
         return walk;
       },
       [](const TRV_Event& e) {
         const auto& walk = static_cast<const TRV_WalkEvent&>(e);
         // The commas keep the parts apart; without them a sign could move from one formula to its
         // neighbour unnoticed.
         EXPECT_EQ(walk.m_xStep.GetFormula() + "," + walk.m_yStep.GetFormula() + "," + walk.m_third.GetFormula(),
                   "1,-1,RND9");
       }},
      {[&] {
         auto* making = new TRV_PCMakingEvent;
         making->m_service = &maker;
         making->m_name = "新人";
         return making;
       },
       [](const TRV_Event& e) {
         const auto& making = static_cast<const TRV_PCMakingEvent&>(e);
         EXPECT_EQ(making.m_name, "新人");
         EXPECT_EQ(TRV_SharedCount(making.m_service), 1);
       }},
      {[&] {
         auto* leave = new TRV_AddStockFromPartyEvent;
         leave->m_service = &kennel;
         leave->m_name = "hero";
         return leave;
       },
       [](const TRV_Event& e) {
         const auto& leave = static_cast<const TRV_AddStockFromPartyEvent&>(e);
         ASSERT_NE(leave.m_service, nullptr);
         // The service was written together with its creature, so the loaded copy must hold one as
         // well and not just the name.
         EXPECT_EQ(leave.m_service->GetCreatureCount(), 1);
         EXPECT_EQ(leave.m_name, "hero");
       }},
      {[] {
         // The service stays unset here, to show that a null pointer comes back as null and not as
         // an empty service.
         auto* destroy = new TRV_DestroyStockCreEvent;
         destroy->m_name = "cat";
         return destroy;
       },
       [](const TRV_Event& e) { EXPECT_EQ(static_cast<const TRV_DestroyStockCreEvent&>(e).m_service, nullptr); }},
      {[] {
         auto* frames = new TRV_RemoveFrameEvent;
         // A negative count has to survive as it is: loading neither clamps it nor drops the sign.
         frames->m_nCount = -7;
         return frames;
       },
       [](const TRV_Event& e) { EXPECT_EQ(static_cast<const TRV_RemoveFrameEvent&>(e).m_nCount, -7); }},
  };
  for (const Row& row : rows) {
    std::unique_ptr<TRV_Event> stored(row.make());
    ExpectCommandRoundTrip(*stored, row.check);
  }
}

// The service is written in full with the first command that names it and only referred to by the
// second. After loading, both commands must therefore hold the same object, with one share each.
TEST(WorldCommandArchive, OneServiceReadByTwoCommandsIsSharedAndGoesWithTheLast) {
  TRV_StockCreService kennel;
  kennel.SetName("kennel");
  TRV_EventPoint point;
  auto* join = new TRV_AddMemberFromStockEvent;
  join->m_service = &kennel;
  auto* destroy = new TRV_DestroyStockCreEvent;
  destroy->m_service = &kennel;
  // The point takes both commands over, so nothing here deletes them. Their order matters: the
  // casts after loading rely on join being event 0 and destroy event 1.
  point.AddEvent(join);
  point.AddEvent(destroy);
  const Bytes bytes = SerializedBytes(point);

  auto loaded = std::make_unique<TRV_EventPoint>();
  LoadSerialized(*loaded, bytes);
  auto* first = static_cast<TRV_AddMemberFromStockEvent*>(loaded->GetEvent(0));
  auto* second = static_cast<TRV_DestroyStockCreEvent*>(loaded->GetEvent(1));
  ASSERT_NE(first->m_service, nullptr);
  EXPECT_EQ(first->m_service, second->m_service) << "the second is a back-reference";
  EXPECT_EQ(TRV_SharedCount(first->m_service), 2);
  TRV_StockCreService* old = first->m_service;
  // The count goes from two to three. The reload takes back the two shares of the commands, which
  // leaves one. Without this hold the service would be freed and the count below would read freed
  // memory.
  TRV_HoldShared(old);  // a third holder keeps it alive
  // Loads into a point that already has events, so the old commands must go, and their shares with
  // them, before the new ones take their place.
  LoadSerialized(*loaded, bytes);
  EXPECT_EQ(TRV_SharedCount(old), 1) << "reloading dropped the two shares of the commands";
  // The comparison of addresses means something only because old is still alive: a new object
  // cannot have been given the same memory.
  EXPECT_NE(static_cast<TRV_DestroyStockCreEvent*>(loaded->GetEvent(1))->m_service, old);
  // Gives up the last share, so old must not be used after this line.
  TRV_ReleaseShared(old);
  loaded.reset();  // the sanitiser build sees a second delete or a leak
}

TEST(WorldCommandArchive, AReferenceOfAnotherClassIsRefused) {
  // The record is well formed except for the class in the service's place. A command could not be
  // saved like this, because its field takes only a stock.
  const Bytes listAsStock = ArchiveBytes()
                                .NewClass("TRV_DestroyStockCreEvent")
                                .NewClass("TRV_ListView")
                                .Text("v")
                                .Int(10000)
                                .Count(0)
                                .Text("cat");
  try {
    // Nothing reaches delete when the read throws as expected. If the read succeeds, the object is
    // freed and the failure below is recorded.
    delete ReadWrittenObject(listAsStock);
    ADD_FAILURE() << "a list view is no stock";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badClass);
  }
  const Bytes stockAsPlace =
      ArchiveBytes().NewClass("TRV_MoveEvent").NewClass("TRV_StockCreService").Text("s").Count(0);
  EXPECT_THROW(delete ReadWrittenObject(stockAsPlace), CArchiveException);
}

}  // namespace
