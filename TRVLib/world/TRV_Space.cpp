// TRV_Space: construction, destruction, Clear and the archive form of the world object.
#include "TRVLib/world/TRV_Space.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CStringArray.h"
#include "TRVLib/frame/TRV_FrameWork.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_Currency.h"
#include "TRVLib/object/TRV_PoolRegistry.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/object/TRV_SmallPool.h"
#include "TRVLib/object/TRV_Time.h"
#include "TRVLib/rules/TRV_ArrangeParty.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_PCMakingRequest.h"

IMPLEMENT_SERIAL(TRV_Space, TRV_Object, 1)

TRV_Space theSpace;

namespace {

const char* const kFolderNames[TRV_Space::kFolderCount] = {"sound", "cg", "maskcg", "bgm", "text", "save", "output"};
const char kEndMarker[] = "End of TRQ";

bool Contains(const CObArray& array, const CObject* pObject) {
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    if (array.GetAt(i) == pObject) return true;
  return false;
}

}  // namespace

TRV_Space::TRV_Space() {
  // The calendar tables are built by their own constructors (12 months, 7 weekdays).
  for (int i = 0; SmallPoolTable[i].m_elementSize != 0; ++i) {
    auto* pPool = new TRV_SmallPool(SmallPoolTable[i].m_slots, SmallPoolTable[i].m_elementSize);
    m_pools.Add(pPool);
    // Only the global space serves the allocation operators; a second space (an
    // archive's creation function) keeps its pools to itself.
    if (this == &theSpace) TRV_PoolRegistry::Attach(pPool);
  }
  Reset();
  m_frameWork = new TRV_FrameWork;
  m_party = new TRV_Party;
}

TRV_Space::~TRV_Space() {
  DeletePCMakingRequests();
  Clear();
  delete m_frameWork;
  m_frameWork = nullptr;
  delete m_party;
  m_party = nullptr;
  RetirePools(m_pools);
}

void TRV_Space::RetirePools(CObArray& pools) {
  for (INT_PTR i = 0; i < pools.GetSize(); ++i) {
    auto* pPool = static_cast<TRV_SmallPool*>(pools.GetAt(i));
    // A pool still holding objects (deleted later by other static destructors) must
    // outlive them; it stays with the allocator until the process ends.
    if (TRV_PoolRegistry::IsAttached(pPool) && pPool->GetUsedCount() != 0) continue;
    TRV_PoolRegistry::Detach(pPool);
    delete pPool;
  }
  pools.RemoveAll();
}

void TRV_Space::Reset() {
  m_storedSetting = 2097152;
  m_firstYear = 1;
  m_hoursPerDay = 24;
  m_minutesPerHour = 60;
  m_secondsPerMinute = 60;
  delete m_clock;
  m_clock = new TRV_Time;
  delete m_arrangement;
  m_arrangement = new TRV_ArrangeParty;
  m_arrangement->m_nCount = 6;
  for (int i = 0; i < 3; ++i) {
    m_arrangement->m_mostPerRow.Add(2);
    m_arrangement->m_firstPerRow.Add(2);
  }
  m_version = 1;
  m_storedFlag = 0;
  for (int i = 0; i < kFolderCount; ++i) m_folders[i] = kFolderNames[i];
  SetConstants();
}

void TRV_Space::DeleteElements(CObArray& array) {
  for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array.GetAt(i);
  array.RemoveAll();
}

void TRV_Space::Clear() {
  m_declarations.RemoveAllDelete();
  m_statusDefinitions.RemoveAllDelete();
  DeleteElements(m_collection1);
  DeleteElements(m_collection2);
  DeleteElements(m_collection3);
  DeleteElements(m_currencies);
  // The archived place and the party's place are only references; they must not
  // outlive the list that owns the places.
  if (m_place != nullptr && Contains(m_places, m_place)) m_place = nullptr;
  if (m_party != nullptr && m_party->m_position.m_place != nullptr && Contains(m_places, m_party->m_position.m_place))
    m_party->m_position.m_place = nullptr;
  DeleteElements(m_places);
  DeleteElements(m_collection4);
  DeleteElements(m_collection5);
  delete m_clock;
  m_clock = nullptr;
  DeleteElements(m_collection6);
  DeleteElements(m_collection7);
  m_variables.RemoveAll();
  m_references.RemoveAll();
  m_systemVariables.RemoveAll();
  delete m_arrangement;
  m_arrangement = nullptr;
}

// The place list owns its places, but the archived place is written first, so its
// entry in the list comes back as a reference to the object already read; that one
// back-reference is allowed, any other would give a place two owners.
static void SerializePlaces(CArchive& ar, CObArray& places, TRV_PlaceObject* pArchivedPlace) {
  if (ar.IsStoring()) {
    places.Serialize(ar);
    return;
  }
  DWORD_PTR nCount = ar.ReadCount();
  ar.CheckCount(nCount, 2);
  for (DWORD_PTR i = 0; i < nCount; ++i) {
    CObject* pPlace = ar.ReadObject(RUNTIME_CLASS(TRV_PlaceObject));
    bool bAdopted = pPlace != nullptr && pPlace == pArchivedPlace && !Contains(places, pPlace);
    if (!bAdopted && pPlace != nullptr && Contains(places, pPlace))
      AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    places.Add(pPlace);
  }
}

