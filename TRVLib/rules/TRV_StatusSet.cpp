// TRV_StatusSet: the archive form and the status copy an entry gives.
#include "TRVLib/rules/TRV_StatusSet.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Status.h"

// Gives an object its own copy of a prototype status when a formula, evaluated for that object, is
// nonzero. Storing and loading keep one field order, prototype first.
IMPLEMENT_SERIAL(TRV_StatusSet, CObject, 1)

TRV_StatusSet::TRV_StatusSet() { m_condition.SetFormula("1"); }

TRV_StatusSet::~TRV_StatusSet() = default;

void TRV_StatusSet::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_pPrototype);
  } else {
    m_pPrototype.Load(ar);
  }
  m_condition.Serialize(ar);
}

TRV_Status* TRV_StatusSet::AddTo(TRV_GenerateObject* pObject) {
  if (pObject == nullptr || m_pPrototype == nullptr) return nullptr;
  if (m_condition.CalculateFor(pObject, nullptr, nullptr) == 0) return nullptr;
  CObject* copy = CloneBySerialization(static_cast<const CObject*>(m_pPrototype));
  if (copy == nullptr || !copy->IsKindOf(RUNTIME_CLASS(TRV_Status))) {
    delete copy;
    return nullptr;
  }
  auto* status = static_cast<TRV_Status*>(copy);
  pObject->PutStatus(status);
  // Looking the name up again tells whether the object kept this very copy; when it holds another
  // status or none under that name, the copy is still ours to delete.
  if (pObject->GetStatus(status->GetName()) != status) {
    delete status;
    return nullptr;
  }
  return status;
}
