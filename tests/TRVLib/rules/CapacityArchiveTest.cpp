// Tests of the archive forms of declarations and capacities: bytes, round trips and refused input.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/TRVLib/ParamObjectSupport.h"
#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/rules/TRV_AccomGrowCapa.h"
#include "TRVLib/rules/TRV_AccomLevelCapa.h"
#include "TRVLib/rules/TRV_Condition.h"
#include "TRVLib/rules/TRV_GrowthCapacity.h"
#include "TRVLib/rules/TRV_LevelCapacity.h"
#include "TRVLib/rules/TRV_PowerCapacity.h"

namespace {

// Pins down the archived bytes of declarations and capacities, copies every kind through an
// archive and checks which exception refuses bad input. A declaration archives all its fields, but
// a capacity archives just the name of its declaration and looks it up again on loading. That is
// why the capacity tests keep a DeclaredInSpace object alive for as long as they load. Input that
// ends early gives endOfFile, a name that leads to no declaration genericException, and an object
// of another class badClass. AppendText and AppendInt build such input by hand, and
// ExpectArchiveCause loads it and compares the cause.
void AppendText(std::vector<BYTE>& bytes, const std::string& text) {
  // A single length byte suits short texts only: MFC marks lengths from 255 on with 0xFF and a
  // wider length after it.
  bytes.push_back(static_cast<BYTE>(text.size()));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

void AppendInt(std::vector<BYTE>& bytes, int value) {
  // Shifting the unsigned form gives the two's complement bytes for negative numbers too: 9
  // becomes 09 00 00 00 and -1 becomes FF FF FF FF.
  const auto u = static_cast<unsigned int>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<BYTE>(u >> shift));
}

void ExpectArchiveCause(const std::vector<BYTE>& bytes, CObject& object, int cause, const char* why) {
  // Only archive exceptions are caught, so another type escapes and fails the test. The object
  // keeps whatever was loaded before the exception, which callers may look at afterwards.
  try {
    LoadSerialized(object, bytes);
    ADD_FAILURE() << why << ": loaded";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, cause) << why;
  }
}

TEST(CapacityArchive, ALevelDeclarationHasTheBaseFieldsThenItsOwn) {
  TRV_AccomLevelCapa declaration;
  declaration.SetName("LV");
  declaration.m_label = "x";
  declaration.m_nMaxBase = 99;
  declaration.m_nMinBase = 1;
  // 256 has its only set bit in the second byte, so it shows the byte order, as 00 01 00 00.
  declaration.m_nMaxValue = 256;
  declaration.m_nMinValue = -1;
  // Name, label, the five integers, level base 1000, level cap 20, factor 2.0 (IEEE
  // 0x4000000000000000, low byte first).
  const std::vector<BYTE> expected = {
      2, 'L', 'V', 1, 'x',
      0x63, 0, 0, 0,  1, 0, 0, 0,  0, 1, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  1, 0, 0, 0,
      0xE8, 3, 0, 0,  20, 0, 0, 0,  0, 0, 0, 0, 0, 0, 0, 0x40};
  EXPECT_EQ(SerializedBytes(declaration), expected);

  TRV_AccomLevelCapa loaded;
  LoadSerialized(loaded, expected);
  EXPECT_EQ(loaded.GetName(), "LV");
  EXPECT_EQ(loaded.m_label, "x");
  EXPECT_EQ(loaded.m_nMaxBase, 99);
  EXPECT_EQ(loaded.m_nMinBase, 1);
  EXPECT_EQ(loaded.m_nMaxValue, 256);
  EXPECT_EQ(loaded.m_nMinValue, -1);
  // This field and the three after it were never assigned above, so the expected bytes also fix
  // the constructor's defaults: 1, 1000, 20 and 2.0.
  EXPECT_EQ(loaded.m_nFifth, 1);
  EXPECT_EQ(loaded.m_nLevelBase, 1000);
  EXPECT_EQ(loaded.m_nLevelCap, 20);
  EXPECT_EQ(loaded.m_dLevelFactor, 2.0);

  // The form is 5 + 20 + 16 = 41 bytes long, and every shorter length from 0 to 40 must be
  // refused, wherever in a field the cut falls.
  for (std::size_t n = 0; n < expected.size(); ++n) {
    // A new object each time, so that no attempt starts from fields an earlier one has filled.
    TRV_AccomLevelCapa cut;
    ExpectArchiveCause(std::vector<BYTE>(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(n)),
                       cut, CArchiveException::endOfFile, "a declaration cut short");
  }
}

