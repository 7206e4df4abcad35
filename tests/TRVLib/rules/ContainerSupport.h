// Helpers of the container tests: items of given figures, added to a container that owns them.
#pragma once

#include "TRVLib/rules/TRV_Container.h"
#include "TRVLib/rules/TRV_MoneyItem.h"

// A new item of the class with its own size and weight fields set, held by the container.
template <class T = TRV_Item>
T* AddNew(TRV_Container& container, int size, int weight, const char* name = "") {
  auto* item = new T;
  item->SetName(name);
  item->SetSize(size);
  item->SetWeight(weight);
  container.AddContent(item);
  return item;
}
