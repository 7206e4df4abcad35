// ZQV_ItemArray: an array that owns its ZQV_Item elements.
#pragma once

#include "game/ZQV_Item.h"
#include "platform/afx/CObArray.h"

// Deletes every element when destroyed. Arrays that only borrow items must be emptied
// with RemoveAll() (of CObArray, deleting nothing) before they are destroyed.
class ZQV_ItemArray : public CObArray {
  DECLARE_SERIAL(ZQV_ItemArray)

 public:
  ZQV_ItemArray() = default;
  ~ZQV_ItemArray() override;

  ZQV_Item* GetItem(INT_PTR nIndex) const { return static_cast<ZQV_Item*>(GetAt(nIndex)); }
  // Sum of ZQV_Item::GetValue, each value times its count (with bCount) in 64 bits.
  LONGLONG GetTotalValue(BOOL bCount = FALSE) const;
  // Deletes every element and empties the array.
  void DeleteAll();

  // MFC's CObArray form; loading accepts only ZQV_Item elements, each owned once.
  void Serialize(CArchive& ar) override;
};
