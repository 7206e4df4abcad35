// TRV_PartyMember: the operations it passes to its creature, its own status search, the archive form and its formula rule.
#include "TRVLib/rules/TRV_PartyMember.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/formula/TRV_FormulaRule.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_Creature.h"

// Stands in for a creature: nearly every operation goes through TRV_FORWARD to the creature, or to
// the base class when there is none. Row and position belong to the member itself and are archived
// after the creature. m_ownsCreature decides whether the member deletes the creature, and
// TRV_Party::SetCreatureOwned changes it. A formula rule, registered for the class during static
// initialization, lets formulas read the member's row and position.
IMPLEMENT_SERIAL(TRV_PartyMember, TRV_GenerateObject, 1)

TRV_PartyMember::~TRV_PartyMember() {
  // A creature that another holder keeps must survive its member, or it would be deleted twice.
  if (m_ownsCreature) delete m_creature;
}

void TRV_PartyMember::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    // The creature is written whether or not it is owned, and the flag is not saved. A member that
    // only referred to a creature therefore comes back with a creature object of its own.
    ar.WriteObject(m_creature);
    ar << m_nRow << m_nPosition;
    return;
  }
  if (m_ownsCreature) delete m_creature;
  // Cleared before the read, because a read that throws would otherwise leave the destructor a
  // pointer that was already deleted.
  m_creature = nullptr;
  m_ownsCreature = TRUE;
  m_creature = ar.ReadOwned<TRV_Creature>();
  ar >> m_nRow >> m_nPosition;
}

// The creature's answer, or the default one of TRV_GenerateObject without a creature.
#define TRV_FORWARD(call) (m_creature != nullptr ? m_creature->call : TRV_GenerateObject::call)

// The macro's fallback names TRV_GenerateObject explicitly, which bypasses virtual dispatch; a
// plain call would come back to this override without end.
TRV_Capacity* TRV_PartyMember::GetCapacity(const CString& strName) { return TRV_FORWARD(GetCapacity(strName)); }
int TRV_PartyMember::AddCapacity(TRV_Capacity* pCapacity) { return TRV_FORWARD(AddCapacity(pCapacity)); }
TRV_Capacity* TRV_PartyMember::DetachCapacity(const CString& strName) { return TRV_FORWARD(DetachCapacity(strName)); }
TRV_Status* TRV_PartyMember::GetStatus(const CString& strName) { return TRV_FORWARD(GetStatus(strName)); }
int TRV_PartyMember::AddStatus(TRV_Status* pStatus, TRV_ResultSet* pResults) {
  return TRV_FORWARD(AddStatus(pStatus, pResults));
}
int TRV_PartyMember::PutStatus(TRV_Status* pStatus) { return TRV_FORWARD(PutStatus(pStatus)); }
int TRV_PartyMember::RemoveStatus(const CString& strName, TRV_ResultSet* pResults) {
  return TRV_FORWARD(RemoveStatus(strName, pResults));
}
TRV_Status* TRV_PartyMember::DetachStatus(const CString& strName) { return TRV_FORWARD(DetachStatus(strName)); }
// Both branches of the macro are void here, so the conditional expression serves as a statement.
void TRV_PartyMember::GetCapacities(CObArray& capacities) { TRV_FORWARD(GetCapacities(capacities)); }
void TRV_PartyMember::GetStatuses(CObArray& statuses) { TRV_FORWARD(GetStatuses(statuses)); }
CObject* TRV_PartyMember::FindContentByClass(const CRuntimeClass* pClass, CObject* pAfter) {
  return TRV_FORWARD(FindContentByClass(pClass, pAfter));
}
CObject* TRV_PartyMember::FindContentWithStatus(const CString& strName, CObject* pAfter) {
  return TRV_FORWARD(FindContentWithStatus(strName, pAfter));
}
CObject* TRV_PartyMember::FindContentDeepByClass(const CRuntimeClass* pClass, TRV_GenerateObject** ppHolder,
                                                 CObject* pAfter) {
  return TRV_FORWARD(FindContentDeepByClass(pClass, ppHolder, pAfter));
}
CObject* TRV_PartyMember::GetEquipment(const CString& strSlot) { return TRV_FORWARD(GetEquipment(strSlot)); }
CObject* TRV_PartyMember::GetEquipmentAt(const CString& strSlot, int nIndex) {
  return TRV_FORWARD(GetEquipmentAt(strSlot, nIndex));
}
int TRV_PartyMember::PutEquipment(CObject* pItem, const CString& strSlot) {
  return TRV_FORWARD(PutEquipment(pItem, strSlot));
}
CObject* TRV_PartyMember::RemoveEquipment(const CString& strSlot) { return TRV_FORWARD(RemoveEquipment(strSlot)); }
void TRV_PartyMember::GetEquipmentItems(CObArray& items) { TRV_FORWARD(GetEquipmentItems(items)); }
CObject* TRV_PartyMember::FindMoneyAtLeast(LONGLONG nAmount) { return TRV_FORWARD(FindMoneyAtLeast(nAmount)); }
// Indexes in the content operations count the creature's contents, not the members of the party.
CObject* TRV_PartyMember::GetContent(int nIndex) { return TRV_FORWARD(GetContent(nIndex)); }
int TRV_PartyMember::AddContent(CObject* pObject) { return TRV_FORWARD(AddContent(pObject)); }
int TRV_PartyMember::RemoveContentAt(int nIndex) { return TRV_FORWARD(RemoveContentAt(nIndex)); }
int TRV_PartyMember::RemoveContent(CObject* pObject) { return TRV_FORWARD(RemoveContent(pObject)); }
int TRV_PartyMember::GetContentCount() { return TRV_FORWARD(GetContentCount()); }
void TRV_PartyMember::CopyContents(CObArray& contents) { TRV_FORWARD(CopyContents(contents)); }
// TRV_Party sets and clears its holder link through this call, so two members that refer to one
// creature also share one holder.
void TRV_PartyMember::SetParent(TRV_GenerateObject* pParent) { TRV_FORWARD(SetParent(pParent)); }
TRV_GenerateObject* TRV_PartyMember::GetParent() { return TRV_FORWARD(GetParent()); }