TEST(CapacityArchive, APowerCapacityWritesFacesBeforeDiceAndItsDeclarationByName) {
  // The mixed case matters: the archive keeps the spelling "Str", while the lookup on loading
  // ignores case.
  DeclaredInSpace<TRV_AccomPowerCapaParam> declaration("Str");
  TRV_PowerCapacity capacity;
  capacity.m_pDeclaration = &*declaration;
  capacity.m_nBase = 3;
  capacity.m_nBonus = -1;
  // Dice and faces differ, so a swapped order in the archive would show up in the bytes.
  capacity.m_nDice = 2;
  capacity.m_nFaces = 6;
  capacity.m_bNegative = 1;
  // Base value, bonus, the declaration's name as it is spelt, faces, dice, negative flag.
  const std::vector<BYTE> expected = {3, 0, 0, 0,  0xFF, 0xFF, 0xFF, 0xFF,  3, 'S', 't', 'r',
                                      6, 0, 0, 0,  2, 0, 0, 0,  1, 0, 0, 0};
  EXPECT_EQ(SerializedBytes(capacity), expected);

  TRV_PowerCapacity loaded;
  LoadSerialized(loaded, expected);
  EXPECT_EQ(loaded.m_pDeclaration, &*declaration) << "found again under its upper-cased name";
  EXPECT_EQ(loaded.m_nBase, 3);
  EXPECT_EQ(loaded.m_nBonus, -1);
  EXPECT_EQ(loaded.m_nFaces, 6);
  EXPECT_EQ(loaded.m_nDice, 2);
  EXPECT_EQ(loaded.m_bNegative, 1);

  std::vector<BYTE> lower = expected;
  // Base and bonus fill bytes 0 to 7 and byte 8 is the length, so the name lies in bytes 9 to 11
  // and now reads "sTR".
  lower[9] = 's';
  lower[10] = 'T';
  lower[11] = 'R';
  TRV_PowerCapacity other;
  LoadSerialized(other, lower);
  EXPECT_EQ(other.m_pDeclaration, &*declaration) << "the name is looked up without regard to case";

  // Cuts behind the name count as well: a declaration that was found does not make up for absent
  // dice fields.
  for (std::size_t n = 0; n < expected.size(); ++n) {
    TRV_PowerCapacity cut;
    ExpectArchiveCause(std::vector<BYTE>(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(n)),
                       cut, CArchiveException::endOfFile, "a capacity cut short");
  }
}

TEST(CapacityArchive, DeclarationsSurviveACopyThroughAnArchive) {
  TRV_AccomCapaParam capa;
  TRV_AccomConParam con;
  TRV_AccomPowerCapaParam power;
  TRV_AccomGrowCapa grow;
  // The two formulas have different values, 2 and 6, so the check of EvaluateGrowth below also
  // shows that the second one is used.
  grow.m_firstGrowth.SetFormula("1+1");
  grow.m_secondGrowth.SetFormula("2*3");
  TRV_AccomLevelCapa level;
  level.m_nLevelBase = 7;
  level.m_nLevelCap = -3;
  level.m_dLevelFactor = 0.1;
  // The counter gives each of the five integers its own value, 10 to 14 for the first declaration
  // and 15 to 19 for the next, so that exchanged fields cannot go unnoticed.
  int seed = 10;
  for (TRV_AccomParam* declaration : std::initializer_list<TRV_AccomParam*>{&capa, &con, &power, &grow, &level}) {
    declaration->SetName("D");
    declaration->m_label = "ラベル";
    declaration->m_nMaxBase = seed++;
    declaration->m_nMinBase = seed++;
    declaration->m_nMaxValue = seed++;
    declaration->m_nMinValue = seed++;
    declaration->m_nFifth = seed++;
    std::unique_ptr<TRV_AccomParam> copy(CloneBySerialization(declaration));
    const char* name = declaration->GetRuntimeClass()->m_lpszClassName;
    ASSERT_NE(copy, nullptr) << name;
    // The copy is made through a base pointer, so this shows that the real class survives and not
    // just the base part.
    EXPECT_EQ(copy->GetRuntimeClass(), declaration->GetRuntimeClass()) << name;
    EXPECT_EQ(copy->m_label, declaration->m_label) << name;
    EXPECT_EQ(copy->m_nMaxBase, declaration->m_nMaxBase) << name;
    EXPECT_EQ(copy->m_nMinBase, declaration->m_nMinBase) << name;
    EXPECT_EQ(copy->m_nMaxValue, declaration->m_nMaxValue) << name;
    EXPECT_EQ(copy->m_nMinValue, declaration->m_nMinValue) << name;
    EXPECT_EQ(copy->m_nFifth, declaration->m_nFifth) << name;
    // Comparing the bytes reaches the fields of the derived classes, which the base pointer cannot
    // name.
    EXPECT_EQ(SerializedBytes(*copy), SerializedBytes(*declaration)) << name << ": every field";
  }

  std::unique_ptr<TRV_AccomGrowCapa> growCopy(CloneBySerialization(&grow));
  EXPECT_EQ(growCopy->m_firstGrowth.GetFormula(), "1+1");
  EXPECT_EQ(growCopy->EvaluateGrowth(nullptr, nullptr), 6) << "the growth formula is translated again";
  std::unique_ptr<TRV_AccomLevelCapa> levelCopy(CloneBySerialization(&level));
  EXPECT_EQ(levelCopy->m_nLevelBase, 7);
  EXPECT_EQ(levelCopy->m_nLevelCap, -3);
  // 0.1 has no exact binary form, yet exact equality is right here, because the archive carries
  // the eight bytes of the double unchanged.
  EXPECT_EQ(levelCopy->m_dLevelFactor, 0.1);
}

