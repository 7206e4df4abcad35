// TRV_FieldFloor: sizing, wrapped lookups, edge location, blits, pastes and the archive form.
#include "TRVLib/maze/TRV_FieldFloor.h"

#include <cstdint>
#include <string>
#include <utility>

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/object/CloneBySerialization.h"

// Keeps a floor's cells in one row-major array and reaches them by wrapped coordinates. An edge is
// stored once, as the north or west edge of a cell, so GetThresholdSlot looks in the neighbour for
// east and south edges, and the kind and blocked queries build on it. BlitWrapped shares cell
// contents between two floors, while PasteRect moves or clones them so that each keeps one owner.
// SetSize has to give the floor cells before any lookup.
IMPLEMENT_SERIAL(TRV_FieldFloor, TRV_GenerateObject, 1)

namespace {

// (x, y) moved n steps along the heading; wraps as 32-bit two's complement.
void StepAhead(int& x, int& y, TRV_Heading heading, int n) {
  // Unsigned arithmetic wraps where signed overflow would be undefined. A step of -1 becomes
  // 0xFFFFFFFF, and adding that to 5 gives 4.
  x = static_cast<int>(static_cast<uint32_t>(x) +
                       static_cast<uint32_t>(HeadingDX(heading)) * static_cast<uint32_t>(n));
  y = static_cast<int>(static_cast<uint32_t>(y) +
                       static_cast<uint32_t>(HeadingDY(heading)) * static_cast<uint32_t>(n));
}

}  // namespace

TRV_FieldFloor::~TRV_FieldFloor() {
  delete[] m_cells;
  DeleteObjects();
}

void TRV_FieldFloor::DeleteObjects() {
  for (INT_PTR i = 0; i < m_objects.GetSize(); ++i) delete m_objects[i];
  m_objects.RemoveAll();
}

void TRV_FieldFloor::SetSize(int width, int height, int floorNumber) {
  // Has to come first, because FreeCells zeroes the three numbers set below.
  FreeCells();
  m_width = width;
  m_height = height;
  m_floorNumber = floorNumber;
  if (width >= 1 && height >= 1) {
    m_cells = new TRV_Block[static_cast<size_t>(width) * static_cast<size_t>(height)];
  }
}

void TRV_FieldFloor::FreeCells() {
  if (!m_cells) return;
  delete[] m_cells;
  m_cells = nullptr;
  m_width = 0;
  m_height = 0;
  m_floorNumber = 0;
}

TRV_Block* TRV_FieldFloor::GetBlockAt(int index) const {
  // On a 4 x 3 floor index 14 gives cell 2, -1 gives null, and -12 leaves remainder 0 and so gives
  // cell 0.
  const int r = index % (m_width * m_height);
  return r < 0 ? nullptr : &m_cells[r];
}

TRV_Block* TRV_FieldFloor::GetBlockAhead(int x, int y, TRV_Heading heading, int n) const {
  if (!IsHeading(heading)) return nullptr;
  StepAhead(x, y, heading, n);
  return GetBlock(x, y);
}

TRV_Threshold** TRV_FieldFloor::GetThresholdSlot(int x, int y, TRV_Heading side) const {
  switch (side) {
    case HeadingNorth: return &GetBlock(x, y)->m_north;
    case HeadingWest: return &GetBlock(x, y)->m_west;
    // Wrapping before the + 1 keeps the sum from overflowing. GetBlock wraps it again, so the last
    // column's east edge is column 0's west edge.
    case HeadingEast: return &GetBlock(WrapX(x) + 1, y)->m_west;
    case HeadingSouth: return &GetBlock(x, WrapY(y) + 1)->m_north;
    default: return nullptr;
  }
}

int TRV_FieldFloor::GetThresholdKind(int x, int y, TRV_Heading side) const {
  TRV_Threshold** slot = GetThresholdSlot(x, y, side);
  // A null slot means an invalid side and a null *slot an open one; both answer ThresholdNothing.
  return slot && *slot ? (*slot)->GetKind(side) : ThresholdNothing;
}

int TRV_FieldFloor::IsBlocked(int x, int y, TRV_Heading side) const {
  TRV_Threshold** slot = GetThresholdSlot(x, y, side);
  return slot && *slot ? (*slot)->IsBlocked(side) : 0;
}

void TRV_FieldFloor::BlitWrapped(int dx, int dy, const TRV_FieldFloor& source) {
  for (int i = 0; i < source.m_height; ++i) {
    for (int j = 0; j < source.m_width; ++j) {
      GetBlock(dx + j, dy + i)->Assign(*source.GetBlock(j, i));
    }
  }
}

