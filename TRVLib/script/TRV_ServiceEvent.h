// TRV_ServiceEvent: the shared part of the script commands that name a service and an object.
#pragma once

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_Creature.h"
#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/script/TRV_EventLookup.h"
#include "TRVLib/world/TRV_Space.h"

// A base without a class record of its own: each command reports its own class and
// TRV_Event as its base.  TService is the class the service field is read as.
template <class TService>
class TRV_ServiceEvent : public TRV_Event {
 public:
  // The service as an object reference (read as a TService), then the name.
  void Serialize(CArchive& ar) override {
    TRV_SerializeShared(ar, m_service);
    if (ar.IsStoring()) {
      ar << m_name;
    } else {
      ar >> m_name;
    }
  }

  // Not owned; a service that loading made belongs to the shared keeper, whose share the
  // command holds.
  TRV_SharedRef<TService> m_service;
  CString m_name;

 protected:
  TRV_ServiceEvent() = default;

  // The creature that the name gives through the run's local variables and the world,
  // or null when it names nothing or something else.
  TRV_Creature* FindCreature(const CMapStringToString& locals) const {
    CObject* object = TRV_EventLookup::WithLocals(m_name, locals);
    return object != nullptr && object->IsKindOf(RUNTIME_CLASS(TRV_Creature)) ? static_cast<TRV_Creature*>(object)
                                                                               : nullptr;
  }
  // Appends a new result of class TResult (a stock result) for the service and the creature.
  template <class TResult>
  void AppendStockResult(TRV_ResultSet& results, TRV_Creature* pCreature) const {
    auto* result = new TResult;
    result->m_service = m_service;
    result->m_creature = pCreature;
    results.Add(result);
  }
};