TEST(CapacityArchive, CapacitiesSurviveACopyThroughAnArchive) {
  // One declaration serves all five kinds of capacity: loading binds whatever the name finds and
  // does not require the kind that the declaration itself would create.
  DeclaredInSpace<TRV_AccomConParam> declaration("HP");
  TRV_Capacity plain;
  TRV_Condition condition;
  condition.m_nCurrent = -8;
  TRV_GrowthCapacity growth;
  growth.m_nGrowth = 77;
  TRV_PowerCapacity power;
  power.m_nFaces = 4;
  power.m_nDice = 5;
  power.m_bNegative = 1;
  TRV_LevelCapacity level;
  // The value needs more than 32 bits and its bytes all differ, so a shortened or reordered record
  // would be noticed. The second record is its negative, which tells the two apart.
  level.m_nFirstRecord = 0x0123456789ABCDEFLL;
  level.m_nSecondRecord = -0x0123456789ABCDEFLL;
  int seed = 1;
  for (TRV_Capacity* capacity :
       std::initializer_list<TRV_Capacity*>{&plain, &condition, &growth, &power, &level}) {
    const char* name = capacity->GetRuntimeClass()->m_lpszClassName;
    capacity->m_pDeclaration = &*declaration;
    capacity->m_nBase = seed++;
    // The minus applies to the value before the increment: the plain capacity gets base 1 and
    // bonus -2, the condition 3 and -4.
    capacity->m_nBonus = -seed++;
    std::unique_ptr<TRV_Capacity> copy(CloneBySerialization(capacity));
    ASSERT_NE(copy, nullptr) << name;
    EXPECT_EQ(copy->GetRuntimeClass(), capacity->GetRuntimeClass()) << name;
    // The copy points to the very same declaration, since only its name went through the archive.
    EXPECT_EQ(copy->m_pDeclaration, &*declaration) << name;
    EXPECT_EQ(copy->m_nBase, capacity->m_nBase) << name;
    EXPECT_EQ(copy->m_nBonus, capacity->m_nBonus) << name;
    EXPECT_EQ(SerializedBytes(*copy), SerializedBytes(*capacity)) << name << ": every field";
  }
  std::unique_ptr<TRV_LevelCapacity> levelCopy(CloneBySerialization(&level));
  EXPECT_EQ(levelCopy->m_nFirstRecord, 0x0123456789ABCDEFLL);
  EXPECT_EQ(levelCopy->m_nSecondRecord, -0x0123456789ABCDEFLL);
  std::unique_ptr<TRV_Condition> conditionCopy(CloneBySerialization(&condition));
  EXPECT_EQ(conditionCopy->m_nCurrent, -8);
}

TEST(CapacityArchive, NamesThatResolveToNothingAreRefused) {
  std::vector<BYTE> bytes;
  AppendInt(bytes, 5);
  AppendInt(bytes, 0);
  AppendText(bytes, "NOPE");
  // The bytes are complete up to the condition's current value, so the refusal can come only from
  // the name and not from an early end.
  AppendInt(bytes, 9);
  TRV_Condition condition;
  ExpectArchiveCause(bytes, condition, CArchiveException::genericException, "an undeclared name");
  EXPECT_EQ(condition.m_pDeclaration, nullptr) << "the declaration is left null";

  std::vector<BYTE> empty;
  AppendInt(empty, 5);
  AppendInt(empty, 0);
  AppendText(empty, "");
  TRV_Capacity unnamed;
  ExpectArchiveCause(empty, unnamed, CArchiveException::genericException, "an empty name");

  // Storing fails as well: without a declaration there is no name to write, and the exception
  // comes while writing.
  TRV_Capacity loose;
  loose.m_nBase = 4;
  try {
    SerializedBytes(loose);
    ADD_FAILURE() << "a capacity without declaration was stored";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::genericException);
  }
}

TEST(CapacityArchive, ObjectsOfTheWrongClassAreRefused) {
  DeclaredInSpace<TRV_AccomCapaParam> declaration("STR");
  TRV_Status status;
  TRV_Capacity capacity;
  capacity.m_pDeclaration = &*declaration;
  const struct {
    const CObject* stored;
    bool asDeclaration;
    const char* why;
  } rows[] = {
      {&status, true, "a status where a declaration is due"},
      {&capacity, true, "a capacity where a declaration is due"},
      {&*declaration, false, "a declaration where a capacity is due"},
  };
  for (const auto& row : rows) {
    // The bytes carry the class name of the stored object, which is what the reader compares with
    // the class it was asked for.
    const std::vector<BYTE> bytes = WrittenObjectBytes(row.stored);
    // The vector is declared before the file and the archive, so the bytes outlive both.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
      if (row.asDeclaration) {
        TRV_AccomParam* read = nullptr;
        ar >> read;
        // Reached only if the wrong class was accepted; the delete then keeps the failing test
        // from leaking the object.
        delete read;
      } else {
        delete ar.ReadOwned<TRV_Capacity>();
      }
      ADD_FAILURE() << row.why << ": read";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badClass) << row.why;
    }
  }
}

}  // namespace
