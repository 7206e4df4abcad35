// TRV_Money: so many coins of one currency, the content of a purse.
#pragma once

#include "TRVLib/object/TRV_SmallObject.h"

class TRV_Currency;

class TRV_Money : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Money)

 public:
  TRV_Money() = default;
  TRV_Money(TRV_Currency* pCurrency, int nCount) : m_nCount(nCount), m_pCurrency(pCurrency) {}
  ~TRV_Money() override = default;
  // Count (32-bit), then the currency's name.  Storing without a currency raises
  // CArchiveException (generic) after the count; loading looks the name up in theSpace's
  // currency list (exact case, first match) and raises it, leaving no currency, when the
  // name is not there.
  void Serialize(CArchive& ar) override;

  int m_nCount = 0;
  TRV_Currency* m_pCurrency = nullptr;  // theSpace's, not owned
};
