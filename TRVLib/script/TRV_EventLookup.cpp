// TRV_EventLookup: world lookup, lookup with locals and locals first.
#include "TRVLib/script/TRV_EventLookup.h"

#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/world/TRV_Space.h"

namespace {

// Resolves command names to objects of theSpace along three paths that differ in whether and when
// the run's locals are consulted. Text found in a variable counts only in its "#n" form, which
// ByReferenceText hands to theSpace.
bool StartsName(char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_'; }

// A "#n" text through the reference registry; null for any other text.
CObject* ByReferenceText(const CString& strValue) {
  // The empty test must come first, as it guards the read of character 0.
  if (strValue.IsEmpty() || strValue[0] != '#') return nullptr;
  return theSpace.FindObject(strValue, nullptr);
}

}  // namespace

CObject* TRV_EventLookup::World(const CString& strName) {
  if (strName.IsEmpty()) return nullptr;
  if (strName[0] == '#') return ByReferenceText(strName);
  if (!StartsName(strName[0])) return nullptr;
  if (CObject* pObject = theSpace.m_references.Lookup(strName)) return pObject;
  CString value;
  if (theSpace.m_systemVariables.Lookup(TRV_NameMap<CObject>::KeyOf(strName), value)) return ByReferenceText(value);
  return nullptr;
}

CObject* TRV_EventLookup::WithLocals(const CString& strName, const CMapStringToString& locals) {
  return theSpace.FindObject(strName, &locals);
}

CObject* TRV_EventLookup::LocalsFirst(const CString& strName, const CMapStringToString& locals) {
  CString value;
  if (locals.Lookup(strName, value)) {
    // A local that names no live object does not end the search: with "Hero" set to "5" this gives
    // null and theSpace is asked for "Hero".
    if (CObject* pObject = ByReferenceText(value)) return pObject;
  }
  return theSpace.FindObject(strName, nullptr);
}

TRV_GenerateObject* TRV_EventLookup::WithProtocol(CObject* pObject) {
  // static_cast checks nothing at run time, so IsKindOf has to precede it.
  return pObject != nullptr && pObject->IsKindOf(RUNTIME_CLASS(TRV_GenerateObject)) ? static_cast<TRV_GenerateObject*>(pObject)
                                                                                     : nullptr;
}
