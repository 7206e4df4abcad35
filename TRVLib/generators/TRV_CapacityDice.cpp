// TRV_CapacityDice: the archive form of the dice map and the capacities rolled from it.
#include "TRVLib/generators/TRV_CapacityDice.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_Power.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/world/TRV_Space.h"

// Keeps owned dice by name and turns them into capacities of a generated object. The map holds
// plain pointers, so the destructor, loading and SetDice each delete what they drop. RollInto
// finds the declaration for a name, lets it make the capacity and limit the rolled base, then
// looks the name up in the object again: if another capacity or none is found there, the new one
// was not kept and is deleted.
TRV_CapacityDice::~TRV_CapacityDice() { DeleteAll(); }

void TRV_CapacityDice::DeleteAll() {
  CString key;
  CObject* dice = nullptr;
  for (POSITION pos = GetStartPosition(); pos != nullptr;) {
    GetNextAssoc(pos, key, dice);
    delete dice;
  }
  RemoveAll();
}

void TRV_CapacityDice::SetDice(const CString& strName, TRV_Power* pDice) {
  CObject* old = nullptr;
  // Setting the same dice again under its name must not delete it, because the pointer is stored
  // on the next line.
  if (Lookup(strName, old) && old != pDice) delete old;
  SetAt(strName, pDice);
}

void TRV_CapacityDice::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CMapStringToOb::Serialize(ar);
    return;
  }
  DeleteAll();
  SerializeOwned(ar, RUNTIME_CLASS(TRV_Power));
}

void TRV_CapacityDice::RollInto(TRV_GenerateObject* pObject, TRV_Random* pRandom) const {
  CString name;
  CObject* dice = nullptr;
  for (POSITION pos = GetStartPosition(); pos != nullptr;) {
    GetNextAssoc(pos, name, dice);
    TRV_AccomParam* declaration = theSpace.m_declarations.Lookup(name);
    if (declaration == nullptr || dice == nullptr) continue;
    TRV_Capacity* capacity = declaration->CreateCapacity();
    if (capacity == nullptr) continue;
    capacity->m_nBase = declaration->ClampBase(static_cast<const TRV_Power*>(dice)->Roll(pRandom));
    pObject->AddCapacity(capacity);
    if (pObject->GetCapacity(declaration->GetName()) != capacity) delete capacity;
  }
}
