// TRV_StatusObGenerator: a generator that gives its objects rolled capacities and conditional statuses.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/generators/TRV_Generator.h"

class TRV_ParamObject;
class TRV_Status;

class TRV_StatusObGenerator : public TRV_Generator {
  DECLARE_SERIAL(TRV_StatusObGenerator)

 public:
  TRV_StatusObGenerator() = default;
  // Deletes the capacity and status entries.
  ~TRV_StatusObGenerator() override;
  // Name, capacity entries, status entries (each a count, then each entry object).  Loading
  // replaces both lists; an entry that is a back-reference or of another class is refused.
  void Serialize(CArchive& ar) override;

  // Makes a TRV_ParamObject; fills any parameter object.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  // Takes ownership of the entry (null ignored).
  void AddCapacitySet(CObject* pEntry);
  void AddStatusSet(CObject* pEntry);
  const CObArray& GetCapacitySets() const { return m_capacitySets; }
  const CObArray& GetStatusSets() const { return m_statusSets; }

 protected:
  // The name, each capacity entry in order (an entry that makes nothing adds nothing), then
  // each status entry whose condition holds for the object.
  void FillParams(TRV_ParamObject* pObject, TRV_Random* pRandom) const;

  CObArray m_capacitySets;  // TRV_CapacitySet, owned
  CObArray m_statusSets;    // TRV_StatusSet, owned

 private:
  void DeleteEntries();
};

// An independent copy of the status, owned by the caller, made by writing it into an archive
// in memory and reading it back (whatever object the archive yields); null for null.
CObject* CloneStatus(const TRV_Status* pStatus);
