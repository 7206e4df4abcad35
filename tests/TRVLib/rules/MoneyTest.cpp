// Tests of purses and consumption items: change making, coin sizes and weights, counting uses.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "tests/TRVLib/TrvArchiveBytes.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/rules/TRV_ConsumptionItem.h"
#include "TRVLib/rules/TRV_Money.h"
#include "TRVLib/rules/TRV_MoneyItem.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

using Coins = std::vector<std::pair<int, int>>;

// Currencies entered in theSpace's list for one test, in the order given.
class MoneyTest : public ::testing::Test {
 protected:
  // The list in theSpace outlives the test and holds plain pointers into m_currencies. This body
  // runs before the members are destroyed, so the list is emptied while the currencies still
  // exist.
  ~MoneyTest() override { theSpace.m_currencies.RemoveAll(); }

  // Makes a currency that the fixture owns, without entering it in theSpace; a test that needs it
  // found there has to list it. The returned pointer stays valid as m_currencies grows, because
  // the vector moves the unique_ptrs and not the currencies.
  TRV_Currency* Currency(const char* name, int unit, int skip = 0, int size = 0, int weight = 0) {
    auto& currency = m_currencies.emplace_back(std::make_unique<TRV_Currency>());
    currency->SetName(name);
    currency->m_nUnitValue = unit;
    currency->m_bSkip = skip;
    currency->m_nSize = size;
    currency->m_nWeight = weight;
    return currency.get();
  }
  // Replaces the whole list. The order of the arguments matters, since SetValue hands out coins in
  // list order and does not sort by unit value.
  void List(std::initializer_list<TRV_Currency*> currencies) {
    theSpace.m_currencies.RemoveAll();
    for (TRV_Currency* currency : currencies) theSpace.m_currencies.Add(currency);
  }
  // The purse's coins as (unit value, count), in their order.
  static std::vector<std::pair<int, int>> CoinsOf(const TRV_MoneyItem& purse) {
    std::vector<std::pair<int, int>> coins;
    for (INT_PTR i = 0; i < purse.GetCoins().GetSize(); ++i) {
      // The cast is unchecked, so the purse may hold nothing but TRV_Money, each with a currency
      // set.
      auto* coin = static_cast<TRV_Money*>(purse.GetCoins()[i]);
      coins.emplace_back(coin->m_pCurrency->m_nUnitValue, coin->m_nCount);
    }
    return coins;
  }

  std::vector<std::unique_ptr<TRV_Currency>> m_currencies;
};

TEST_F(MoneyTest, ChangeIsMadeGreedilyInListOrder) {
  TRV_Currency* gold = Currency("gold", 100);
  TRV_Currency* silver = Currency("silver", 10);
  TRV_Currency* copper = Currency("copper", 1);
  TRV_Currency* flaggedSilver = Currency("token", 10, 1);
  TRV_Currency* nothing = Currency("nothing", 0);
  // For 1234 with gold, silver and copper, 12 gold leave 34, 3 silver leave 4, and 4 copper finish
  // it. The coins are expected smallest first because the purse sorts them by unit value, whatever
  // order they were made in.
  const struct {
    const char* what;
    std::vector<TRV_Currency*> list;
    LONGLONG amount;
    Coins coins;
    LONGLONG value;
  } cases[] = {
      {"largest first", {gold, silver, copper}, 1234, {{1, 4}, {10, 3}, {100, 12}}, 1234},
      {"a flagged currency is skipped", {gold, flaggedSilver, copper}, 1234, {{1, 34}, {100, 12}}, 1234},
      {"unit value 0 is skipped", {nothing, gold, copper}, 205, {{1, 5}, {100, 2}}, 205},
      {"smallest first takes it all", {copper, silver, gold}, 1234, {{1, 1234}}, 1234},
      {"an inexact remainder is lost", {gold}, 150, {{100, 1}}, 100},
      {"too little for any coin", {gold}, 99, {}, 0},
      {"a negative amount", {gold, copper}, -5, {}, 0},
  };
  for (const auto& c : cases) {
    theSpace.m_currencies.RemoveAll();
    for (TRV_Currency* currency : c.list) theSpace.m_currencies.Add(currency);
    TRV_MoneyItem purse;
    // These seven gold coins must vanish: SetValue replaces the contents instead of adding to
    // them. The case of 99 with only gold shows it best, as the purse ends up empty.
    purse.AddCoins(gold, 7);
    purse.SetValue(c.amount);
    EXPECT_EQ(CoinsOf(purse), c.coins) << c.what;
    EXPECT_EQ(purse.GetValue(), c.value) << c.what;
    // GetValue sums the coins while GetValueField returns the amount asked for, so the two part
    // when a remainder is lost: 150 in gold alone gives 100 and 150.
    EXPECT_EQ(purse.GetValueField(), c.amount) << c.what << ": the whole amount is kept";
  }
}

