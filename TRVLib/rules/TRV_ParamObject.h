// TRV_ParamObject: an object of the rule layer with named capacities and statuses.
#pragma once

#include "TRVLib/object/TRV_GenerateObject.h"
#include "TRVLib/object/TRV_NameMap.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/rules/TRV_Status.h"

// Owns every capacity and status in its two maps until they are detached (handed to the
// caller) or removed (deleted).  Capacities are keyed by their declaration's name,
// statuses by their own; keys ignore case.
class TRV_ParamObject : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_ParamObject)

 public:
  TRV_ParamObject() = default;
  // Deletes every capacity and status.
  ~TRV_ParamObject() override;
  // Name, capacity map, status map (keys upper-cased).  Loading replaces both maps.
  void Serialize(CArchive& ar) override;

  TRV_Capacity* GetCapacity(const CString& strName) override;
  // Stores the capacity under its declaration's name and deletes any other capacity it
  // displaces; answers -1.  A null capacity or one without declaration is refused: the
  // answer is 0 and the caller keeps it.
  int AddCapacity(TRV_Capacity* pCapacity) override;
  TRV_Capacity* DetachCapacity(const CString& strName) override;
  TRV_Status* GetStatus(const CString& strName) override;
  // 0 when the name is held already (nothing changes, no OnAttach); otherwise stores the
  // status, calls its OnAttach and answers 1.
  int AddStatus(TRV_Status* pStatus, TRV_ResultSet* pResults) override;
  // Stores the status with no check and no OnAttach, deleting any other status of that
  // name it displaces; answers -1 (a null status changes nothing).
  int PutStatus(TRV_Status* pStatus) override;
  // OnDetach, then the status is taken out and deleted; 1, or 0 when absent.
  int RemoveStatus(const CString& strName, TRV_ResultSet* pResults) override;
  TRV_Status* DetachStatus(const CString& strName) override;
  // Empty the array, then fill it in the map's iteration order (MFC's hash order).
  void GetCapacities(CObArray& capacities) override;
  void GetStatuses(CObArray& statuses) override;

 protected:
  TRV_NameMap<TRV_Capacity> m_capacities;
  TRV_NameMap<TRV_Status> m_statuses;
};

// Empties the array, then fills it with the map's values in iteration order.
void CopyMapValues(const CMapStringToOb& map, CObArray& values);

// Reads a map of owned objects of class pClass, as the maps of a parameter object are saved:
// each key is upper-cased as it is read, and an object whose key came earlier replaces and
// deletes the earlier one.  Back-references and other classes raise CArchiveException; what
// was read before a failure is in the map for its owner to delete.
void LoadOwnedNameMap(CArchive& ar, CMapStringToOb& map, const CRuntimeClass* pClass);
