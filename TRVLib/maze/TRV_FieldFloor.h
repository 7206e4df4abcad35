// TRV_FieldFloor: a floor's grid of cells, addressed with wrap-around on both axes.
#pragma once

#include <utility>

#include "platform/afx/CObArray.h"
#include "TRVLib/maze/TRV_Block.h"
#include "TRVLib/maze/TRV_CellRect.h"
#include "TRVLib/maze/TRV_GridPos.h"
#include "TRVLib/object/TRV_GenerateObject.h"

class TRV_Threshold;

// PasteRect flags.
enum TRV_PasteFlag : int {
  PasteMoveNorth = 0x1,
  PasteMoveWest = 0x2,
  PasteMoveLay = 0x4,
  PasteMoveEventPoint = 0x8,
  PasteCopyNorth = 0x10,
  PasteCopyWest = 0x20,
  PasteCopyLay = 0x40,
  PasteBeyondSource = 0x80,  // the source row and column just past its floor still give edges
  PasteSkipFirstEdges = 0x100,  // leave the first row's north and first column's west edges
};

// Every lookup divides by width and height: it is valid only on a floor that has cells.
class TRV_FieldFloor : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_FieldFloor)

 public:
  // Largest width or height a loaded floor may have.
  static constexpr int kMaxSide = 256;

  TRV_FieldFloor() = default;
  ~TRV_FieldFloor() override;

  void Serialize(CArchive& ar) override;
  // Frees the old cells, then allocates width x height empty cells (none unless both are >= 1).
  virtual void SetSize(int width, int height, int floorNumber);
  // Destroys every cell with its edges and lay and zeroes the sizes; nothing when no cells.
  virtual void FreeCells();

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  std::pair<int, int> GetSize() const { return {m_width, m_height}; }
  bool HasCells() const { return m_cells != nullptr; }

  // x mod width and y mod height, a negative remainder raised by the size.
  int WrapX(int x) const { return WrapValue(x, m_width); }
  int WrapY(int y) const { return WrapValue(y, m_height); }
  static int WrapValue(int v, int size) {
    // Most lookups are already inside: they skip the division.
    if (v >= 0 && v < size) return v;
    const int r = v % size;
    return r < 0 ? r + size : r;
  }
  void Wrap(int& x, int& y) const { x = WrapX(x), y = WrapY(y); }
  void WrapPos(TRV_GridPos& pos) const { Wrap(pos.m_x, pos.m_y); }

  TRV_Block* GetBlock(int x, int y) const { return &m_cells[WrapX(x) + m_width * WrapY(y)]; }
  TRV_Block* GetBlockOf(const TRV_GridPos& pos) const { return GetBlock(pos.m_x, pos.m_y); }
  // The index's remainder by width x height, with the index's sign; null when negative.
  TRV_Block* GetBlockAt(int index) const;
  // n steps from (x, y) along the heading, wrapped; null for a heading that is none of the four.
  TRV_Block* GetBlockAhead(int x, int y, TRV_Heading heading, int n) const;

  bool IsInside(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
  bool IsInsideAhead(int x, int y, TRV_Heading heading, int n) const {
    if (!IsHeading(heading)) return false;
    const long long ax = x + static_cast<long long>(HeadingDX(heading)) * n;
    const long long ay = y + static_cast<long long>(HeadingDY(heading)) * n;
    return ax >= 0 && ax < m_width && ay >= 0 && ay < m_height;
  }
  bool IsInsideOf(const TRV_GridPos& pos) const { return IsInside(pos.m_x, pos.m_y); }

  // The reference holding the edge on that side of the wrapped cell: the east edge is the
  // west edge of the east neighbour, the south edge the north edge of the south neighbour.
  // Null for a side that is none of the four.
  TRV_Threshold** GetThresholdSlot(int x, int y, TRV_Heading side) const;
  int GetThresholdKind(int x, int y, TRV_Heading side) const;
  int IsBlocked(int x, int y, TRV_Heading side) const;
  TRV_Threshold** GetFrontSlot(const TRV_GridPos& pos) const {
    return GetThresholdSlot(pos.m_x, pos.m_y, pos.m_heading);
  }
  int GetFrontKind(const TRV_GridPos& pos) const {
    return GetThresholdKind(pos.m_x, pos.m_y, pos.m_heading);
  }

  // Shares the source's cell references into this floor at (dx, dy), wrapped; the previous
  // references are overwritten, not deleted.
  void BlitWrapped(int dx, int dy, const TRV_FieldFloor& source);
  // Stores n and names the floor "<n>F", or "<-n>B" for a negative n.
  void SetFloorNumber(int n);
  // Sets the number of every cell's lay; cells without a lay are skipped.
  void SetRoomNumber(int n);
  // Moves or copies edges, lays and event points of the source rectangle so that its corner
  // lands on (dx, dy); flags are TRV_PasteFlag bits. Covered cells lose their lay (deleted)
  // and their event-point reference (cleared, not deleted).
  void PasteRect(int dx, int dy, TRV_FieldFloor& source, const TRV_CellRect& rect, int flags);

  int m_width = 0;
  int m_height = 0;
  // Minus the floor number shown to the player on the game's floors.
  int m_floorNumber = 0;
  TRV_Block* m_cells = nullptr;  // owned, m_width x m_height, row-major
  // Archived with the floor and never filled by the game; the floor owns what a file puts
  // there (read as owned objects, so none of them is shared with anything else).
  CObArray m_objects;

 private:
  void DeleteObjects();
};
