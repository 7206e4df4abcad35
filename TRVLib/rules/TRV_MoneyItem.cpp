// TRV_MoneyItem: coins, change making, and the value, size and weight of a purse.
#include "TRVLib/rules/TRV_MoneyItem.h"

#include <climits>
#include <cstdint>

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/rules/TRV_Money.h"
#include "TRVLib/world/TRV_Space.h"

// Keeps money as an owned list of coin records and works out value, size and weight from that list
// on each call. SetValue empties the list and rebuilds it through AddCoins, which finds a
// currency's coin with CoinOf or inserts one in order. The getters read only the coins, so a later
// AddCoins changes their answers but not m_nValue.
IMPLEMENT_SERIAL(TRV_MoneyItem, TRV_Item, 1)

TRV_MoneyItem::~TRV_MoneyItem() { DeleteCoins(); }

void TRV_MoneyItem::DeleteCoins() {
  for (INT_PTR i = 0; i < m_coins.GetSize(); ++i) delete m_coins[i];
  m_coins.RemoveAll();
}

void TRV_MoneyItem::Serialize(CArchive& ar) {
  TRV_Item::Serialize(ar);
  if (ar.IsLoading()) DeleteCoins();
  m_coins.SerializeOwned(ar, RUNTIME_CLASS(TRV_Money));
}

// Matches by currency pointer, so two currency objects with equal names would get separate coins.
TRV_Money* TRV_MoneyItem::CoinOf(const TRV_Currency* pCurrency) const {
  for (INT_PTR i = 0; i < m_coins.GetSize(); ++i) {
    auto* coin = static_cast<TRV_Money*>(m_coins[i]);
    if (coin != nullptr && coin->m_pCurrency == pCurrency) return coin;
  }
  return nullptr;
}

TRV_Money* TRV_MoneyItem::AddCoins(TRV_Currency* pCurrency, int nCount) {
  if (pCurrency == nullptr) return nullptr;
  if (TRV_Money* coin = CoinOf(pCurrency)) {
    // A count that falls to 0 or below leaves its coin in the list.
    coin->m_nCount = TRV_WrapAdd(coin->m_nCount, nCount);
    return coin;
  }
  INT_PTR at = 0;
  while (at < m_coins.GetSize()) {
    auto* coin = static_cast<TRV_Money*>(m_coins[at]);
    // Only a strictly larger unit value stops the search: with units 1, 10 and 100 held, another
    // currency of unit 10 goes in at index 2.
    if (coin != nullptr && coin->m_pCurrency != nullptr && coin->m_pCurrency->m_nUnitValue > pCurrency->m_nUnitValue)
      break;
    ++at;
  }
  auto* coin = new TRV_Money(pCurrency, nCount);
  m_coins.InsertAt(at, coin);
  return coin;
}

// List order decides the change: 1234 over units 100, 10, 1 gives 12, 3 and 4 coins, while a unit
// of 1 listed first takes all 1234. With only 100 and 10, GetValue answers 1230 and m_nValue holds
// 1234.
void TRV_MoneyItem::SetValue(LONGLONG nAmount) {
  DeleteCoins();
  m_nValue = 0;
  LONGLONG remaining = nAmount;
  for (INT_PTR i = 0; i < theSpace.m_currencies.GetSize(); ++i) {
    auto* currency = static_cast<TRV_Currency*>(theSpace.m_currencies[i]);
    if (currency == nullptr || currency->m_bSkip != 0 || currency->m_nUnitValue == 0) continue;
    const LONGLONG unit = currency->m_nUnitValue;
    LONGLONG units = remaining / unit;
    if (units <= 0) continue;
    // A coin holds at most INT_MAX coins; the currency listed twice adds to the same coin.
    const TRV_Money* held = CoinOf(currency);
    const LONGLONG room = INT_MAX - (held != nullptr ? static_cast<LONGLONG>(held->m_nCount) : 0);
    // For 3000000000 at unit 1 this takes 2147483647 and leaves 852516353 for later currencies.
    if (units > room) units = room;
    if (units <= 0) continue;
    AddCoins(currency, static_cast<int>(units));
    remaining -= unit * units;
  }
  m_nValue = nAmount;
}

LONGLONG TRV_MoneyItem::GetValue() {
  // Unsigned, so that adding up the parts wraps instead of overflowing a signed number.
  std::uint64_t sum = 0;
  for (INT_PTR i = 0; i < m_coins.GetSize(); ++i) {
    auto* coin = static_cast<TRV_Money*>(m_coins[i]);
    if (coin == nullptr || coin->m_pCurrency == nullptr) continue;
    sum += static_cast<std::uint64_t>(static_cast<LONGLONG>(coin->m_nCount) * coin->m_pCurrency->m_nUnitValue);
  }
  return static_cast<LONGLONG>(sum);
}

int TRV_MoneyItem::SumPerCoin(int (*figure)(const TRV_Currency&)) const {
  int sum = 0;
  for (INT_PTR i = 0; i < m_coins.GetSize(); ++i) {
    auto* coin = static_cast<TRV_Money*>(m_coins[i]);
    if (coin == nullptr || coin->m_pCurrency == nullptr) continue;
    const LONGLONG count = coin->m_nCount;
    const LONGLONG u = figure(*coin->m_pCurrency);
    LONGLONG part = 0;
    if (u >= 0) {
      part = count * u;
    } else {
      // With u = -10, 25 coins give 2 here and the remainder of 5 makes it 3; 20 coins give
      // exactly 2.
      part = -(count / u);
      if (count % u != 0) ++part;
    }
    // Only the low 32 bits of the part are added: 2147483647 coins of 4 each add -4.
    sum = TRV_WrapAdd(sum, static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(part))));
  }
  return sum;
}

int TRV_MoneyItem::GetSize() {
  return SumPerCoin([](const TRV_Currency& c) { return c.m_nSize; });
}

int TRV_MoneyItem::GetWeight() {
  return SumPerCoin([](const TRV_Currency& c) { return c.m_nWeight; });
}
