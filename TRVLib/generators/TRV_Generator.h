// TRV_Generator: a named, saved template that makes framework objects and gives them its name.
#pragma once

#include "TRVLib/object/TRV_Object.h"

class TRV_Random;

class TRV_Generator : public TRV_Object {
  DECLARE_SERIAL(TRV_Generator)

 public:
  TRV_Generator() = default;
  ~TRV_Generator() override = default;

  // Fills pObject (or, when null, a new object of the generator's kind, owned by the
  // caller) and answers it.  An object of the wrong kind is refused: the answer is null and
  // the object is untouched.  Dice roll on pRandom (null: theRandom); formulas get pRandom
  // as their random source.  The generator itself does not change.
  virtual CObject* Generate(TRV_Random* pRandom, CObject* pObject);

 protected:
  // The object to fill: pObject when it is a T, a new T when it is null, else null.
  template <class T>
  static T* TakeOrMake(CObject* pObject) {
    if (pObject == nullptr) return new T;
    return pObject->IsKindOf(T::GetThisClass()) ? static_cast<T*>(pObject) : nullptr;
  }
};
