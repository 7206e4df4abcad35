// TRV_RecoverItemResult: registration and the change it makes.
#include "TRVLib/results/TRV_RecoverItemResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_ConsumptionItem.h"
#include "TRVLib/rules/TRV_Container.h"

IMPLEMENT_SERIAL(TRV_RecoverItemResult, TRV_Result, 1)

int TRV_RecoverItemResult::Apply(TRV_ResultSet*) {
  if (m_actor == nullptr || m_target == nullptr || !m_actor->IsKindOf(RUNTIME_CLASS(TRV_Container)) ||
      !m_target->IsKindOf(RUNTIME_CLASS(TRV_ConsumptionItem)))
    return 1;
  auto* item = static_cast<TRV_ConsumptionItem*>(m_target);
  if (m_nAmount < 0) {
    item->m_nUses = 0;
  } else {
    // Widened so that a large amount cannot overflow.
    const long long uses = static_cast<long long>(item->m_nUses) - m_nAmount;
    item->m_nUses = uses < 0 ? 0 : static_cast<int>(uses);
  }
  return 1;
}
