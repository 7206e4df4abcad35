// ZQV_Hint: one hint about a buried find, and the Japanese sentence it reads as.
#pragma once

#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

class TRV_FieldFloor;

// The sentence type of a hint.
enum ZQV_HintKind {
  ZQV_HintPosition = 0,  // exact cell
  ZQV_HintCategory = 1,
  ZQV_HintQuadrant = 2,  // value: quadrant 0 to 3
  ZQV_HintParity = 3,    // odd or even column and row
  ZQV_HintDepth = 4,     // value: burial depth
  ZQV_HintDoors = 5,     // value: doors around, 0 to 4
  ZQV_HintRoads = 6,     // value: road shape, 0 to 6
  ZQV_HintPlace = 7,     // with a small map of the surroundings
  ZQV_HintGround = 8,    // with a small map of the ground colours
  ZQV_HintBox = 9,       // in a treasure box
  ZQV_HintKindCount = 10,
};

inline constexpr DWORD ZQV_HintDoneMark = 0x80000000u;

class ZQV_Hint : public CObject {
  DECLARE_SERIAL(ZQV_Hint)

 public:
  ZQV_Hint() = default;
  ~ZQV_Hint() override;

  // Empty for a hint kind outside 0 to 9.
  CString GetText() const;
  // The hint number without the done mark.
  int GetNumber() const { return static_cast<int>(static_cast<DWORD>(m_number) & ~ZQV_HintDoneMark); }
  // Takes ownership of the map (null allowed); the old one is deleted.
  void SetSmallMap(TRV_FieldFloor* pMap);

  void Serialize(CArchive& ar) override;

  int m_hintKind = 0;
  int m_itemKind = 0;   // ZQV_ItemKind of the find
  int m_itemIndex = 0;
  int m_x = 0;          // the find's cell, from 0 at the north-west corner
  int m_y = 0;
  int m_floor = 0;      // floor index of the find
  int m_value = 0;      // meaning by kind, see ZQV_HintKind
  TRV_FieldFloor* m_smallMap = nullptr;  // owned; kinds 7 and 8 only
  int m_number = 0;     // bit 31 the done mark, bits 0 to 30 shared by the hints of one find
  int m_grade = 0;      // the find's grade word (jewels and antiques)

  ZQV_Hint(const ZQV_Hint&) = delete;
  ZQV_Hint& operator=(const ZQV_Hint&) = delete;
};
