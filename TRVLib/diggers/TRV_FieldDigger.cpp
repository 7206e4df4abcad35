// TRV_FieldDigger: generator choice, draws, shuffling, the plain field and digging into a rectangle.
#include "TRVLib/diggers/TRV_FieldDigger.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/object/TRV_Random.h"

// Supplies what concrete diggers share: a shuffle, a mark sweep, a fresh walled field and a way to
// dig only part of a floor. DigInRect builds a plain field of the wanted size, lets the virtual
// Dig carve it as a whole floor, then passes the blocks across. A digger's own coordinates
// therefore count from the rectangle's corner.
IMPLEMENT_SERIAL(TRV_FieldDigger, CObject, 1)


void TRV_FieldDigger::ShuffleCells(std::vector<int>& list) const {
  std::vector<int> pool = list;
  for (size_t i = 0; i < list.size(); ++i) {
    // A list of n takes n draws, the last from a range of 1, so its length alone decides how many
    // numbers are used.
    const int k = Draw(static_cast<int>(pool.size()));
    list[i] = pool[k];
    pool.erase(pool.begin() + k);
  }
}

void TRV_FieldDigger::ClearMarkBits(TRV_FieldFloor* floor, int bits) {
  for (int i = 0; i < floor->m_width * floor->m_height; ++i) {
    if (TRV_Lay* lay = floor->m_cells[i].m_lay) lay->m_mark &= ~bits;
  }
}

TRV_FieldFloor* TRV_FieldDigger::MakePlainField(int width, int height) {
  auto* floor = new TRV_FieldFloor;
  floor->SetSize(width, height, 1);
  for (int i = 0; floor->HasCells() && i < width * height; ++i) {
    TRV_Block& cell = floor->m_cells[i];
    cell.m_north = new TRV_Wall;
    cell.m_west = new TRV_Wall;
    cell.m_lay = new TRV_Lay;
  }
  return floor;
}

void TRV_FieldDigger::DigInRect(TRV_FieldFloor* floor, const TRV_CellRect* rect) {
  const int w = rect ? rect->Width() : floor->m_width;
  const int h = rect ? rect->Height() : floor->m_height;
  const int ox = rect ? rect->left : 0;
  const int oy = rect ? rect->top : 0;
  // An empty rectangle hands over no cells; it is not dug at all.
  if (w < 1 || h < 1 || !floor->HasCells()) return;
  TRV_FieldFloor* plain = MakePlainField(w, h);
  Dig(plain);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) {
      floor->GetBlock(ox + i, oy + j)->Assign(*plain->GetBlock(i, j));
      // The plain field is deleted below, so each block must first let go of what the target now
      // holds.
      plain->GetBlock(i, j)->Detach();
    }
  }
  delete plain;
}
