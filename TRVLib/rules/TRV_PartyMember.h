// TRV_PartyMember: one member of a party, wrapping the creature it owns and answering for it.
#pragma once

#include "TRVLib/object/TRV_GenerateObject.h"

class TRV_Creature;

// Every protocol operation goes to the creature with the same arguments, so the holder a
// party sets is the creature's; without a creature the member answers the defaults.  Two
// operations are the member's own: FindContentByForm answers null, and
// FindContentDeepWithStatus searches the direct contents of the creature's inventory.
class TRV_PartyMember : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_PartyMember)

 public:
  TRV_PartyMember() = default;
  // Deletes the creature.
  ~TRV_PartyMember() override;
  // Name, creature (an owned object, read as a TRV_Creature), row, position.
  void Serialize(CArchive& ar) override;

  TRV_Capacity* GetCapacity(const CString& strName) override;
  int AddCapacity(TRV_Capacity* pCapacity) override;
  TRV_Capacity* DetachCapacity(const CString& strName) override;
  TRV_Status* GetStatus(const CString& strName) override;
  int AddStatus(TRV_Status* pStatus, TRV_ResultSet* pResults) override;
  int PutStatus(TRV_Status* pStatus) override;
  int RemoveStatus(const CString& strName, TRV_ResultSet* pResults) override;
  TRV_Status* DetachStatus(const CString& strName) override;
  void GetCapacities(CObArray& capacities) override;
  void GetStatuses(CObArray& statuses) override;
  CObject* FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter) override;
  CObject* FindContentWithStatus(const CString& strName, CObject* pAfter) override;
  CObject* FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                  CObject* pAfter) override;
  // The first direct content of the inventory, after *after* (null when *after* is not a
  // direct content), that has the status; *ppHolder, when given, receives the inventory.
  CObject* FindContentDeepWithStatus(const CString& strName, TRV_GenerateObject** ppHolder,
                                     CObject* pAfter) override;
  CObject* GetEquipment(const CString& strSlot) override;
  CObject* GetEquipmentAt(const CString& strSlot, int nIndex) override;
  int PutEquipment(CObject* pItem, const CString& strSlot) override;
  CObject* RemoveEquipment(const CString& strSlot) override;
  void GetEquipmentItems(CObArray& items) override;
  CObject* FindMoneyAtLeast(LONGLONG nAmount) override;
  CObject* GetContent(int nIndex) override;
  int AddContent(CObject* pObject) override;
  int RemoveContentAt(int nIndex) override;
  int RemoveContent(CObject* pObject) override;
  int GetContentCount() override;
  void CopyContents(CObArray& contents) override;
  void SetParent(TRV_GenerateObject* pParent) override;
  TRV_GenerateObject* GetParent() override;

  TRV_Creature* m_creature = nullptr;  // owned while m_ownsCreature
  // Not archived. Cleared for a member made for a creature another holder keeps (the
  // creature stock): the member then only refers to it. A loaded member owns its creature.
  BOOL m_ownsCreature = TRUE;
  int m_nRow = 0;       // 0 is the first row
  int m_nPosition = 0;  // 1 when the member takes part in the formation
};
