// TRV_ConsumptionItem: an item with a limited number of uses that may leave something behind.
#pragma once

#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Item.h"

class TRV_ConsumptionItem : public TRV_Item {
  DECLARE_SERIAL(TRV_ConsumptionItem)

 public:
  TRV_ConsumptionItem() = default;
  ~TRV_ConsumptionItem() override;
  // The item's form, uses and maximum uses (32-bit each), the leftover generator (an object
  // reference, read as a TRV_ItemGenerator).
  void Serialize(CArchive& ar) override;

  // 1 when uses + n does not exceed the maximum, else 0.
  int CanConsume(int nCount) override;
  // What a use leaves behind: a new item that the leftover generator makes with pRandom as
  // its random source, owned by the caller; null without a leftover item generator.
  CObject* ApplyEffect(TRV_Random* pRandom) override;
  // Uses += n; 1 while the uses are still below the maximum, 0 once they reach it.
  int Consume(int nCount) override;

  int m_nUses = 0;
  int m_nMaxUses = 0;
  TRV_SharedRef<CObject> m_pLeftover;  // a TRV_ItemGenerator; not owned; holds a keeper share
};