#undef TRV_FORWARD

CObject* TRV_PartyMember::FindContentDeepWithStatus(const CString& strName, TRV_GenerateObject** ppHolder,
                                                    CObject* pAfter) {
  // A missing creature and a missing inventory both end the search with null; the base class is
  // not asked.
  TRV_Container* inventory = m_creature != nullptr ? m_creature->GetInventory() : nullptr;
  if (inventory == nullptr) return nullptr;
  CObject* found = inventory->FindContentWithStatus(strName, pAfter);
  // *ppHolder is written only on a hit, so a caller must check the answer before using it.
  if (found != nullptr && ppHolder != nullptr) *ppHolder = inventory;
  return found;
}

namespace {

// A member answers ".ROW", ".POSITION" and ".EXIST" (1); named alone it counts as any
// object does.
class PartyMemberFormulaRule : public TRV_FormulaRule {
 public:
  // Answering false supplies no number of its own and leaves the output argument unset.
  bool GetValue(CObject*, TRV_Random*, int&) const override { return false; }
  bool GetAttribute(CObject* object, const CString& keyword, CString& answer) const override {
    // The cast is unchecked and relies on the rule being registered for TRV_PartyMember.
    auto* member = static_cast<TRV_PartyMember*>(object);
    if (keyword.CompareNoCase("ROW") == 0) {
      answer = FormatInt(member->m_nRow);
    } else if (keyword.CompareNoCase("POSITION") == 0) {
      answer = FormatInt(member->m_nPosition);
    } else if (keyword.CompareNoCase("EXIST") == 0) {
      answer = FormatInt(1);
    } else {
      // An unknown keyword leaves the answer string as it was.
      return false;
    }
    return true;
  }
};

// Registration passes on this object's address, so it has static lifetime; it is defined ahead of
// the flag below because objects in one file are initialized in order.
const PartyMemberFormulaRule theMemberRule;
// The comma expression runs the registration for its effect and yields true; the variable exists
// only to make that happen during static initialization.
const bool theMemberRuleRegistered =
    (RegisterFormulaRule(RUNTIME_CLASS(TRV_PartyMember), &theMemberRule), true);

}  // namespace
