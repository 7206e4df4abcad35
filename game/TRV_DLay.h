// TRV_DLay: the game's content object of a cell: kind, tint, dig depth, finds, hint, monster, bomb.
#pragma once

#include "TRVLib/maze/TRV_Lay.h"
#include "game/ZQV_ItemArray.h"
#include "platform/afx/AfxTypes.h"

class ZQV_Enemy;
class ZQV_Hint;

// What lies on a cell: the low 24 bits of TRV_DLay::m_kindWord.
enum CellKind {
  CellPlain = 0,
  CellUpStairs = 1,
  CellDownStairs = 2,
  CellRefiner = 3,
  CellReturnPoint = 4,
  CellHint = 5,
  CellDroppings = 6,
  CellPurpleMushroom = 7,
  CellBlueMushroom = 8,
  CellGas = 9,
  CellBirdLime = 10,
  CellTreasureBox = 11,
};

inline constexpr DWORD CellKindMask = 0x00FFFFFFu;
inline constexpr DWORD CellTintMask = 0xFF000000u;

// Its size has no small-object pool, so it comes from the heap; every floor and map memory
// makes and frees one per cell, so freed blocks of its size are kept for the next ones.
class TRV_DLay : public TRV_Lay {
  DECLARE_SERIAL(TRV_DLay)

 public:
  TRV_DLay() = default;
  ~TRV_DLay() override;
  TRV_DLay(const TRV_DLay&) = delete;
  TRV_DLay& operator=(const TRV_DLay&) = delete;

  // Heap blocks of exactly sizeof(TRV_DLay) are recycled (a few thousand at most, GUI
  // thread only); other sizes, and every block under the address sanitizer, go straight
  // to the heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);

  int GetCellKind() const { return static_cast<int>(m_kindWord & CellKindMask); }
  // Changes the kind and keeps the tint byte.
  void SetCellKind(int kind) { m_kindWord = (m_kindWord & CellTintMask) | (static_cast<DWORD>(kind) & CellKindMask); }
  // Tint index 0 (none) to 7, the top byte of the kind word.
  int GetTint() const { return static_cast<int>(m_kindWord >> 24); }
  void SetTint(int tint) { m_kindWord = (m_kindWord & CellKindMask) | (static_cast<DWORD>(tint) << 24); }
  // Takes ownership (null allowed); the old one is deleted.
  void SetHint(ZQV_Hint* hint);
  void SetEnemy(ZQV_Enemy* enemy);

  void Serialize(CArchive& ar) override;

  // The cell's sprites, then the monster standing on it, masked into rect; flag 1 stretches
  // them to rect, 0 copies them at their own size to its top left corner.
  void DrawCell(CDC* dc, const CRect& rect, int flag) override;
  // One cell of the floor map in rect (flag unused); records rect as m_screenRect.
  void DrawMapCell(CDC* dc, const CRect& rect, int flag) override;
  // The floor polygon of the corridor view in the tint colour; tint 0 draws nothing.
  void DrawTint(CDC* dc, const POINT* corners) override;

  DWORD m_digDepth = 0;        // 0 to 10
  DWORD m_looseBonus = 0;      // extra depth every tool reaches, 3 after a bomb
  LONGLONG m_droppingsStamp = 0;  // turn at which droppings or a mushroom appeared
  LONGLONG m_buriedStamp = 0;     // turn at which droppings were buried here
  ZQV_Hint* m_hint = nullptr;     // owned: the hint lying here until picked up
  ZQV_ItemArray m_items;          // owning: the finds buried under the cell
  ZQV_Enemy* m_enemy = nullptr;   // owned: the monster standing here
  DWORD m_kindWord = 0;           // CellKind in bits 0 to 23, tint index in bits 24 to 31
  int m_buriedSpot = 0;           // 1 = droppings were buried here
  int m_bombFuse = 0;             // 0 no bomb, else turns left
  // Where the cell was on the last map drawn (left, top, right, bottom); never saved.
  int m_screenRect[4] = {-1, -1, -1, -1};
};

// The lay as the game's cell content, or null when it is another kind of lay. Most lays
// are exactly TRV_DLay, which is told by the class record without a dynamic cast.
inline TRV_DLay* AsDLay(TRV_Lay* lay) {
  if (lay && lay->GetRuntimeClass() == RUNTIME_CLASS(TRV_DLay)) return static_cast<TRV_DLay*>(lay);
  return dynamic_cast<TRV_DLay*>(lay);
}
