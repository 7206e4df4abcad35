// TRV_AddItemResult: registration and the change it makes.
#include "TRVLib/results/TRV_AddItemResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Container.h"

// Hands the target item to the actor container and settles who must delete it.
IMPLEMENT_SERIAL(TRV_AddItemResult, TRV_Result, 1)

TRV_AddItemResult::~TRV_AddItemResult() {
  if (m_bOwnsItem) delete m_target;
}

int TRV_AddItemResult::Apply(TRV_ResultSet*) {
  if (m_actor == nullptr || m_target == nullptr || !m_actor->IsKindOf(RUNTIME_CLASS(TRV_Container)) ||
      !m_target->IsKindOf(RUNTIME_CLASS(TRV_Item)))
    return 1;
  const int index = static_cast<TRV_Container*>(m_actor)->AddContent(m_target);
  if (m_bOwnsItem) {
    if (index < 0) delete m_target;
    // Pointer and flag are dropped together, taken or refused, so the destructor cannot delete the
    // item a second time.
    m_target = nullptr;
    m_bOwnsItem = FALSE;
  }
  return 1;
}
