// TRV_ConsumptionItem: counting uses, and the archive form.
#include "TRVLib/rules/TRV_ConsumptionItem.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/generators/TRV_ItemGenerator.h"
#include "TRVLib/object/TRV_SharedObjects.h"

// Counts uses up towards a maximum; CanConsume asks beforehand, Consume counts without checking,
// and ApplyEffect makes the leftover.
IMPLEMENT_SERIAL(TRV_ConsumptionItem, TRV_Item, 1)

TRV_ConsumptionItem::~TRV_ConsumptionItem() = default;

void TRV_ConsumptionItem::Serialize(CArchive& ar) {
  TRV_Item::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nUses << m_nMaxUses;
    ar.WriteObject(m_pLeftover);
  } else {
    ar >> m_nUses >> m_nMaxUses;
    m_pLeftover.Load(ar, RUNTIME_CLASS(TRV_ItemGenerator));
  }
}

int TRV_ConsumptionItem::CanConsume(int nCount) {
  // Summed in 64 bits, so uses near the top of the int range cannot wrap and pass the test.
  return static_cast<LONGLONG>(m_nUses) + nCount <= m_nMaxUses ? 1 : 0;
}

CObject* TRV_ConsumptionItem::ApplyEffect(TRV_Random* pRandom) {
  if (m_pLeftover == nullptr || !m_pLeftover->IsKindOf(RUNTIME_CLASS(TRV_ItemGenerator))) return nullptr;
  return static_cast<TRV_ItemGenerator*>(m_pLeftover.Get())->Generate(pRandom, nullptr);
}

int TRV_ConsumptionItem::Consume(int nCount) {
  m_nUses = TRV_WrapAdd(m_nUses, nCount);
  // With a maximum of 3 and 2 uses made, one more is allowed by CanConsume, yet answers 0 here:
  // the item is used up.
  return m_nUses < m_nMaxUses ? 1 : 0;
}
