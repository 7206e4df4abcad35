// TRV_Money: registration and the archive form.
#include "TRVLib/rules/TRV_Money.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/world/TRV_Space.h"

// Archives a coin count with its currency by name and turns the name back into a pointer on
// loading. The currency list of theSpace must therefore be filled before any money is read.
IMPLEMENT_SERIAL(TRV_Money, TRV_SmallObject, 1)

namespace {

TRV_Currency* FindCurrency(const CString& name) {
  for (INT_PTR i = 0; i < theSpace.m_currencies.GetSize(); ++i) {
    auto* currency = static_cast<TRV_Currency*>(theSpace.m_currencies[i]);
    // Null entries in the list are skipped.
    if (currency != nullptr && currency->GetName() == name) return currency;
  }
  return nullptr;
}

}  // namespace

void TRV_Money::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nCount;
    if (m_pCurrency == nullptr) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    ar << m_pCurrency->GetName();
  } else {
    CString name;
    ar >> m_nCount >> name;
    m_pCurrency = FindCurrency(name);
    // By now the count has already been overwritten with the loaded one.
    if (m_pCurrency == nullptr) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
  }
}
