// TRV_HarnessGenerator: an item generator under its own class; it makes plain items.
#pragma once

#include "TRVLib/generators/TRV_ItemGenerator.h"

class TRV_HarnessGenerator : public TRV_ItemGenerator {
  DECLARE_SERIAL(TRV_HarnessGenerator)

 public:
  TRV_HarnessGenerator() = default;
  ~TRV_HarnessGenerator() override = default;
  // The item generator's form and behaviour: given no object it makes a TRV_Item, not a
  // harness.
};
