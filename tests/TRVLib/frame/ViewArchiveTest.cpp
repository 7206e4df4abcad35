// Archive forms of the views, derived by hand: names, priorities, owned elements and the
// message view's line mode; typed reads, refused elements, truncations and the place's view.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "platform/afx/CException.h"
#include "TRVLib/formula/TRV_Formulate.h"
#include "TRVLib/frame/TRV_ListView.h"
#include "TRVLib/frame/TRV_MessageView.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/screen/TRV_RectAppear.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/screen/TRV_TextAppear.h"
#include "TRVLib/frame/TRV_WindowView.h"

namespace {

using namespace HandBytes;

// A plain element's own form with pick code 5, rectangle (1, 2, 3, 4) and the formula "1".
const Bytes kElementBody = {5, 0, 0, 0,  1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0,
                            0, 0, 0, 0,  0, 0, 0, 0,   // reserved integers
                            0, 0, 0, 0,  0, 0, 0, 0,   // pick value, shadow colour
                            0, 0, 0, 0,  0, 0, 0, 0,   // shadow offset
                            0, 0,                      // no event point
                            1, '1'};

// Sets just the pick code and the rectangle that kElementBody spells out and leaves the rest at
// its defaults, including the formula "1". A change here needs the same change in those bytes.
TRV_AppearObject* NewElement() {
  auto* element = new TRV_AppearObject;
  element->m_pickCode = 5;
  element->m_rect = RECT{1, 2, 3, 4};
  return element;
}

TEST(ViewArchive, EachClassWritesItsNamePriorityAndElements) {
  // The name is followed by the priority 7 as four little-endian bytes. The two zero bytes in none
  // are the element count. The base interface writes the name alone, and the message view adds
  // four bytes for its line mode.
  const Bytes head = Cat({Text("V"), {7, 0, 0, 0}});
  const Bytes none = {0, 0};
  const struct {
    std::function<TRV_Interface*()> make;
    Bytes bytes;
  } rows[] = {
      {[] { return new TRV_Interface; }, Text("V")},
      {[] { return new TRV_WindowView; }, Cat({head, none})},
      {[] { return new TRV_TownView; }, Cat({head, none})},
      {[] { return new TRV_ObjectView; }, Cat({head, none})},
      {[] { return new TRV_WalkView; }, Cat({head, none})},
      {[] { return new TRV_ListView; }, Cat({head, none})},
      {[] { return new TRV_ItemListView; }, Cat({head, none})},
      {[] { return new TRV_MemberListView; }, Cat({head, none})},
      {[] { return new TRV_StockListView; }, Cat({head, none})},
      {[] { return new TRV_ProductListView; }, Cat({head, none})},
      {[] { return new TRV_MessageView; }, Cat({head, none, {2, 0, 0, 0}})},
  };
  TRV_StatusObForm filter;
  // Each view gets the same treatment, and the casts pick the extra fields its class has. Fields
  // that are not archived receive values other than their defaults, so one that slipped into the
  // archive would change the bytes.
  for (const auto& row : rows) {
    std::unique_ptr<TRV_Interface> view(row.make());
    view->SetName("V");
    if (auto* window = dynamic_cast<TRV_WindowView*>(view.get())) {
      window->m_nPriority = 7;
      window->m_bShown = 1;  // not archived
    }
    if (auto* list = dynamic_cast<TRV_ListView*>(view.get())) {
      list->m_nFirstRow = 3;  // not archived, nor the filter
      list->m_pFilter = &filter;
    }
    if (auto* message = dynamic_cast<TRV_MessageView*>(view.get())) {
      message->m_nLineMode = 2;
      // Text, lines and current line are state of the running view; of these settings only the
      // line mode 2 is expected at the end of the form.
      message->m_text = "not archived";
      message->m_lines.Add("nor this");
      message->m_nCurrentLine = 1;
    }
    const char* name = view->GetRuntimeClass()->m_lpszClassName;
    EXPECT_EQ(SerializedBytes(*view), row.bytes) << name;
  }
}

TEST(ViewArchive, ElementsAreOwnedObjectsWithClassTagsOnce) {
  TRV_MessageView view;
  view.SetName("msg");
  view.m_nLineMode = 1;
  view.AddElement(NewElement());
  view.AddElement(NewElement());
  // The priority was not set here, so its default is written: {0x10, 0x27} is 0x2710, or 10000.
  // The count of 2 and the elements follow, and the line mode comes last.
  const Bytes expected = Cat({Text("msg"), {0x10, 0x27, 0, 0}, {2, 0},
                              NewClass("TRV_AppearObject"), kElementBody,
                              {0x01, 0x80}, kElementBody,  // the class again, by its index 1
                              {1, 0, 0, 0}});
  EXPECT_EQ(SerializedBytes(view), expected);

  TRV_MessageView loaded;
  // An element held before the load must make way: the count afterwards is 2, not 3.
  loaded.AddElement(new TRV_BoxAppear);  // deleted by the load
  LoadSerialized(loaded, expected);
  EXPECT_EQ(loaded.GetName(), CString("msg"));
  EXPECT_EQ(loaded.m_nLineMode, 1);
  ASSERT_EQ(loaded.GetElementCount(), 2);
  EXPECT_EQ(loaded.GetElement(1)->m_pickCode, 5);
  EXPECT_EQ(loaded.GetElement(1)->m_rect.bottom, 4);
  EXPECT_EQ(loaded.GetElement(1)->m_shown, 0);
  // Saving what was loaded gives the same bytes, so no archived field was lost or changed on the
  // way.
  EXPECT_EQ(SerializedBytes(loaded), expected);
}

TEST(ViewArchive, EveryTruncationRaises) {
  TRV_MessageView view;
  view.SetName("msg");
  view.AddElement(NewElement());
  // An element of a second class adds another full class tag and a text, so the cuts also fall
  // inside those.
  auto* text = new TRV_StringAppear;
  text->m_text = "abc";
  view.AddElement(text);
  const Bytes bytes = SerializedBytes(view);
  // Every shorter length is tried, from 0 up to one byte less than the whole. Each uses a new
  // view, which must also clean up the elements it had already read when the exception came.
  for (size_t n = 0; n < bytes.size(); ++n) {
    TRV_MessageView loaded;
    EXPECT_THROW(LoadSerialized(loaded, Bytes(bytes.begin(), bytes.begin() + n)), CArchiveException)
        << n << " of " << bytes.size();
  }
}

TEST(ViewArchive, AnythingButAnElementIsRefused) {
  const Bytes head = Cat({Text("V"), {0x10, 0x27, 0, 0}, {1, 0}});
  // The two objects are complete in themselves; the view's six zero bytes are its priority and an
  // empty element count. They are refused for their class, not for running out of data.
  const struct {
    const char* what;
    Bytes element;
  } rows[] = {
      {"null", {0, 0}},
      {"a named object", Cat({NewClass("TRV_Object"), Text("x")})},
      {"a view", Cat({NewClass("TRV_WindowView"), Text("x"), {0, 0, 0, 0, 0, 0}})},
  };
  for (const auto& row : rows) {
    TRV_WindowView loaded;
    EXPECT_THROW(LoadSerialized(loaded, Cat({head, row.element})), CArchiveException) << row.what;
  }
}

// Writes the object with its tags and reads it back through the typed reading operator of T.
template <class T>
std::unique_ptr<T> ReadAs(const CObject* stored) {
  const Bytes bytes = WrittenObjectBytes(stored);
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  // Stays null if the reading operator throws, so nothing is left to free here. On success the
  // smart pointer hands the new object to the caller.
  T* read = nullptr;
  ar >> read;
  return std::unique_ptr<T>(read);
}

TEST(ViewArchive, TypedReadsTakeTheirClassAndItsKindsOnly) {
  TRV_WalkView walk;
  walk.SetName("walk");
  walk.AddElement(new TRV_BoxFillAppear);
  TRV_StockListView stock;
  TRV_TownView town;
  TRV_Object plain;

  std::unique_ptr<TRV_ObjectView> asObject = ReadAs<TRV_ObjectView>(&walk);
  ASSERT_NE(asObject, nullptr);
  // The read goes through the pointer type of ObjectView, yet the object keeps the class it was
  // stored with, and with it its elements.
  EXPECT_EQ(asObject->GetRuntimeClass(), RUNTIME_CLASS(TRV_WalkView));
  EXPECT_EQ(asObject->GetName(), CString("walk"));
  ASSERT_EQ(asObject->GetElementCount(), 1);
  EXPECT_TRUE(asObject->GetElement(0)->IsKindOf(RUNTIME_CLASS(TRV_BoxFillAppear)));
  EXPECT_EQ(asObject->IsShown(), 0);
  EXPECT_NE(ReadAs<TRV_ListView>(&stock), nullptr);
  EXPECT_NE(ReadAs<TRV_Interface>(&town), nullptr);

  // A town view is a view but not an object view, and a walk view is not a message view. Sharing
  // the common base is not enough; the stored class must be the requested one or derived from it.
  EXPECT_THROW(ReadAs<TRV_ObjectView>(&town), CArchiveException);
  EXPECT_THROW(ReadAs<TRV_MessageView>(&walk), CArchiveException);
  EXPECT_THROW(ReadAs<TRV_ListView>(&town), CArchiveException);
  EXPECT_THROW(ReadAs<TRV_Interface>(&plain), CArchiveException);
}

TEST(PlaceView, IsReadAsAViewAndAnythingElseIsADamagedFile) {
  TRV_TownView view;
  view.SetName("town");
  TRV_PlaceObject place;
  place.SetName("p");
  place.m_view = &view;
  const Bytes bytes = SerializedBytes(place);
  // The view is stored as a tagged object within the place: class, name, default priority 10000
  // and no elements.
  EXPECT_EQ(bytes, Cat({Text("p"), NewClass("TRV_TownView"), Text("town"), {0x10, 0x27, 0, 0, 0, 0},
                        {0}}));
  auto loaded = std::make_unique<TRV_PlaceObject>();
  LoadSerialized(*loaded, bytes);
  // A bare copy of the pointer, kept so that the count can still be asked for this address once
  // the place is gone. It must not be followed after that.
  TRV_Interface* loadedView = loaded->m_view;
  ASSERT_NE(loadedView, nullptr);
  EXPECT_EQ(loadedView->GetRuntimeClass(), RUNTIME_CLASS(TRV_TownView));
  EXPECT_EQ(loadedView->GetName(), CString("town"));
  EXPECT_EQ(TRV_SharedCount(loadedView), 1) << "the view that loading made has one keeper";
  loaded.reset();
  EXPECT_EQ(TRV_SharedCount(loadedView), 0) << "and goes with the place (the sanitizer checks)";
  TRV_PlaceObject holder;  // a view set by code stays its maker's when the place goes
  // The view is a local variable, so a place that deleted it would free memory that was never
  // allocated with new.
  holder.m_view = &view;

  TRV_PlaceObject damaged;
  // The stored object is complete but is no view. The load must raise and leave the place's
  // pointer null rather than pointing to the wrong kind of object.
  EXPECT_THROW(LoadSerialized(damaged, Cat({Text("p"), NewClass("TRV_Object"), Text("x"), {0}})),
               CArchiveException);
  EXPECT_EQ(damaged.m_view, nullptr);
}

}  // namespace
