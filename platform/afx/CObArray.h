// CObArray: an array of CObject pointers (it owns none of them) with MFC's archive form.
#pragma once

#include "platform/afx/CArray.h"

class CArchive;

class CObArray : public CArray<CObject*, CObject*> {
  DECLARE_SERIAL(CObArray)

 public:
  // MFC's form: WriteCount, then each element with WriteObject.  Loading replaces the
  // elements (deleting none) with untyped ReadObject results, back-references allowed.
  void Serialize(CArchive& ar) override;
  // For arrays that own their elements: loading first empties the array (deleting
  // none), then appends each element as it is read with ReadOwnedObject(pElementClass),
  // so foreign classes and back-references raise CArchiveException and the elements
  // read before a failure are in the array for the owner to delete.  Storing is as Serialize.
  void SerializeOwned(CArchive& ar, const CRuntimeClass* pElementClass);
};
