// TRV_Status: a named lasting condition of a parameter object; the root of the status family.
#pragma once

#include "TRVLib/object/TRV_Object.h"

class TRV_GenerateObject;
class TRV_ResultSet;

// Definitions live in theSpace's status map, owned by it, and are copied into the objects
// that take them (by storing and reading back, so a copy has every archived field).  An
// attached status belongs to the one object whose status map holds it.  A status acts only
// by appending results to the set it is given; it never changes another object directly.
class TRV_Status : public TRV_Object {
  DECLARE_SERIAL(TRV_Status)

 public:
  TRV_Status() = default;
  ~TRV_Status() override = default;
  // Name, second name, the int.
  void Serialize(CArchive& ar) override;

  // The owner calls OnAttach after storing the status and OnDetach before deleting it;
  // pResults is the set passed to AddStatus or RemoveStatus (may be null).  Nothing here.
  virtual void OnAttach(TRV_GenerateObject* pOwner, TRV_ResultSet* pResults);
  virtual void OnDetach(TRV_GenerateObject* pOwner, TRV_ResultSet* pResults);
  // Lets the status act on the target by appending to pResults; always 1.
  virtual int Apply(CObject* pIgnored, CObject* pTarget, TRV_ResultSet* pResults);
  // 1 while the status lasts after nTime more has passed, 0 when it has run out; the plain
  // status always lasts.
  virtual int Advance(int nTime);
  // 0 in every status class; nothing asks it.
  virtual int QueryState();
  // A fresh roll of the resistance or power dice from theRandom; 0 without dice.
  virtual int RollResist();
  virtual int RollPower();
  // How another status that comes to this one's owner combines with it: 1 the owner keeps
  // the other in place of this one; -1 it keeps this one (which may have taken over the
  // other's time) and drops the other; 0 the other is not merged with this one (another
  // name, or refused).  Here -1 when the names are equal without regard to case, else 0.
  virtual int MergeWith(TRV_Status* pOther);

  CString m_secondName;  // archived; nothing reads it
  int m_nValue = 1;      // archived; nothing reads it
};
