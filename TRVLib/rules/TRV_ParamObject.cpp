// TRV_ParamObject: the capacity and status operations of the object protocol, and the archive form.
#include "TRVLib/rules/TRV_ParamObject.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CObArray.h"
#include "TRVLib/rules/TRV_AccomParam.h"

// Holds capacities and statuses in two maps that own them. The Add and Put methods hand an object
// to a map, the Detach methods give it back to the caller, and RemoveStatus and the destructor
// delete. Of the calls that store a status, only AddStatus runs OnAttach; PutStatus and loading
// put it in the map silently.
IMPLEMENT_SERIAL(TRV_ParamObject, TRV_GenerateObject, 1)

namespace {

// Stores value under key and deletes what it displaces (unless it is the same object).
template <class T>
void Replace(TRV_NameMap<T>& map, const CString& key, T* value) {
  // Looked up before SetAt overwrites the entry, which would lose the only pointer to the old
  // object. Storing the same object again must not delete it.
  T* old = map.Lookup(key);
  map.SetAt(key, value);
  if (old != nullptr && old != value) delete old;
}

}  // namespace

// The array receives the map's own pointers, which the map's owner still deletes. Being a
// snapshot, it can be walked while entries are detached, but a removed status leaves a dead
// pointer in it.
void CopyMapValues(const CMapStringToOb& map, CObArray& values) {
  values.RemoveAll();
  values.SetSize(map.GetCount());
  INT_PTR i = 0;
  CString key;
  CObject* value = nullptr;
  for (POSITION pos = map.GetStartPosition(); pos != nullptr;) {
    map.GetNextAssoc(pos, key, value);
    values[i++] = value;
  }
}

void LoadOwnedNameMap(CArchive& ar, CMapStringToOb& map, const CRuntimeClass* pClass) {
  const DWORD_PTR count = ar.ReadCount();
  // A key of at least one length byte and an object tag of two bytes per entry.
  ar.CheckCount(count, 3);
  for (DWORD_PTR i = 0; i < count; ++i) {
    CString key;
    ar >> key;
    // Saved keys that differ only in case, such as "Str" and "STR", meet in one entry here, and
    // the later one wins.
    key.MakeUpper();
    // Read before the earlier object is deleted, so a failed read leaves that one in the map.
    CObject* value = ar.ReadOwnedObject(pClass);
    CObject* old = nullptr;
    if (map.Lookup(key, old)) delete old;
    map.SetAt(key, value);
  }
}

TRV_ParamObject::~TRV_ParamObject() {
  m_capacities.RemoveAllDelete();
  m_statuses.RemoveAllDelete();
}

void TRV_ParamObject::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    m_capacities.Serialize(ar);
    m_statuses.Serialize(ar);
  } else {
    // The maps must be emptied first, since LoadOwnedNameMap deletes only objects whose key comes
    // again and would keep the rest.
    m_capacities.RemoveAllDelete();
    m_statuses.RemoveAllDelete();
    LoadOwnedNameMap(ar, m_capacities, RUNTIME_CLASS(TRV_Capacity));
    LoadOwnedNameMap(ar, m_statuses, RUNTIME_CLASS(TRV_Status));
  }
}

TRV_Capacity* TRV_ParamObject::GetCapacity(const CString& strName) { return m_capacities.Lookup(strName); }

int TRV_ParamObject::AddCapacity(TRV_Capacity* pCapacity) {
  if (pCapacity == nullptr || pCapacity->m_pDeclaration == nullptr) return 0;
  Replace(m_capacities, pCapacity->m_pDeclaration->GetName(), pCapacity);
  return -1;
}

// Only the entry goes; from here on the caller must delete the capacity.
TRV_Capacity* TRV_ParamObject::DetachCapacity(const CString& strName) {
  TRV_Capacity* capacity = m_capacities.Lookup(strName);
  if (capacity != nullptr) m_capacities.RemoveKey(strName);
  return capacity;
}

TRV_Status* TRV_ParamObject::GetStatus(const CString& strName) { return m_statuses.Lookup(strName); }

int TRV_ParamObject::AddStatus(TRV_Status* pStatus, TRV_ResultSet* pResults) {
  // On 0 the status was not taken over, so the caller still owns it.
  if (pStatus == nullptr || m_statuses.Lookup(pStatus->GetName()) != nullptr) return 0;
  m_statuses.SetAt(pStatus->GetName(), pStatus);
  // Runs once the status is in the map, so OnAttach can already find it there by name.
  pStatus->OnAttach(this, pResults);
  return 1;
}

int TRV_ParamObject::PutStatus(TRV_Status* pStatus) {
  // A displaced status is deleted without its OnDetach.
  if (pStatus != nullptr) Replace(m_statuses, pStatus->GetName(), pStatus);
  return -1;
}

int TRV_ParamObject::RemoveStatus(const CString& strName, TRV_ResultSet* pResults) {
  TRV_Status* status = m_statuses.Lookup(strName);
  if (status == nullptr) return 0;
  // OnDetach runs while the status is still in the map; the entry then goes before the object, so
  // the map never holds a deleted status.
  status->OnDetach(this, pResults);
  m_statuses.RemoveKey(strName);
  delete status;
  return 1;
}

TRV_Status* TRV_ParamObject::DetachStatus(const CString& strName) {
  TRV_Status* status = m_statuses.Lookup(strName);
  if (status != nullptr) m_statuses.RemoveKey(strName);
  return status;
}

void TRV_ParamObject::GetCapacities(CObArray& capacities) { CopyMapValues(m_capacities, capacities); }

void TRV_ParamObject::GetStatuses(CObArray& statuses) { CopyMapValues(m_statuses, statuses); }
