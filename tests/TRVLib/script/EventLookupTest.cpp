// The three name lookups of script commands, the head of display texts and the bases' archive form.
#include <gtest/gtest.h>

#include <string>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/script/TRV_EventLookup.h"
#include "TRVLib/script/TRV_NameFormEvent.h"
#include "TRVLib/script/TRV_NameNameEvent.h"
#include "TRVLib/script/TRV_NameNameFormEvent.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

using Bytes = std::vector<BYTE>;

// Three objects: "hero" a named reference, "ally" a system variable, "guest" only a local
// (under "guest" and "GUEST" to tell the modes apart); "gone" a reference that holds null
// with a system variable of the same name behind it.
struct Names {
  // The shadow object can be reached only through the system variable GONE, so getting it back
  // proves that a lookup went past the null reference of that name.
  TRV_ParamObject hero, ally, guest, shadow;
  CMapStringToString locals;
  CMapStringToString savedVariables;

  Names() {
    CString key, value;
    // The copy has to be taken before ALLY and GONE are added below, or the destructor would put
    // these test entries back into the world.
    for (POSITION pos = theSpace.m_systemVariables.GetStartPosition(); pos != nullptr;) {
      theSpace.m_systemVariables.GetNextAssoc(pos, key, value);
      savedVariables.SetAt(key, value);
    }
    theSpace.m_references.SetAt("HERO", &hero);
    theSpace.m_references.SetAt("GONE", nullptr);
    theSpace.m_systemVariables.SetAt("ALLY", FormatReference(&ally));
    theSpace.m_systemVariables.SetAt("GONE", FormatReference(&shadow));
    locals.SetAt("guest", FormatReference(&guest));
    // HERO is deliberately bound twice, to hero in the world and to guest in the locals, so the
    // object returned shows which map was asked first.
    locals.SetAt("HERO", FormatReference(&guest));
    locals.SetAt("plain", "12");
  }
  // Puts the world's system variables back as they were: rebuilding them instead would
  // add the place variables that a world only has once it has been stored or loaded.
  ~Names() {
    // This body runs before the member objects are destroyed, so theSpace no longer lists them
    // when they go. Only the system variables are restored; the references are left empty, and a
    // test cannot count on references set before a Names was built.
    theSpace.m_references.RemoveAll();
    theSpace.m_systemVariables.RemoveAll();
    CString key, value;
    for (POSITION pos = savedVariables.GetStartPosition(); pos != nullptr;) {
      savedVariables.GetNextAssoc(pos, key, value);
      theSpace.m_systemVariables.SetAt(key, value);
    }
  }
};

