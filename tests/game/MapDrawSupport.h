// Shared pieces of the map and cell drawing tests: a memory DC fixture, small floors of
// TRV_DLay cells with walls and doors placed by hand, and pixel helpers.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/gdi/GdiTestSupport.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/GdiObjectCache.h"
#include "game/TRV_DLay.h"

namespace map_test {

// A floor of width x height cells, each with an empty TRV_DLay and no edges.
inline std::unique_ptr<TRV_FieldFloor> MakeFloor(int width, int height) {
  auto floor = std::make_unique<TRV_FieldFloor>();
  floor->SetSize(width, height, 0);
  for (int i = 0; i < width * height; ++i) floor->m_cells[i].m_lay = new TRV_DLay;
  return floor;
}

// Every north and west edge of the floor becomes a wall: every cell is closed on all sides.
inline void WallEverything(TRV_FieldFloor& floor) {
  for (int i = 0; i < floor.m_width * floor.m_height; ++i) {
    floor.m_cells[i].m_north = new TRV_Wall;
    floor.m_cells[i].m_west = new TRV_Wall;
  }
}

inline TRV_DLay* Lay(const TRV_FieldFloor& floor, int x, int y) {
  return static_cast<TRV_DLay*>(floor.GetBlock(x, y)->m_lay);
}

inline RECT ScreenRectOf(const TRV_DLay& lay) {
  return RECT{lay.m_screenRect[0], lay.m_screenRect[1], lay.m_screenRect[2], lay.m_screenRect[3]};
}

inline std::string Str(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom) + ")";
}

// A memory DC whose monster pictures are forgotten after each test.
class DrawTest : public MemoryDcTest {
 protected:
  void TearDown() override { GdiObjectCache.DeleteAll(); }

  // The colours found in [left, right) x [top, bottom).
  std::set<COLORREF> Colours(int left, int top, int right, int bottom) const {
    std::set<COLORREF> found;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) found.insert(At(x, y));
    return found;
  }
  std::set<COLORREF> Colours(const RECT& r) const { return Colours(r.left, r.top, r.right, r.bottom); }
};

}  // namespace map_test
