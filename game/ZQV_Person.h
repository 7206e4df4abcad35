// ZQV_Person: a saved record of four ints and an item it refers to; the game never makes one.
#pragma once

#include "platform/afx/CObject.h"

class ZQV_Item;

class ZQV_Person : public CObject {
  DECLARE_SERIAL(ZQV_Person)

 public:
  ZQV_Person() = default;

  // The four ints in order, then the item as an object reference (null allowed). A loaded
  // item is not owned here: it must be one that its owner read earlier in the same file.
  void Serialize(CArchive& ar) override;

  int m_values[4] = {0, 0, 0, 0};
  ZQV_Item* m_item = nullptr;  // not owned
};