TEST_F(MoneyTest, ACoinCountStopsAtItsLimitAndTheNextCurrencyTakesTheRest) {
  // This is 2147483653, which is 6 more than INT_MAX. One currency of unit 1 therefore falls 6
  // short, and a second one takes exactly those 6.
  const LONGLONG amount = (LONGLONG{1} << 31) + 5;
  TRV_Currency* one = Currency("one", 1);
  TRV_Currency* alsoOne = Currency("also one", 1);
  List({one});
  TRV_MoneyItem purse;
  purse.SetValue(amount);
  EXPECT_EQ(CoinsOf(purse), (Coins{{1, INT_MAX}}));
  EXPECT_EQ(purse.GetValue(), INT_MAX) << "what no coin can hold is left out, nothing wraps";
  EXPECT_EQ(purse.GetValueField(), amount);

  List({one, alsoOne});
  purse.SetValue(amount);
  EXPECT_EQ(CoinsOf(purse), (Coins{{1, INT_MAX}, {1, 6}}));
  EXPECT_EQ(purse.GetValue(), amount);

  TRV_Currency* bar = Currency("bar", 1000000);
  // Both currencies hit the limit here: 5000000000 bars are cut to INT_MAX, and what is left is
  // still far more than INT_MAX ones.
  List({bar, one});
  const LONGLONG fortune = 5000000000000000LL;  // 5e9 bars
  purse.SetValue(fortune);
  EXPECT_EQ(CoinsOf(purse), (Coins{{1, INT_MAX}, {1000000, INT_MAX}}));
  // The first factor is widened to LONGLONG so that the product is not computed in int.
  EXPECT_EQ(purse.GetValue(), LONGLONG{INT_MAX} * 1000000 + INT_MAX);
}

TEST_F(MoneyTest, CoinsKeepAscendingUnitValuesAndOneCoinPerCurrency) {
  TRV_Currency* gold = Currency("gold", 100);
  TRV_Currency* silver = Currency("silver", 10);
  TRV_Currency* copper = Currency("copper", 1);
  TRV_Currency* otherSilver = Currency("other silver", 10);
  TRV_MoneyItem purse;
  // A null currency yields no coin and leaves the purse empty, as the full coin list checked below
  // confirms.
  EXPECT_EQ(purse.AddCoins(nullptr, 3), nullptr);
  TRV_Money* silverCoin = purse.AddCoins(silver, 2);
  purse.AddCoins(copper, 1);
  purse.AddCoins(gold, 1);
  purse.AddCoins(otherSilver, 4);
  // The count goes from 2 to -3. A coin may go negative and keeps its place; it is neither removed
  // nor held at zero.
  EXPECT_EQ(purse.AddCoins(silver, -5), silverCoin) << "the same coin, no second one";
  EXPECT_EQ(CoinsOf(purse), (Coins{{1, 1}, {10, -3}, {10, 4}, {100, 1}}));
  EXPECT_EQ(static_cast<TRV_Money*>(purse.GetCoins()[2])->m_pCurrency, otherSilver)
      << "after the coins of equal unit value";
  EXPECT_EQ(purse.GetValue(), 1 - 30 + 40 + 100);
}

