// Helpers of the framework tests around parameter objects: capacities made from a declaration, declarations in theSpace.
#pragma once

#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/world/TRV_Space.h"

// Makes a capacity of the declaration with the given numbers and adds it to the object,
// which then owns it.
inline TRV_Capacity* AddNewCapacity(TRV_GenerateObject& object, TRV_AccomParam& declaration, int base,
                                    int bonus = 0) {
  TRV_Capacity* capacity = declaration.CreateCapacity();
  capacity->m_nBase = base;
  capacity->m_nBonus = bonus;
  object.AddCapacity(capacity);
  return capacity;
}

// Registers a declaration in theSpace under its name for as long as it lives, so that
// capacities of it can be loaded.
template <class T>
class DeclaredInSpace {
 public:
  explicit DeclaredInSpace(const char* name) {
    m_declaration.SetName(name);
    theSpace.m_declarations.SetAt(name, &m_declaration);
  }
  ~DeclaredInSpace() { theSpace.m_declarations.RemoveKey(m_declaration.GetName()); }
  DeclaredInSpace(const DeclaredInSpace&) = delete;
  DeclaredInSpace& operator=(const DeclaredInSpace&) = delete;

  T* operator->() { return &m_declaration; }
  T& operator*() { return m_declaration; }

 private:
  T m_declaration;
};
