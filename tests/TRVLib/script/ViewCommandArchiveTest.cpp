// Archive form of the script commands that show messages, lists and one object's
// information: bytes derived by hand, round trips and cut files.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "CommandArchiveSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/frame/TRV_WindowView.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_ItemListEvent.h"
#include "TRVLib/script/TRV_MemberListEvent.h"
#include "TRVLib/script/TRV_MessageEvent.h"
#include "TRVLib/script/TRV_ObjectViewEvent.h"
#include "TRVLib/script/TRV_StockListEvent.h"

namespace {

using Bytes = std::vector<BYTE>;

// The expected bytes are put together by hand, so a field written in the wrong place fails here
// even if the reader makes the same mistake. The round trips below could not show that, since they
// only compare a command with its own copy.
TEST(ViewCommandArchive, BytesFollowTheFieldOrder) {
  TRV_MessageView msg;
  msg.SetName("msg");
  TRV_MessageEvent message;
  message.m_view = &msg;
  // The archive holds CP932 text, not the bytes of this literal: the five kana are expected as ten
  // bytes, two for each.
  message.m_text = "こんにちは";
  EXPECT_EQ(WrittenObjectBytes(&message), Bytes(ArchiveBytes()
                                                    .NewClass("TRV_MessageEvent")
                                                    .NewClass("TRV_MessageView")
                                                    .Text("msg")
                                                    .Int(10000)  // priority
                                                    .Count(0)    // elements
                                                    .Int(0)      // line mode
                                                    .Text("\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD")));

  // The name comes first, so that it survives a save.
  TRV_ObjectView sheet;
  sheet.SetName("sheet");
  TRV_ObjectViewEvent show;
  show.m_name = "hero";
  show.m_view = &sheet;
  EXPECT_EQ(WrittenObjectBytes(&show), Bytes(ArchiveBytes()
                                                 .NewClass("TRV_ObjectViewEvent")
                                                 .Text("hero")
                                                 .NewClass("TRV_ObjectView")
                                                 .Text("sheet")
                                                 .Int(10000)
                                                 .Count(0)));

  // View and service are left unset. Each null pointer still takes its place in the bytes, so the
  // record ends with two nulls after the name and the formula.
  TRV_StockListEvent stock;
  stock.m_name = "n";
  stock.m_formula.SetFormula("1");
  EXPECT_EQ(WrittenObjectBytes(&stock),
            Bytes(ArchiveBytes().NewClass("TRV_StockListEvent").Text("n").Text("1").Null().Null()));
}

TEST(ViewCommandArchive, EveryCommandComesBackWithItsFields) {
  TRV_MessageView msg;
  // The views and the service are locals that the commands only point at. They stand before the
  // rows, so they outlive each command built from them.
  msg.SetName("msg");
  msg.m_nLineMode = 1;
  TRV_ItemListView items;
  items.SetName("items");
  TRV_ObjectView sheet;
  sheet.SetName("sheet");
  TRV_StockCreService kennel;
  kennel.SetName("kennel");

  // make returns a new command that the loop takes over. check gets the base type and casts to the
  // class its row expects.
  struct Row {
    std::function<TRV_Event*()> make;
    std::function<void(const TRV_Event&)> check;
  };
  // Takes the base type, so one helper fills all four list commands. It also returns the base
  // type, which is why the stock row has to cast back to reach its service.
  auto list = [&](TRV_ListViewEvent* command) {
    command->m_name = "bag";
    command->m_formula.SetFormula("THIS.WEIGHT>2");
    command->m_view = &items;
    return command;
  };
  // The cast to a reference throws if the object is no list command at all, so a wrong class
  // cannot slip through as garbage fields.
  auto listChecked = [](const TRV_Event& e) {
    const auto& command = dynamic_cast<const TRV_ListViewEvent&>(e);
    EXPECT_EQ(command.m_name, "bag");
    EXPECT_EQ(command.m_formula.GetFormula(), "THIS.WEIGHT>2");
    ASSERT_NE(command.m_view, nullptr);
    // Compares the exact run-time class: a view that came back as a plain list view would fail,
    // although the pointer could hold it.
    EXPECT_EQ(command.m_view->GetRuntimeClass(), RUNTIME_CLASS(TRV_ItemListView)) << "read as a list view";
    // One holder is expected, the loaded command itself. A count of two would mean a share that
    // nobody gives back.
    EXPECT_EQ(TRV_SharedCount(command.m_view), 1);
  };
  const Row rows[] = {
      {[&] {
         auto* message = new TRV_MessageEvent;
         message->m_view = &msg;
         message->m_text = "一行目\n二行目";
         return message;
       },
       [](const TRV_Event& e) {
         const auto& message = static_cast<const TRV_MessageEvent&>(e);
         ASSERT_NE(message.m_view, nullptr);
         EXPECT_EQ(message.m_view->m_nLineMode, 1);
         EXPECT_EQ(message.m_text, "一行目\n二行目");
       }},
      {[&] { return list(new TRV_ListViewEvent); }, listChecked},
      {[&] { return list(new TRV_ItemListEvent); }, listChecked},
      {[&] { return list(new TRV_MemberListEvent); }, listChecked},
      {[&] {
         auto* stock = list(new TRV_StockListEvent);
         static_cast<TRV_StockListEvent*>(stock)->m_service = &kennel;
         return stock;
       },
       [&](const TRV_Event& e) {
         // A failed ASSERT in listChecked leaves only that lambda, so the service is still checked
         // below.
         listChecked(e);
         const auto& stock = static_cast<const TRV_StockListEvent&>(e);
         ASSERT_NE(stock.m_service, nullptr);
         EXPECT_EQ(stock.m_service->GetName(), "kennel");
         EXPECT_EQ(TRV_SharedCount(stock.m_service), 1);
       }},
      {[&] {
         auto* show = new TRV_ObjectViewEvent;
         show->m_name = "hero";
         show->m_view = &sheet;
         return show;
       },
       [](const TRV_Event& e) {
         const auto& show = static_cast<const TRV_ObjectViewEvent&>(e);
         EXPECT_EQ(show.m_name, "hero");
         ASSERT_NE(show.m_view, nullptr);
         EXPECT_EQ(show.m_view->GetName(), "sheet");
       }},
  };
  for (const Row& row : rows) {
    std::unique_ptr<TRV_Event> stored(row.make());
    ExpectCommandRoundTrip(*stored, row.check);
  }
}

// Each case puts a complete view of the wrong class where the command expects another kind. The
// bytes are written by hand because the field types keep a command from holding such a view.
TEST(ViewCommandArchive, AViewOfAnotherKindIsRefused) {
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"an object view as a message view",
       ArchiveBytes().NewClass("TRV_MessageEvent").NewClass("TRV_ObjectView").Text("v").Int(1).Count(0).Text("t")},
      {"a message view as a list view",
       ArchiveBytes().NewClass("TRV_ListViewEvent").Text("n").Text("").NewClass("TRV_MessageView").Text("v").Int(1)
           .Count(0).Int(0)},
      {"a list view as an object view",
       ArchiveBytes().NewClass("TRV_ObjectViewEvent").Text("n").NewClass("TRV_ListView").Text("v").Int(1).Count(0)},
  };
  for (const auto& c : cases) {
    try {
      // The read should throw before delete gets a pointer. If it does load, delete frees the
      // object and the next line reports the case.
      delete ReadWrittenObject(c.bytes);
      ADD_FAILURE() << c.what << " loaded";
    } catch (const CArchiveException& e) {
      // The cause is compared too, so that an archive error of another sort, such as running out
      // of bytes, does not pass for a refusal.
      EXPECT_EQ(e.m_cause, CArchiveException::badClass) << c.what;
    }
  }
}

}  // namespace
