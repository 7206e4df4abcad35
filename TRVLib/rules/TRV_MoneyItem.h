// TRV_MoneyItem: a purse of coins that turns an amount of money into change.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/rules/TRV_Item.h"

class TRV_Currency;
class TRV_Money;

// Owns its coins: at most one per currency, in ascending order of the currencies' unit
// values.  Its value, size and weight are those of its coins; the value field keeps the
// amount last given to SetValue, which may be more than the coins can show.
class TRV_MoneyItem : public TRV_Item {
  DECLARE_SERIAL(TRV_MoneyItem)

 public:
  TRV_MoneyItem() = default;
  // Deletes every coin.
  ~TRV_MoneyItem() override;
  // The item's form, then the coin array (count, then each coin).  Loading replaces the coins.
  void Serialize(CArchive& ar) override;

  // Makes change: every coin is dropped, then theSpace's currencies are taken in list order,
  // skipping flagged ones and those of unit value 0, each taking as many whole units of what
  // is left as it can.  A coin count stops at 2^31 - 1; what a currency cannot take is left
  // for the next.  The value field keeps the whole amount; what no coin expresses is lost
  // from GetValue only.
  void SetValue(LONGLONG nAmount) override;
  // Coins by size or weight per coin: u >= 0 counts count x u, u < 0 makes -u coins share one
  // unit (-(count / u), plus 1 when there is a remainder).  32-bit sums, wrapping.
  int GetSize() override;
  int GetWeight() override;
  // The sum of count x unit value over the coins, in 64 bits.
  LONGLONG GetValue() override;

  // Adds n coins (n may be negative) of the currency to its coin, or inserts a new coin
  // after those of equal or smaller unit value.  Answers the coin, null for a null currency.
  TRV_Money* AddCoins(TRV_Currency* pCurrency, int nCount);

  const CObArray& GetCoins() const { return m_coins; }
  LONGLONG GetValueField() const { return m_nValue; }

 private:
  void DeleteCoins();
  TRV_Money* CoinOf(const TRV_Currency* pCurrency) const;
  int SumPerCoin(int (*figure)(const TRV_Currency&)) const;

  CObArray m_coins;  // TRV_Money, owned
};
