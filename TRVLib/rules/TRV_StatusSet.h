// TRV_StatusSet: one status entry of a generator (a prototype and the condition for giving a copy of it).
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_GenerateObject;
class TRV_Status;

class TRV_StatusSet : public CObject {
  DECLARE_SERIAL(TRV_StatusSet)

 public:
  // No prototype; the condition "1".
  TRV_StatusSet();
  // The prototype belongs to its owner (or to the entries that an archive made it for).
  ~TRV_StatusSet() override;
  // Prototype (an object reference, read as a TRV_Status), condition text.
  void Serialize(CArchive& ar) override;

  // With FormulaCurrentObject set to the object, the condition (no names, the default
  // random source); when it is nonzero a copy of the prototype, made through an archive in
  // memory, is stored with PutStatus (no OnAttach).  Answers the copy the object keeps,
  // or null (a copy that the object does not keep is deleted).
  TRV_Status* AddTo(TRV_GenerateObject* pObject);

  TRV_SharedRef<TRV_Status> m_pPrototype;  // not owned; holds a keeper share
  TRV_StatusObForm m_condition;
};
