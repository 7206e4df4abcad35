// ZQV_HintArray: the owning array of hints, kept sorted by floor, number and kind.
#pragma once

#include "game/ZQV_Hint.h"
#include "platform/afx/CObArray.h"

class ZQV_HintArray : public CObArray {
  DECLARE_SERIAL(ZQV_HintArray)

 public:
  ZQV_HintArray() = default;
  ~ZQV_HintArray() override;

  ZQV_Hint* GetHint(INT_PTR nIndex) const { return static_cast<ZQV_Hint*>(GetAt(nIndex)); }
  // Index of the first hint of that floor and number (done mark ignored), or -1.
  int FindHint(int floor, int number) const;
  // Number (without the done mark) of the first hint of that floor, or -1.
  int FindNumberOnFloor(int floor) const;
  // Deletes every hint and empties the array.
  void RemoveAll();

  // MFC's CObArray form; loading accepts only ZQV_Hint elements, each owned once.
  void Serialize(CArchive& ar) override;
};
