// TRV_FieldDigger: the base of the maze diggers, with their random draws and the plain field.
#pragma once

#include <vector>

#include "platform/afx/CObject.h"
#include "TRVLib/maze/TRV_CellRect.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/object/TRV_Random.h"

// A digger carves a floor in place. It is built, given its parameters, used for one or more
// digs and deleted by its user; diggers archive nothing and are never saved. Chances are in
// ten-thousandths; every draw is Next of GetRandom taken modulo a range.
class TRV_FieldDigger : public CObject {
  DECLARE_SERIAL(TRV_FieldDigger)

 public:
  TRV_FieldDigger() = default;
  void Serialize(CArchive&) override {}
  virtual void Dig(TRV_FieldFloor* floor) {}

  TRV_Random* GetRandom() const { return m_random ? m_random : &theRandom; }
  // A new floor (caller owns it), floor number 1, every cell with a wall north and west and a
  // lay with mark 0 and number 0.
  static TRV_FieldFloor* MakePlainField(int width, int height);
  // Runs this digger's Dig on a plain field of the rectangle's size (the floor's when rect is
  // null) and hands its cells to the floor at the rectangle's corner, wrapped. The target
  // cells' references are overwritten, not deleted: they are expected to be empty.
  void DigInRect(TRV_FieldFloor* floor, const TRV_CellRect* rect);

  TRV_Random* m_random = nullptr;  // not owned; null means theRandom

 protected:
  // Next modulo range; range must be at least 1.
  int Draw(int range) const { return GetRandom()->Next() % range; }
  // True with the chance c in ten-thousandths.
  bool Chance(int c) const { return Draw(10000) < c; }
  bool Coin() const { return Draw(2) == 0; }
  // Random permutation by drawing without replacement from a pool.
  void ShuffleCells(std::vector<int>& list) const;
  // The lay of the wrapped cell, made when the cell has none.
  static TRV_Lay* LayAt(TRV_FieldFloor* floor, int x, int y) {
    TRV_Block* cell = floor->GetBlock(x, y);
    if (!cell->m_lay) cell->m_lay = new TRV_Lay;
    return cell->m_lay;
  }
  static int MarkAt(const TRV_FieldFloor* floor, int x, int y) {
    const TRV_Lay* lay = floor->GetBlock(x, y)->m_lay;
    return lay ? lay->m_mark : 0;
  }
  // Clears the given mark bits in every lay of the floor.
  static void ClearMarkBits(TRV_FieldFloor* floor, int bits);
};
