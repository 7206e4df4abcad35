// Tests of the random generator, the RND variables, dice, spread rules and the clock value.
#include <gtest/gtest.h>

#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "TRVLib/object/TRV_Power.h"
#include "TRVLib/object/TRV_PowerExtent.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/object/TRV_RandomArray.h"
#include "TRVLib/object/TRV_Time.h"
#include "tests/TRVLib/TrvArchiveBytes.h"

// Small value types are driven with fixed inputs and compared with exact numbers: random draws,
// rolled extremes, made dice, kept times and archive bytes. The random sequence is state shared by
// the whole process, so a test that expects particular draws sets the seed just before drawing.
// The dice tests walk tables whose last column is printed on failure, and judge rolls by the
// lowest and highest value seen.
TEST(Random, SeedOneGivesTheRunTimeVector) {
  theRandom.SetSeed(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(theRandom.Next(), expected[i]) << "draw " << i;
}

TEST(Random, AllGeneratorsShareOneSequence) {
  TRV_Random other;
  // Seeding comes after the construction of other, which itself seeds with the time and would
  // restart the shared sequence.
  theRandom.SetSeed(1);
  EXPECT_EQ(theRandom.Next(), 41);
  EXPECT_EQ(other.Next(), 18467) << "a second generator continues the same sequence";
  EXPECT_EQ(rand(), 6334) << "and so does plain rand()";
}

TEST(Random, LoadingKeepsTheSeedButNotTheSequence) {
  TRV_Random stored;
  stored.SetSeed(777);
  std::vector<BYTE> bytes = SerializedBytes(stored);
  // 777 is 3 * 256 + 9, hence 09 then 03. The seed is all that is stored, no position in the
  // sequence.
  ASSERT_EQ(bytes, (std::vector<BYTE>{0x09, 0x03, 0x00, 0x00})) << "777 as a 32-bit little-endian int";
  TRV_Random loaded;  // construction seeds with the time, so seed afterwards
  theRandom.SetSeed(1);
  // One draw moves the sequence on, so a reseed during loading would show as a value other than
  // the second draw, 18467.
  EXPECT_EQ(theRandom.Next(), 41);
  LoadSerialized(loaded, bytes);
  EXPECT_EQ(loaded.GetSeed(), 777);
  EXPECT_EQ(theRandom.Next(), 18467) << "loading does not reseed";
}

TEST(Random, NextStaysInRange) {
  theRandom.SetSeed(123456);
  for (int i = 0; i < 100000; ++i) {
    int v = theRandom.Next();
    // A fatal assert ends the test at the first bad draw instead of reporting up to 100000 of
    // them.
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}

TEST(RandomArray, HoldsTenUnrolledVariablesFromStartUp) {
  // Reads the global array as it stands, so no test run earlier in the same process may have
  // stored a roll in it.
  ASSERT_EQ(theRandomArray.GetSize(), 10);
  for (INT_PTR i = 0; i < 10; ++i) EXPECT_EQ(theRandomArray.GetAt(i), -1) << "RND" << i;
  TRV_RandomArray other(3, -1);
  EXPECT_EQ(other.GetGrowBy(), 0) << "a grow step of -1 leaves 0";
}

TEST(Power, RollsWithinItsDiceAndBonus) {
  struct Row { int faces, dice, bonus, negative, low, high; const char* what; };
  const Row rows[] = {
      {0, 3, 5, 0, 5, 5, "no faces: the bonus"},
      {0, 3, 5, 1, -5, -5, "no faces, negated"},
      {6, 0, 2, 0, 2, 2, "no dice: the bonus"},
      {6, -2, 2, 0, 2, 2, "negative dice count: the bonus"},
      {6, 2, 1, 0, 1, 11, "2 dice numbered 0..5 plus 1"},
      {1, 4, 0, 0, 0, 0, "one face always shows 0"},
  };
  // A fixed seed gives the same rolls in every run, so the exact extremes below do not depend on
  // luck.
  theRandom.SetSeed(42);
  for (const Row& row : rows) {
    TRV_Power power(row.faces, row.dice, row.bonus, row.negative);
    // Both start values lie far outside the possible rolls, so the first roll replaces them.
    int low = 1 << 30, high = -(1 << 30);
    for (int i = 0; i < 2000; ++i) {
      int v = power.Roll(nullptr);
      low = v < low ? v : low;
      high = v > high ? v : high;
    }
    // Equality checks the bound and also that it is reached: two dice of 0..5 plus 1 give 0 + 0 +
    // 1 = 1 and 5 + 5 + 1 = 11.
    EXPECT_EQ(low, row.low) << row.what;
    EXPECT_EQ(high, row.high) << row.what;
  }
}

TEST(PowerExtent, MakesTheDiceOfANominalValue) {
  struct Row { int spread, dice, nominal, faces, madeDice, bonus, negative; const char* what; };
  // In the first row each of the 3 dice shows 0..7, so the rolls run from 87 + 0 to 87 + 3 * 7 =
  // 108.
  const Row rows[] = {
      {10, 3, 100, 8, 3, 87, 0, "rolls 87..108"},
      {0, 3, 100, 0, 0, 100, 0, "no spread: the constant 100"},
      {0, 3, 1, 0, 0, 3, 0, "the bonus never falls below 0, then the dice are added"},
      {10, 3, -100, 8, 3, 87, 1, "negative nominal: the same dice, negated"},
      {10, 0, 100, 0, 0, 100, 0, "no dice: the constant nominal"},
  };
  for (const Row& row : rows) {
    TRV_PowerExtent extent(row.spread, row.dice);
    TRV_Power power;
    extent.MakePower(power, row.nominal);
    EXPECT_EQ(power.m_nFaces, row.faces) << row.what;
    EXPECT_EQ(power.m_nDice, row.madeDice) << row.what;
    EXPECT_EQ(power.m_nBonus, row.bonus) << row.what;
    EXPECT_EQ(power.m_bNegative, row.negative) << row.what;
  }
  TRV_PowerExtent extent(10, 3);
  int low = 1000, high = -1000;
  for (int i = 0; i < 5000; ++i) {
    int v = extent.Roll(-100, nullptr);
    low = v < low ? v : low;
    high = v > high ? v : high;
  }
  // Negating swaps the ends: the highest throw, 108, becomes the lowest value. An end needs all
  // three dice at their limit, about one throw in 512, so 5000 throws meet it about ten times.
  EXPECT_EQ(low, -108);
  EXPECT_EQ(high, -87);
}

TEST(Time, KeepLaterKeepsTheLaterTime) {
  struct Row { LONGLONG own, other, result; const char* what; };
  const Row rows[] = {{10, 5, 10, "an earlier time leaves the value"},
                      {10, 10, 10, "an equal time is taken"},
                      {10, 11, 11, "a later time is taken"},
                      {-1, 1LL << 40, 1LL << 40, "64-bit values"}};
  for (const Row& row : rows) {
    TRV_Time own(row.own), other(row.other);
    // The answer is 0 whether or not the value was replaced, so only GetValue shows the outcome.
    EXPECT_EQ(own.KeepLater(other), 0) << row.what;
    EXPECT_EQ(own.GetValue(), row.result) << row.what;
  }
}

TEST(Time, ArchivesEightBytesLowHalfFirst) {
  // All eight bytes differ, so a swapped half or byte order cannot go unnoticed.
  TRV_Time time(0x0102030405060708LL);
  std::vector<BYTE> bytes = WrittenObjectBytes(&time);
  // New class tag 0xFFFF, schema 1, name length 8, "TRV_Time", then the value.
  std::vector<BYTE> expected = {0xFF, 0xFF, 0x01, 0x00, 0x08, 0x00, 'T', 'R', 'V', '_', 'T', 'i', 'm', 'e',
                                0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(bytes, expected);
  // The file works directly on the vector's memory, which must stay alive and unresized while the
  // archive reads.
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  TRV_Time* pLoaded = nullptr;
  ar >> pLoaded;
  ASSERT_NE(pLoaded, nullptr);
  EXPECT_EQ(pLoaded->GetValue(), 0x0102030405060708LL);
  // The archive created this object from the class name in the bytes, and the caller owns it.
  delete pLoaded;
}
