// The reference registry behind FormatReference and TRV_Space::FindObject.
#include "TRVLib/object/TRV_Reference.h"

#include <unordered_map>

#include "TRVLib/object/TRV_Object.h"
#include "TRVLib/object/TRV_SmallObject.h"

namespace {

struct ReferenceRegistry {
  DWORD m_nextNumber = 1;
  std::unordered_map<DWORD, CObject*> m_byNumber;
  std::unordered_map<const CObject*, DWORD> m_byObject;
};

// Never destroyed: framework objects may be destroyed by other static destructors at exit.
ReferenceRegistry& Registry() {
  static ReferenceRegistry* s_registry = new ReferenceRegistry;
  return *s_registry;
}

}  // namespace

// Lets the root destructors skip the hash lookup while nothing has been issued.
std::size_t trv_reference_detail::g_issuedCount = 0;

CString FormatInt(int nValue) {
  CString text;
  text.Format("%d", nValue);
  return text;
}

CString FormatReference(const CObject* pObject) {
  if (pObject == nullptr) return CString("#0");
  CObject* pMutable = const_cast<CObject*>(pObject);
  if (dynamic_cast<TRV_Object*>(pMutable) == nullptr &&
      dynamic_cast<TRV_SmallObject*>(pMutable) == nullptr)
    return CString("#0");
  ReferenceRegistry& reg = Registry();
  auto found = reg.m_byObject.find(pObject);
  DWORD number;
  if (found != reg.m_byObject.end()) {
    number = found->second;
  } else {
    number = reg.m_nextNumber++;
    while (number == 0 || reg.m_byNumber.count(number) != 0) number = reg.m_nextNumber++;
    reg.m_byObject.emplace(pObject, number);
    reg.m_byNumber.emplace(number, pMutable);
    trv_reference_detail::g_issuedCount = reg.m_byObject.size();
  }
  CString text;
  text.Format("#%u", static_cast<unsigned>(number));
  return text;
}

CObject* TRV_LookupReference(DWORD nNumber) {
  if (nNumber == 0 || trv_reference_detail::g_issuedCount == 0) return nullptr;
  ReferenceRegistry& reg = Registry();
  auto found = reg.m_byNumber.find(nNumber);
  return found == reg.m_byNumber.end() ? nullptr : found->second;
}

void trv_reference_detail::Forget(const CObject* pObject) {
  ReferenceRegistry& reg = Registry();
  auto found = reg.m_byObject.find(pObject);
  if (found == reg.m_byObject.end()) return;
  reg.m_byNumber.erase(found->second);
  reg.m_byObject.erase(found);
  trv_reference_detail::g_issuedCount = reg.m_byObject.size();
}