// Take "hero": World upper-cases it and finds the reference HERO, thus hero. WithLocals
// upper-cases it too but meets the local HERO first, thus guest. LocalsFirst seeks a local spelled
// "hero", finds none and goes on to the world, thus hero again.
TEST(EventLookup, TheThreeModesResolveNamesInTheirOwnOrder) {
  Names w;
  // The number in a reference text is not fixed, so the text is made from the live object at run
  // time.
  const std::string heroRef = FormatReference(&w.hero).Str();
  const struct {
    std::string name;
    CObject* world;
    CObject* withLocals;
    CObject* localsFirst;
    const char* why;
  } rows[] = {
      {"", nullptr, nullptr, nullptr, "an empty name is nothing"},
      {heroRef, &w.hero, &w.hero, &w.hero, "a reference number"},
      {"#999999", nullptr, nullptr, nullptr, "a number of no live object"},
      {"hero", &w.hero, &w.guest, &w.hero,
       "upper-cased: the local HERO wins only with locals; locals first looks up hero as written"},
      {"HERO", &w.hero, &w.guest, &w.guest, "written as the local is named"},
      {"ally", &w.ally, &w.ally, &w.ally, "a system variable"},
      {"guest", nullptr, nullptr, &w.guest, "lookup with locals upper-cases, the local is lower case"},
      {"GUEST", nullptr, nullptr, nullptr, "locals first is case-sensitive"},
      {"gone", &w.shadow, nullptr, nullptr, "a null reference: only the world lookup goes on to the system variables"},
      {"plain", nullptr, nullptr, nullptr, "a local that is no reference text"},
      {"9lives", nullptr, nullptr, nullptr, "a name starting with a digit"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(TRV_EventLookup::World(r.name.c_str()), r.world) << r.why;
    EXPECT_EQ(TRV_EventLookup::WithLocals(r.name.c_str(), w.locals), r.withLocals) << r.why;
    EXPECT_EQ(TRV_EventLookup::LocalsFirst(r.name.c_str(), w.locals), r.localsFirst) << r.why;
  }
}

// The limit counts CP932 bytes while the strings here are UTF-8, hence the factor 3: 25 kanji fill
// 25 * 2 = 50 counted bytes but occupy 75 in the expected string.
TEST(EventText, TheHeadIsFiftyCp932BytesCutBetweenCharacters) {
  const std::string sixty(60, 'x');
  std::string kanji;
  for (int i = 0; i < 30; ++i) kanji += "値";  // 60 CP932 bytes, 90 UTF-8 bytes
  EXPECT_EQ(TRV_Event::HeadText(sixty.c_str()).Str(), sixty.substr(0, 50));
  EXPECT_EQ(TRV_Event::HeadText(kanji.c_str()).Str(), kanji.substr(0, 25 * 3));
  EXPECT_EQ(TRV_Event::HeadText(("a" + kanji).c_str()).Str(), "a" + kanji.substr(0, 24 * 3))
      << "the 25th kanji would end at byte 51 and is left out";
}

TEST(EventBaseArchive, NamesAndFormulaAreStoredInOrder) {
  TRV_NameNameFormEvent form;
  form.m_name = "who";
  form.m_formula.SetFormula("1+2");
  form.m_secondName = "whom";
  // The formula stands between the two names and is stored as its source text. This order is the
  // file format, so changing it would make existing data unreadable.
  const Bytes formBytes = ArchiveBytes().Text("who").Text("1+2").Text("whom");
  EXPECT_EQ(SerializedBytes(form), formBytes);
  TRV_NameNameFormEvent formLoaded;
  LoadSerialized(formLoaded, formBytes);
  EXPECT_EQ(formLoaded.m_name, "who");
  EXPECT_EQ(formLoaded.m_secondName, "whom");
  // No locals and no current object are needed, as 1+2 names nothing; a result of 3 shows that the
  // loaded text can be calculated at once.
  CMapStringToString locals;
  EXPECT_EQ(formLoaded.m_formula.Calculate(&locals, nullptr), 3) << "the formula is translated again";

  TRV_NameNameEvent names;
  names.m_name = "POISON";
  names.m_secondName = "hero";
  const Bytes nameBytes = ArchiveBytes().Text("POISON").Text("hero");
  EXPECT_EQ(SerializedBytes(names), nameBytes) << "the names survive a save";
  TRV_NameNameEvent namesLoaded;
  LoadSerialized(namesLoaded, nameBytes);
  EXPECT_EQ(namesLoaded.m_name, "POISON");
  EXPECT_EQ(namesLoaded.m_secondName, "hero");

  // These bytes hold bare fields without a class tag, so the helper is given a factory for the
  // object to load each shortened copy into.
  ExpectEveryCutRefused(formBytes, [] { return std::make_unique<TRV_NameNameFormEvent>(); });
  ExpectEveryCutRefused(nameBytes, [] { return std::make_unique<TRV_NameNameEvent>(); });
}

// The name is resolved first and the object found becomes the one whose parameters the formula
// reads. With hero holding a STR of 10, STR > 5 is true.
TEST(EventBaseCondition, TheFormulaSeesTheNamedObjectAsCurrent) {
  Names w;
  // STR has to be declared in the space before hero can be given a capacity of that kind.
  DeclaredInSpace<TRV_AccomCapaParam> str{"STR"};
  str->m_nMaxValue = 99;
  str->m_nMaxBase = 99;
  AddNewCapacity(w.hero, *str, 10);
  TRV_NameFormEvent event;
  event.m_name = "hero";
  CMapStringToString none;
  event.m_formula.SetFormula("STR > 5");
  EXPECT_EQ(event.TestCondition(none, nullptr), 1);
  event.m_name = "nobody";
  EXPECT_EQ(event.TestCondition(none, nullptr), 0) << "an unknown name leaves no current object";
  // The name is still "nobody" here, but 2*3 reads no parameter, so the missing object does not
  // matter and 6 counts as true.
  event.m_formula.SetFormula("2*3");
  EXPECT_EQ(event.TestCondition(none, nullptr), 1) << "any nonzero value holds";
}

}  // namespace
