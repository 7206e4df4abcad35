// TRV_Harness: an equipment item with a map of capacities it refers to and two numbers.
#pragma once

#include "TRVLib/object/TRV_NameMap.h"
#include "TRVLib/rules/TRV_Capacity.h"
#include "TRVLib/rules/TRV_Item.h"

// The framework stores and saves the map and the numbers and gives them no behaviour;
// equipping goes through a battle creature's slots.  The map's values belong elsewhere,
// except those that an archive made while loading the harness (TRV_SharedObjects.h).
class TRV_Harness : public TRV_Item {
  DECLARE_SERIAL(TRV_Harness)

 public:
  TRV_Harness() = default;
  // Empties the map, deleting only values that belong to it through loading.
  ~TRV_Harness() override;
  // The item's form, the map (count, then key and capacity reference), the two numbers.
  void Serialize(CArchive& ar) override;

  TRV_NameMap<TRV_Capacity> m_values;
  int m_nValue1 = 0;
  int m_nValue2 = 0;

 private:
  void ReleaseValues();
};
