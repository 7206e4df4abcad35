// TRV_PCMakingWriter: the archive form of the making writer and the move of a template into a character.
#include "TRVLib/generators/TRV_PCMakingWriter.h"

#include <memory>

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_AccomParam.h"
#include "TRVLib/rules/TRV_BattleCreature.h"
#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_EquipmentOwnership.h"

IMPLEMENT_SERIAL(TRV_PCMakingWriter, TRV_BattleCreGenerator, 1)

namespace {

void MoveCapacities(TRV_BattleCreature& from, TRV_BattleCreature& to) {
  CObArray capacities;
  from.GetCapacities(capacities);
  for (INT_PTR i = 0; i < capacities.GetSize(); ++i) {
    auto* capacity = static_cast<TRV_Capacity*>(capacities[i]);
    const CString name = capacity->m_pDeclaration->GetName();
    from.DetachCapacity(name);
    to.AddCapacity(capacity);  // deletes the capacity it displaces
    if (to.GetCapacity(name) != capacity) delete capacity;
  }
}

void MoveStatuses(TRV_BattleCreature& from, TRV_BattleCreature& to) {
  CObArray statuses;
  from.GetStatuses(statuses);
  for (INT_PTR i = 0; i < statuses.GetSize(); ++i) {
    auto* status = static_cast<TRV_Status*>(statuses[i]);
    const CString name = status->GetName();
    from.DetachStatus(name);
    to.PutStatus(status);  // deletes the status it displaces
    if (to.GetStatus(name) != status) delete status;
  }
}

void MoveEquipment(TRV_BattleCreature& from, TRV_BattleCreature& to) {
  for (const auto& [name, equipped] : TRV_EquipmentSlots(from)) {
    TRV_DiscardEquipment(to, name);
    // Taking the share before the template hands its own back moves the slot's ownership
    // with the item, whichever it was.
    to.PutEquipment(equipped, name);
    (void)from.RemoveEquipment(name);
  }
}

}  // namespace

TRV_PCMakingWriter::TRV_PCMakingWriter() {
  m_firstFormula.SetFormula("1");
  m_secondFormula.SetFormula("1");
}

void TRV_PCMakingWriter::Serialize(CArchive& ar) {
  TRV_BattleCreGenerator::Serialize(ar);
  if (ar.IsStoring()) {
    ar << static_cast<DWORD>(m_nFirstNumber) << static_cast<DWORD>(m_nSecondNumber);
  } else {
    DWORD first = 0, second = 0;
    ar >> first >> second;
    m_nFirstNumber = static_cast<int>(first);
    m_nSecondNumber = static_cast<int>(second);
  }
  m_firstFormula.Serialize(ar);
  m_secondFormula.Serialize(ar);
  m_acceptanceFormula.Serialize(ar);
}

int TRV_PCMakingWriter::MakeCharacter(TRV_BattleCreature* pCharacter, TRV_Random* pRandom) {
  if (pCharacter == nullptr) return 0;
  std::unique_ptr<CObject> made(Generate(pRandom, nullptr));
  if (made != nullptr && made->IsKindOf(RUNTIME_CLASS(TRV_BattleCreature))) {
    auto& from = static_cast<TRV_BattleCreature&>(*made);
    MoveCapacities(from, *pCharacter);
    MoveStatuses(from, *pCharacter);
    if (TRV_Container* inventory = from.GetInventory()) {
      // SetInventory takes the inventory out of the template.
      TRV_DeleteOldInventory(*pCharacter, pCharacter->SetInventory(inventory));
    }
    MoveEquipment(from, *pCharacter);
  }
  made.reset();
  return m_acceptanceFormula.CalculateFor(pCharacter, nullptr, nullptr);
}
