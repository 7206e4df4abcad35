// A small holder of capacities and statuses for the framework tests, in the manner of a parameter object.
#pragma once

#include "TRVLib/TRV_AccomParam.h"
#include "TRVLib/TRV_Capacity.h"
#include "TRVLib/TRV_GenerateObject.h"
#include "TRVLib/TRV_NameMap.h"
#include "TRVLib/TRV_Space.h"
#include "TRVLib/TRV_Status.h"

// Owns what it holds.  Capacities are kept under their declaration's name; AddStatus refuses
// a name already held and calls OnAttach after storing, RemoveStatus calls OnDetach before
// deleting.
class ParamTestHolder : public TRV_GenerateObject {
 public:
  ~ParamTestHolder() override {
    m_capacities.RemoveAllDelete();
    m_statuses.RemoveAllDelete();
  }

  TRV_Capacity* GetCapacity(const CString& name) override { return m_capacities.Lookup(name); }
  int AddCapacity(TRV_Capacity* capacity) override {
    m_capacities.SetAt(capacity->m_pDeclaration->GetName(), capacity);
    return -1;
  }
  TRV_Status* GetStatus(const CString& name) override { return m_statuses.Lookup(name); }
  int AddStatus(TRV_Status* status, TRV_ResultSet* results) override {
    if (m_statuses.Lookup(status->GetName()) != nullptr) return 0;
    m_statuses.SetAt(status->GetName(), status);
    status->OnAttach(this, results);
    return 1;
  }
  int RemoveStatus(const CString& name, TRV_ResultSet* results) override {
    TRV_Status* status = m_statuses.Lookup(name);
    if (status == nullptr) return 0;
    status->OnDetach(this, results);
    m_statuses.RemoveKey(name);
    delete status;
    return 1;
  }

  // Makes a capacity of the declaration with the given numbers and adds it.
  TRV_Capacity* Add(TRV_AccomParam& declaration, int base, int bonus = 0) {
    TRV_Capacity* capacity = declaration.CreateCapacity();
    capacity->m_nBase = base;
    capacity->m_nBonus = bonus;
    AddCapacity(capacity);
    return capacity;
  }

  TRV_NameMap<TRV_Capacity> m_capacities;
  TRV_NameMap<TRV_Status> m_statuses;
};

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