TEST_F(MoneyTest, CoinsOfNegativeSizeShareOneUnit) {
  // Each figure serves as both size and weight, since the two follow the same rule. A negative
  // figure says how many coins share one unit, and a remainder costs one more: 25 / -10 is -2,
  // negated 2, plus 1 gives 3. In the last row 2 x INT_MAX is 4294967294, which is -2 in 32 bits.
  const struct {
    int perCoin;
    int count;
    int figure;
  } cases[] = {
      {-10, 25, 3},   // 25 coins, 10 to a unit: 3 units
      {-10, 30, 3},   // no remainder
      {-10, -25, -1}, // -(-25 / -10) + 1: the rule as it stands
      {2, 25, 50},
      {0, 25, 0},
      {2, INT_MAX, -2},  // 32-bit, wrapping
  };
  for (const auto& c : cases) {
    TRV_Currency* sized = Currency("sized", 1, 0, c.perCoin, c.perCoin);
    TRV_MoneyItem purse;
    purse.SetSize(1000);
    purse.SetWeight(1000);
    purse.AddCoins(sized, c.count);
    EXPECT_EQ(purse.GetSize(), c.figure) << c.perCoin << " x " << c.count << ": the purse's own size is not added";
    EXPECT_EQ(purse.GetWeight(), c.figure) << c.perCoin << " x " << c.count;
  }
  // Opposite signs in size and weight show that each is worked out separately and summed over the
  // coins. For 25 coins of weight -4, six full units and a remainder make 7.
  TRV_MoneyItem two;
  two.AddCoins(Currency("a", 1, 0, -10, 3), 25);
  two.AddCoins(Currency("b", 2, 0, 2, -4), 25);
  EXPECT_EQ(two.GetSize(), 3 + 50);
  EXPECT_EQ(two.GetWeight(), 75 + 7);
}

TEST_F(MoneyTest, ACoinIsSavedWithItsCurrencyName) {
  TRV_Currency* gold = Currency("Gold", 100);
  // The lower-case name is listed first on purpose: a lookup that ignored case would find it
  // before the right currency.
  List({Currency("gold", 1), gold});
  TRV_Money coin(gold, 12);
  const std::vector<BYTE> expected = ArchiveBytes().Int(12).Text("Gold");
  EXPECT_EQ(SerializedBytes(coin), expected);

  TRV_Money loaded;
  LoadSerialized(loaded, expected);
  EXPECT_EQ(loaded.m_nCount, 12);
  EXPECT_EQ(loaded.m_pCurrency, gold) << "names compare with case";

  // The count comes before the name in the archive, so it is already stored when the lookup fails.
  // The coin is left with count 3 and no currency.
  TRV_Money unknown;
  try {
    LoadSerialized(unknown, ArchiveBytes().Int(3).Text("GOLD"));
    ADD_FAILURE() << "an unknown currency loaded";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::genericException);
  }
  EXPECT_EQ(unknown.m_nCount, 3);
  EXPECT_EQ(unknown.m_pCurrency, nullptr);

  // Saving writes the currency's name, so a coin without a currency cannot be saved and throws.
  TRV_Money loose;
  loose.m_nCount = 5;
  EXPECT_THROW(SerializedBytes(loose), CArchiveException);
}

TEST(ConsumptionItem, UsesCountUpToTheMaximum) {
  TRV_ConsumptionItem item;
  item.m_nMaxUses = 3;
  EXPECT_EQ(item.CanConsume(3), 1);
  EXPECT_EQ(item.CanConsume(4), 0);
  // Consume answers whether uses remain afterwards, not whether the use was allowed: the third of
  // three uses succeeds and still gives 0.
  const int answers[] = {1, 1, 0};
  for (int answer : answers) EXPECT_EQ(item.Consume(1), answer);
  EXPECT_EQ(item.m_nUses, 3);
  EXPECT_EQ(item.CanConsume(0), 1);
  EXPECT_EQ(item.CanConsume(1), 0);
  EXPECT_EQ(item.Consume(2), 0) << "past the maximum";
  EXPECT_EQ(item.ApplyEffect(nullptr), nullptr) << "no leftover generator";

  TRV_ConsumptionItem nearLimit;
  nearLimit.m_nMaxUses = INT_MAX;
  // Adding 1 and INT_MAX in 32 bits would give a negative sum, which would pass a plain comparison
  // with the maximum.
  nearLimit.m_nUses = 1;
  EXPECT_EQ(nearLimit.CanConsume(INT_MAX), 0) << "the sum does not wrap";

  // The base class answers the other way round from a used-up item: it cannot be consumed, yet
  // Consume reports 1.
  TRV_Item plain;
  EXPECT_EQ(plain.CanConsume(1), 0);
  EXPECT_EQ(plain.Consume(1), 1) << "consuming a plain item changes nothing";
  EXPECT_EQ(plain.ApplyEffect(nullptr), nullptr);
}

}  // namespace
