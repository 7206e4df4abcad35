// TRV_ConsumeItemResult: registration and the use of an item.
#include "TRVLib/results/TRV_ConsumeItemResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/results/TRV_AddItemResult.h"
#include "TRVLib/results/TRV_DeleteItemResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_Container.h"

IMPLEMENT_SERIAL(TRV_ConsumeItemResult, TRV_Result, 1)

int TRV_ConsumeItemResult::Apply(TRV_ResultSet* pResults) {
  if (m_actor == nullptr || m_target == nullptr || !m_actor->IsKindOf(RUNTIME_CLASS(TRV_Container)) ||
      !m_target->IsKindOf(RUNTIME_CLASS(TRV_Item)))
    return 1;
  auto* item = static_cast<TRV_Item*>(m_target);
  if (item->Consume(m_nAmount) == 1) return 1;
  // The removal deletes the used-up item once it is out of the container.
  auto* remove = new TRV_DeleteItemResult;
  remove->m_actor = m_actor;
  remove->m_target = item;
  remove->m_bDeleteItem = TRUE;
  CObject* leftover = item->ApplyEffect(nullptr);
  if (pResults != nullptr) {
    pResults->Add(remove);
    if (leftover != nullptr) {
      auto* add = new TRV_AddItemResult;
      add->m_actor = m_actor;
      add->m_target = leftover;
      add->m_bOwnsItem = TRUE;  // deleted with the result when it is never applied
      pResults->Add(add);
    }
  } else {
    // Nowhere to queue them: the item stays in its container, which owns it.
    delete remove;
    delete leftover;
  }
  SetSubText(m_usedUp);
  return 1;
}