void TRV_FieldFloor::SetFloorNumber(int n) {
  m_floorNumber = n;
  // Widened to 64 bits so that negating the smallest int cannot overflow. -3 gives "3B", 0 gives
  // "0F".
  const int64_t shown = n < 0 ? -int64_t{n} : int64_t{n};
  m_name = CString((std::to_string(shown) + (n < 0 ? "B" : "F")).c_str());
}

void TRV_FieldFloor::SetRoomNumber(int n) {
  if (!m_cells) return;
  for (int i = 0; i < m_width * m_height; ++i) {
    if (m_cells[i].m_lay) m_cells[i].m_lay->m_number = n;
  }
}

void TRV_FieldFloor::PasteRect(int dx, int dy, TRV_FieldFloor& source, const TRV_CellRect& rect,
                               int flags) {
  const int sw = source.m_width;
  const int sh = source.m_height;
  for (int sy = rect.top; sy < rect.bottom; ++sy) {
    for (int sx = rect.left; sx < rect.right; ++sx) {
      // Negative source coordinates are skipped rather than wrapped, and the matching target cells
      // stay as they are.
      if (sx < 0 || sy < 0) continue;
      TRV_Block* target = GetBlock(dx + sx - rect.left, dy + sy - rect.top);
      TRV_Block* from = source.GetBlock(sx, sy);
      if (sx < sw && sy < sh) {
        delete target->m_lay;
        target->m_lay = nullptr;
        target->m_eventPoint.Detach();  // referenced only: never deleted here
        // Move wins when both the move and the copy flag are set; the same holds for the edges
        // below.
        if (flags & PasteMoveLay) {
          target->m_lay = from->m_lay;
          from->m_lay = nullptr;
        } else if (flags & PasteCopyLay) {
          target->m_lay = CloneBySerialization(from->m_lay);
        }
        if (flags & PasteMoveEventPoint) {
          target->m_eventPoint = std::move(from->m_eventPoint);
        }
      }
      const bool skipFirst = flags & PasteSkipFirstEdges;
      const bool beyond = flags & PasteBeyondSource;
      // With a 5 x 4 source, PasteBeyondSource also admits sy = 4 for columns 0 to 4. GetBlock
      // wraps that row to 0, so the edge closing the source's bottom side is row 0's north edge.
      if (sx < sw && !(skipFirst && sy <= rect.top) && (sy < sh || (beyond && sy == sh))) {
        // The target's edge is deleted only when a north flag will replace it; without one it
        // survives the paste.
        if (target->m_north && (flags & (PasteMoveNorth | PasteCopyNorth))) {
          delete target->m_north;
          target->m_north = nullptr;
        }
        if (flags & PasteMoveNorth) {
          target->m_north = from->m_north;
          from->m_north = nullptr;
        } else if (flags & PasteCopyNorth) {
          target->m_north = CloneBySerialization(from->m_north);
        }
      }
      // The same rule with the axes swapped: sx = sw wraps to column 0, whose west edge closes the
      // source's right side.
      if (sy < sh && !(skipFirst && sx <= rect.left) && (sx < sw || (beyond && sx == sw))) {
        if (target->m_west && (flags & (PasteMoveWest | PasteCopyWest))) {
          delete target->m_west;
          target->m_west = nullptr;
        }
        if (flags & PasteMoveWest) {
          target->m_west = from->m_west;
          from->m_west = nullptr;
        } else if (flags & PasteCopyWest) {
          target->m_west = CloneBySerialization(from->m_west);
        }
      }
    }
  }
}

void TRV_FieldFloor::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_width << m_height << m_floorNumber;
    for (int i = 0; m_cells && i < m_width * m_height; ++i) m_cells[i].Serialize(ar);
  } else {
    int width = 0;
    int height = 0;
    int floorNumber = 0;
    ar >> width >> height >> floorNumber;
    // Checked before SetSize multiplies and allocates, which limits a loaded floor to 256 x 256 =
    // 65536 cells.
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) {
      AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
    }
    // Not the virtual: a derived floor's own sizing must not run in the middle of a load.
    TRV_FieldFloor::SetSize(width, height, floorNumber);
    for (int i = 0; i < m_width * m_height; ++i) m_cells[i].Serialize(ar);
    DeleteObjects();
    m_objects.SerializeOwned(ar, RUNTIME_CLASS(CObject));
    return;
  }
  m_objects.Serialize(ar);
}