void TRV_Space::Serialize(CArchive& ar) {
  TRV_PlaceObject* pReadPlace = nullptr;
  try {
    SerializeBody(ar, pReadPlace);
  } catch (...) {
    // A place read as the archived place but not yet adopted by the place list belongs
    // to nobody; a failed load must not leak it.
    if (pReadPlace != nullptr && !Contains(m_places, pReadPlace)) {
      if (m_place == pReadPlace) m_place = nullptr;
      delete pReadPlace;
    }
    throw;
  }
}

void TRV_Space::SerializeBody(CArchive& ar, TRV_PlaceObject*& pReadPlace) {
  TRV_Object::Serialize(ar);
  const CRuntimeClass* pAny = RUNTIME_CLASS(CObject);
  if (ar.IsStoring()) {
    ar << 1;
    ar << m_storedSetting << m_firstYear << m_hoursPerDay << m_minutesPerHour << m_secondsPerMinute;
    ar.WriteObject(m_clock);
    ar << m_storedValue;
    ar.WriteObject(m_place);
    for (const CString& folder : m_folders) ar << folder;
    ar.WriteObject(m_arrangement);
    ar << m_storedFlag;
  } else {
    ar >> m_version;
    Clear();
    m_place = nullptr;
    ar >> m_storedSetting >> m_firstYear >> m_hoursPerDay >> m_minutesPerHour >> m_secondsPerMinute;
    m_clock = ar.ReadOwned<TRV_Time>();
    ar >> m_storedValue;
    m_place = static_cast<TRV_PlaceObject*>(ar.ReadObject(RUNTIME_CLASS(TRV_PlaceObject)));
    pReadPlace = m_place;
    for (CString& folder : m_folders) ar >> folder;
    m_arrangement = ar.ReadOwned<TRV_ArrangeParty>();
    ar >> m_storedFlag;
  }
  m_declarations.SerializeOwned(ar, RUNTIME_CLASS(TRV_AccomParam));
  m_statusDefinitions.SerializeOwned(ar, RUNTIME_CLASS(TRV_Status));
  m_collection1.SerializeOwned(ar, pAny);
  m_collection2.SerializeOwned(ar, pAny);
  m_collection3.SerializeOwned(ar, pAny);
  m_textMap.Serialize(ar);
  m_currencies.SerializeOwned(ar, RUNTIME_CLASS(TRV_Currency));
  m_months.Serialize(ar);
  m_weekdays.Serialize(ar);
  SerializePlaces(ar, m_places, m_place);
  m_collection4.SerializeOwned(ar, pAny);
  m_collection5.SerializeOwned(ar, pAny);
  m_textMap.Serialize(ar);
  m_collection6.SerializeOwned(ar, pAny);
  m_collection7.SerializeOwned(ar, pAny);
  m_variables.Serialize(ar);
  m_references.Serialize(ar);
  if (ar.IsStoring()) {
    ar << CString(kEndMarker);
  } else {
    CString marker;
    ar >> marker;
    if (marker != kEndMarker) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
  }
  SetConstants();
}

void TRV_Space::ClearReferences(CObject* pObject, CMapStringToString* pLocals) {
  if (pObject == nullptr) return;
  if (pLocals != nullptr) {
    const CString own = FormatReference(pObject);
    CStringArray names;
    POSITION pos = pLocals->GetStartPosition();
    while (pos != nullptr) {
      CString name, value;
      pLocals->GetNextAssoc(pos, name, value);
      if (value == own) names.Add(name);
    }
    for (INT_PTR i = 0; i < names.GetSize(); ++i) pLocals->SetAt(names[i], "#0");
  }
  CStringArray keys;
  POSITION pos = m_references.GetStartPosition();
  while (pos != nullptr) {
    CString key;
    CObject* value = nullptr;
    m_references.GetNextAssoc(pos, key, value);
    if (value == pObject) keys.Add(key);
  }
  for (INT_PTR i = 0; i < keys.GetSize(); ++i) m_references.CMapStringToOb::SetAt(keys[i], nullptr);
}

TRV_PCMakingRequest* TRV_Space::AddPCMakingRequest() {
  if (m_pointerList1.GetSize() >= kMaxPCMakingRequests) {
    delete static_cast<TRV_PCMakingRequest*>(m_pointerList1[0]);
    m_pointerList1.RemoveAt(0);
  }
  auto* request = new TRV_PCMakingRequest;
  m_pointerList1.Add(request);
  return request;
}

void TRV_Space::DeletePCMakingRequests() {
  for (INT_PTR i = 0; i < m_pointerList1.GetSize(); ++i) delete static_cast<TRV_PCMakingRequest*>(m_pointerList1[i]);
  m_pointerList1.RemoveAll();
}
