// TRV_GenerateObject: registration and the default answers of the object protocol.
#include "TRVLib/object/TRV_GenerateObject.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_Formulate.h"

// Supplies the fallback answers for objects that hold no capacities, statuses, contents or
// equipment, so callers can query a TRV_GenerateObject without first finding out its class. A
// subclass overrides the groups it supports, as TRV_Dungeon does for GetContent, AddContent and
// GetContentCount; whatever it leaves alone keeps the answers below.
IMPLEMENT_SERIAL(TRV_GenerateObject, TRV_Object, 1)

TRV_GenerateObject::~TRV_GenerateObject() {
  // FormulaCurrentObject is a bare pointer and would dangle once this object is gone; a pointer to
  // some other object is left as it is.
  if (FormulaCurrentObject == this) FormulaCurrentObject = nullptr;
}

TRV_Capacity* TRV_GenerateObject::GetCapacity(const CString&) { return nullptr; }
int TRV_GenerateObject::AddCapacity(TRV_Capacity*) { return -1; }
TRV_Capacity* TRV_GenerateObject::DetachCapacity(const CString&) { return nullptr; }
TRV_Status* TRV_GenerateObject::GetStatus(const CString&) { return nullptr; }
// Refusal is 0 here but -1 in PutStatus and AddCapacity, so the results cannot be tested the same
// way.
int TRV_GenerateObject::AddStatus(TRV_Status*, TRV_ResultSet*) { return 0; }
int TRV_GenerateObject::PutStatus(TRV_Status*) { return -1; }
int TRV_GenerateObject::RemoveStatus(const CString&, TRV_ResultSet*) { return 0; }
TRV_Status* TRV_GenerateObject::DetachStatus(const CString&) { return nullptr; }
// The array is not emptied, so entries the caller already had in it remain.
void TRV_GenerateObject::GetCapacities(CObArray&) {}
void TRV_GenerateObject::GetStatuses(CObArray&) {}

CObject* TRV_GenerateObject::FindContentByClass(const CRuntimeClass*, CObject*) { return nullptr; }
CObject* TRV_GenerateObject::FindContentWithStatus(const CString&, CObject*) { return nullptr; }
// ppHolder is not written when nothing is found, here and in the deep searches, so a caller should
// look at it only after a non-null result.
CObject* TRV_GenerateObject::FindContentByForm(TRV_Formulate*, CMapStringToString*, TRV_GenerateObject**,
                                               TRV_Random*, CObject*) {
  return nullptr;
}
CObject* TRV_GenerateObject::FindContentDeepByClass(const CRuntimeClass*, TRV_GenerateObject**, CObject*) {
  return nullptr;
}
CObject* TRV_GenerateObject::FindContentDeepWithStatus(const CString&, TRV_GenerateObject**, CObject*) {
  return nullptr;
}

CObject* TRV_GenerateObject::GetEquipment(const CString&) { return nullptr; }
CObject* TRV_GenerateObject::GetEquipmentAt(const CString&, int) { return nullptr; }
int TRV_GenerateObject::PutEquipment(CObject*, const CString&) { return -1; }
CObject* TRV_GenerateObject::RemoveEquipment(const CString&) { return nullptr; }
void TRV_GenerateObject::GetEquipmentItems(CObArray&) {}

CObject* TRV_GenerateObject::FindMoneyAtLeast(LONGLONG) { return nullptr; }
CObject* TRV_GenerateObject::GetContent(int) { return nullptr; }
int TRV_GenerateObject::AddContent(CObject*) { return -1; }
// TRV_Dungeon does not override the removal calls, so they answer 0 for it; its floors are removed
// through RemoveFloor.
int TRV_GenerateObject::RemoveContentAt(int) { return 0; }
int TRV_GenerateObject::RemoveContent(CObject*) { return 0; }
// A count of 0 agrees with GetContent's null, so a loop over the contents simply does not run.
int TRV_GenerateObject::GetContentCount() { return 0; }
void TRV_GenerateObject::CopyContents(CObArray&) {}

void TRV_GenerateObject::SetParent(TRV_GenerateObject*) {}
TRV_GenerateObject* TRV_GenerateObject::GetParent() { return nullptr; }
