// TRV_CapacitySet: the archive form and the capacity an entry makes.
#include "TRVLib/rules/TRV_CapacitySet.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/world/TRV_Space.h"

// Turns a generator's entry into a live capacity: the declaration creates the object, the value
// dice fill its base and the current dice set its starting current value. AddTo builds on
// MakeCapacity and settles who owns the result.
IMPLEMENT_SERIAL(TRV_CapacitySet, CObject, 1)

TRV_CapacitySet::TRV_CapacitySet() : m_currentDice(0, 0, 10000, 0) {}

void TRV_CapacitySet::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_pDeclaration);
  } else {
    // Cleared first, so a failed read leaves null and not the previous declaration.
    m_pDeclaration = nullptr;
    BOOL created = FALSE;
    CObject* read = ar.ReadObject(RUNTIME_CLASS(TRV_AccomParam), created);
    auto* declaration = static_cast<TRV_AccomParam*>(read);
    // A created object is a private copy that serves only to supply its name for the lookup.
    if (created) {
      TRV_AccomParam* registered = theSpace.m_declarations.Lookup(declaration->GetName());
      delete declaration;
      if (registered == nullptr) AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
      declaration = registered;
    }
    m_pDeclaration = declaration;
  }
  m_valueDice.Serialize(ar);
  m_currentDice.Serialize(ar);
  m_formula.Serialize(ar);
}

TRV_Capacity* TRV_CapacitySet::MakeCapacity(TRV_Random* pRandom) const {
  if (m_pDeclaration == nullptr) return nullptr;
  TRV_Capacity* capacity = m_pDeclaration->CreateCapacity();
  if (capacity == nullptr) return nullptr;
  capacity->RollValue(m_valueDice, pRandom);
  // The value must be rolled before this, as the current value is a share of it: value 50 and roll
  // 7500 give 375000 / 10000 = 37.
  const int roll = m_currentDice.Roll(pRandom);
  const int product = static_cast<int>(static_cast<unsigned int>(capacity->GetValue(nullptr)) *
                                       static_cast<unsigned int>(roll));
  capacity->SetCurrent(product / 10000);
  return capacity;
}

TRV_Capacity* TRV_CapacitySet::AddTo(TRV_GenerateObject* pObject, TRV_Random* pRandom) const {
  if (pObject == nullptr) return nullptr;
  TRV_Capacity* capacity = MakeCapacity(pRandom);
  if (capacity == nullptr) return nullptr;
  pObject->AddCapacity(capacity);
  // Finding this very pointer under the name proves that the object kept it; otherwise it is still
  // ours to delete.
  if (pObject->GetCapacity(m_pDeclaration->GetName()) != capacity) {
    delete capacity;
    return nullptr;
  }
  return capacity;
}
