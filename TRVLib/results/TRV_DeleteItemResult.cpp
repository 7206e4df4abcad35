// TRV_DeleteItemResult: registration and the change it makes.
#include "TRVLib/results/TRV_DeleteItemResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Container.h"

// Takes an item out of a container and deletes it on request.
IMPLEMENT_SERIAL(TRV_DeleteItemResult, TRV_Result, 1)

int TRV_DeleteItemResult::Apply(TRV_ResultSet*) {
  if (m_actor == nullptr || m_target == nullptr || !m_actor->IsKindOf(RUNTIME_CLASS(TRV_Container)) ||
      !m_target->IsKindOf(RUNTIME_CLASS(TRV_Item)))
    return 1;
  // RemoveContent runs first and must succeed: an item that was not removed is not deleted, and
  // pointer and flag stay set.
  if (static_cast<TRV_Container*>(m_actor)->RemoveContent(m_target) && m_bDeleteItem) {
    delete m_target;
    m_target = nullptr;
    m_bDeleteItem = FALSE;
  }
  return 1;
}
