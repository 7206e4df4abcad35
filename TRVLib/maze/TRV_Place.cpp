// TRV_PlaceObject and its kinds: registration, archive forms and the dungeon's floor stack.
#include "TRVLib/maze/TRV_Place.h"

#include <climits>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "TRVLib/frame/TRV_Interface.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Position.h"
#include "TRVLib/object/TRV_SharedObjects.h"

// Archives places and the roads between them, and manages a dungeon's floors. Each Serialize here
// runs its base class's version first, so loading must read the parts in that same base-first
// order. A dungeon also presents its floors as contents of the object protocol, so callers of
// GetContent and AddContent go through the same checks as GetFloor and AddFloor. The dungeon
// deletes its floors, while a term place's objects and a road's ends are only referred to.
IMPLEMENT_SERIAL(TRV_PlaceObject, TRV_GenerateObject, 1)
IMPLEMENT_SERIAL(TRV_TermPlace, TRV_PlaceObject, 1)
IMPLEMENT_SERIAL(TRV_Town, TRV_TermPlace, 1)
IMPLEMENT_SERIAL(TRV_Dungeon, TRV_TermPlace, 1)
IMPLEMENT_SERIAL(TRV_Road, TRV_GenerateObject, 1)

TRV_PlaceObject::~TRV_PlaceObject() = default;

void TRV_PlaceObject::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_view);
  } else {
    // Loading goes through the shared reference so that the place ends up holding a share in the
    // view it reads.
    m_view.Load(ar);
  }
  m_condition.Serialize(ar);
}

void TRV_TermPlace::Serialize(CArchive& ar) {
  TRV_PlaceObject::Serialize(ar);
  m_objects.Serialize(ar);
}

int TRV_TermPlace::GetObjectCount() { return static_cast<int>(m_objects.GetSize()); }

int TRV_TermPlace::CanEnter(CObject*, TRV_Position*) { return 1; }

void TRV_TermPlace::SetPlaceTag(int nValue, TRV_Position* pPosition) {
  if (pPosition) pPosition->m_placeTag = nValue;
}

TRV_Dungeon::~TRV_Dungeon() {
  for (INT_PTR i = 0; i < m_floors.GetSize(); ++i) delete m_floors[i];
  m_floors.RemoveAll();
}

void TRV_Dungeon::Serialize(CArchive& ar) {
  TRV_TermPlace::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_firstValue << m_secondValue;
    m_floors.Serialize(ar);
    return;
  }
  ar >> m_firstValue >> m_secondValue;
  // The old floors go first: the load refills this array, and their pointers would otherwise be
  // lost.
  for (INT_PTR i = 0; i < m_floors.GetSize(); ++i) delete m_floors[i];
  m_floors.RemoveAll();
  m_floors.SerializeOwned(ar, RUNTIME_CLASS(TRV_FieldFloor));
  for (INT_PTR i = 0; i < m_floors.GetSize(); ++i) {
    // AddFloor and RemoveFloor read m_floorNumber from entries without a null check, so a null
    // entry must not survive loading.
    if (!m_floors[i]) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  }
}

CObject* TRV_Dungeon::GetContent(int nIndex) { return GetFloor(nIndex); }

int TRV_Dungeon::AddContent(CObject* pObject) { return AddFloor(pObject); }

int TRV_Dungeon::GetContentCount() { return GetFloorCount(); }

int TRV_Dungeon::GetFloorCount() { return static_cast<int>(m_floors.GetSize()); }

int TRV_Dungeon::CanLeave(CObject*, TRV_Position*) { return 0; }

void TRV_Dungeon::OnLeave(CObject*, TRV_Position*) {}

TRV_FieldFloor* TRV_Dungeon::GetFloor(int nIndex) {
  if (nIndex < 0 || nIndex >= m_floors.GetSize()) return nullptr;
  return static_cast<TRV_FieldFloor*>(m_floors[nIndex]);
}

int TRV_Dungeon::AddFloor(CObject* pObject) {
  if (!pObject || !pObject->IsKindOf(RUNTIME_CLASS(TRV_FieldFloor))) return -1;
  auto* pFloor = static_cast<TRV_FieldFloor*>(pObject);
  for (INT_PTR i = 0; i < m_floors.GetSize(); ++i) {
    if (m_floors[i] == pFloor) return -1;  // already ours; a second entry would delete it twice
  }
  // Numbering follows the last floor, not the count: with floors 1, 2 and 3, removing 2 and then
  // adding gives 4, while removing 3 and then adding gives 3 again.
  int nNumber = 1;
  if (m_floors.GetSize() > 0) {
    const int nLast = GetFloor(GetFloorCount() - 1)->m_floorNumber;
    if (nLast == INT_MAX) return -1;
    nNumber = nLast + 1;
  }
  pFloor->SetFloorNumber(nNumber);
  const int nIndex = GetFloorCount();
  m_floors.Add(pFloor);
  return nIndex;
}

int TRV_Dungeon::RemoveFloor(int nNumber) {
  for (INT_PTR i = 0; i < m_floors.GetSize(); ++i) {
    auto* pFloor = static_cast<TRV_FieldFloor*>(m_floors[i]);
    if (pFloor->m_floorNumber != nNumber) continue;
    // The remaining floors keep their numbers, so after a removal a floor's index need not be its
    // number minus 1.
    m_floors.RemoveAt(i);
    delete pFloor;
    return 1;
  }
  return 0;
}

void TRV_Road::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_value;
    ar.WriteObject(m_endA);
    ar.WriteObject(m_endB);
  } else {
    ar >> m_value;
    // Passing the class makes ReadObject reject an object of another kind, which the static_cast
    // relies on.
    m_endA = static_cast<TRV_PlaceObject*>(ar.ReadObject(RUNTIME_CLASS(TRV_PlaceObject)));
    m_endB = static_cast<TRV_PlaceObject*>(ar.ReadObject(RUNTIME_CLASS(TRV_PlaceObject)));
  }
}
