// TRV_DestroyStockCreResult: takes a creature out of a stock and deletes it.
#pragma once

#include "platform/afx/CMapStringToString.h"
#include "TRVLib/results/TRV_Result.h"

class TRV_StockCreService;

class TRV_DestroyStockCreResult : public TRV_Result {
  DECLARE_SERIAL(TRV_DestroyStockCreResult)

 public:
  TRV_DestroyStockCreResult() = default;
  // With both set and the creature in the stock: every slot holding it is removed, the
  // results after this one in the set (all when it is not in the set) are made to leave it
  // and what goes with it alone (TRV_Result::ForgetObjects), the world's references and
  // system variables naming any of them are cleared, any member of the world party made
  // for it is taken out, and it is deleted once.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  // The creature and everything deleted with it (its inventory with all the inventory
  // holds, and the equipped items that only its slots keep) lose their names: a reference
  // of the world becomes null, a local naming one of them by number "#0".
  static void ClearReferencesWithin(CObject* pCreature, CMapStringToString* pLocals);

  TRV_StockCreService* m_service = nullptr;  // not owned, not archived
  CObject* m_creature = nullptr;              // not archived

 protected:
  CObject** ObjectField() override { return &m_creature; }
};
