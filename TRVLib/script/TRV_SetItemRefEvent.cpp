// TRV_SetItemRefEvent: registration, archive form, Execute and display text.
#include "TRVLib/script/TRV_SetItemRefEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/rules/TRV_PartyMember.h"
#include "TRVLib/world/TRV_Space.h"

// Searches the party in order for the first item the formula accepts, then defers up to three
// references: the item, its holder and the creature that has it. FindItem does the search for one
// creature, equipment before inventory, and Execute turns its answer into results.
IMPLEMENT_SERIAL(TRV_SetItemRefEvent, TRV_NameNameFormEvent, 1)

void TRV_SetItemRefEvent::Serialize(CArchive& ar) {
  TRV_NameNameFormEvent::Serialize(ar);
  if (ar.IsStoring()) ar << m_thirdName;
  else ar >> m_thirdName;
}

CObject* TRV_SetItemRefEvent::FindItem(TRV_Creature& creature, CMapStringToString& locals, TRV_Random* pRandom,
                                       TRV_GenerateObject** ppHolder) {
  *ppHolder = nullptr;
  // Equipped items are tested first, so a worn match wins over one in the inventory. The holder
  // stays null for it.
  CObArray equipped;
  creature.GetEquipmentItems(equipped);
  for (INT_PTR i = 0; i < equipped.GetSize(); ++i) {
    CObject* item = equipped.GetAt(i);
    if (item != nullptr && Calculate(item, locals, pRandom) != 0) return item;
  }
  // The creature itself answers no formula search: its inventory does.
  TRV_Container* inventory = creature.GetInventory();
  if (inventory == nullptr) return nullptr;
  // The inventory search applies the same formula, locals and generator, and can report through
  // ppHolder where the item was found.
  return inventory->FindContentByForm(&m_formula, &locals, ppHolder, pRandom, nullptr);
}

int TRV_SetItemRefEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  TRV_Party* party = theSpace.m_party;
  if (party == nullptr) return 1;
  for (INT_PTR i = 0; i < party->m_members.GetSize(); ++i) {
    auto* member = static_cast<TRV_PartyMember*>(party->m_members.GetAt(i));
    TRV_Creature* creature = member != nullptr ? member->m_creature : nullptr;
    // Ends the whole search, not just this member's turn: if the second of four members is no
    // battle creature, the third and fourth are not looked at.
    if (creature == nullptr || !creature->IsKindOf(RUNTIME_CLASS(TRV_BattleCreature))) {
      AppendSetRef(results, m_thirdName, nullptr);
      return 1;
    }
    TRV_GenerateObject* holder = nullptr;
    CObject* item = FindItem(*creature, locals, pRandom, &holder);
    // When no member has a match, the loop ends without a result and the names keep what they
    // held.
    if (item == nullptr) continue;
    // An equipped item leaves holder null, so this result then clears the second name. An empty
    // name means the script does not want that reference.
    if (!m_secondName.IsEmpty()) AppendSetRef(results, m_secondName, holder);
    if (!m_thirdName.IsEmpty()) AppendSetRef(results, m_thirdName, creature);
    if (!m_name.IsEmpty()) AppendSetRef(results, m_name, item);
    return 1;
  }
  return 1;
}

void TRV_SetItemRefEvent::GetText(CString& strText) const { strText = "所有アイテム参照取得( " + m_name + " )"; }
