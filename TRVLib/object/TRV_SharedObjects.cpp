// The share counts of archive-made objects that only references hold, and classes by name.
#include "TRVLib/object/TRV_SharedObjects.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace {

// Never destroyed: holders destroyed by other static destructors still find it.
std::unordered_map<const CObject*, int>& Shares() {
  static auto* shares = new std::unordered_map<const CObject*, int>;
  return *shares;
}

}  // namespace

void TRV_HoldShared(CObject* pObject, BOOL bCreated) {
  if (pObject == nullptr) return;
  auto& shares = Shares();
  if (bCreated) {
    shares[pObject] += 1;
    return;
  }
  auto it = shares.find(pObject);
  if (it != shares.end()) ++it->second;
}

void TRV_ReleaseShared(CObject* pObject) {
  if (pObject == nullptr) return;
  auto& shares = Shares();
  auto it = shares.find(pObject);
  if (it == shares.end()) return;
  if (--it->second > 0) return;
  shares.erase(it);
  delete pObject;
}

void TRV_HandOverShared(CObject* pObject) {
  auto& shares = Shares();
  auto it = shares.find(pObject);
  if (it != shares.end() && --it->second <= 0) shares.erase(it);
}

void TRV_ForgetShared(const CObject* pObject) {
  auto& shares = Shares();
  if (!shares.empty()) shares.erase(pObject);
}

int TRV_SharedCount(const CObject* pObject) {
  auto it = Shares().find(pObject);
  return it == Shares().end() ? 0 : it->second;
}

CObject* TRV_ReadShared(CArchive& ar, const CRuntimeClass* pClass) {
  BOOL bCreated = FALSE;
  CObject* pObject = ar.ReadObject(pClass, bCreated);
  TRV_HoldShared(pObject, bCreated);
  return pObject;
}

void TRV_SharedArray::Add(CObject* pObject) {
  m_objects.Add(pObject);
  TRV_HoldShared(pObject);
}

void TRV_SharedArray::RemoveAll() {
  for (INT_PTR i = 0; i < m_objects.GetSize(); ++i) TRV_ReleaseShared(m_objects[i]);
  m_objects.RemoveAll();
}

void TRV_SharedArray::Load(CArchive& ar, const CRuntimeClass* pClass, TRV_SharedReader read) {
  RemoveAll();
  const DWORD_PTR count = ar.ReadCount();
  // Every object tag takes at least a WORD.
  ar.CheckCount(count, 2);
  for (DWORD_PTR i = 0; i < count; ++i) m_objects.Add(read(ar, pClass));
}

void TRV_LoadSharedMap(CArchive& ar, CMapStringToOb& map, const CRuntimeClass* pClass, BOOL bUpperCase,
                       TRV_SharedReader read) {
  const DWORD_PTR count = ar.ReadCount();
  // A key of at least one length byte and an object tag of two bytes per entry.
  ar.CheckCount(count, 3);
  for (DWORD_PTR i = 0; i < count; ++i) {
    CString key;
    ar >> key;
    if (bUpperCase) key.MakeUpper();
    CObject* value = read(ar, pClass);
    CObject* old = nullptr;
    if (map.Lookup(key, old)) TRV_ReleaseShared(old);
    map.SetAt(key, value);
  }
}

void TRV_SetSharedAt(CMapStringToOb& map, const CString& strKey, CObject* pObject) {
  CObject* old = nullptr;
  if (map.Lookup(strKey, old) && old == pObject) return;
  TRV_HoldShared(pObject);
  if (pObject != nullptr)
    map.SetAt(strKey, pObject);
  else
    map.RemoveKey(strKey);
  TRV_ReleaseShared(old);
}

void TRV_ReleaseSharedMap(CMapStringToOb& map) {
  CString key;
  CObject* value = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
    map.GetNextAssoc(pos, key, value);
    TRV_ReleaseShared(value);
  }
  map.RemoveAll();
}

const CRuntimeClass* TRV_ClassByName(LPCSTR lpszClassName) {
  if (const CRuntimeClass* registered = CRuntimeClass::FromName(lpszClassName)) return registered;
  // Not serialisable and derived from CObject alone: ReadObject refuses every stored class.
  static auto* standIns = new std::map<std::string, std::unique_ptr<CRuntimeClass>>;
  auto& standIn = (*standIns)[lpszClassName];
  if (!standIn) {
    standIn = std::make_unique<CRuntimeClass>(
        CRuntimeClass{nullptr, 0, 0xFFFF, nullptr, RUNTIME_CLASS(CObject)});
    standIn->m_lpszClassName = standIns->find(lpszClassName)->first.c_str();
  }
  return standIn.get();
}
