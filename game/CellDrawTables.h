// FloorTintColours, MapCellColours and CellSpriteTable: the colours and pictures of cells.
#pragma once

#include "platform/gdi/WinTypes.h"

inline constexpr int FloorTintCount = 8;

// Indexed by the tint, the top byte of a cell's kind word; the floor creator gives 0 to 7.
extern const COLORREF FloorTintColours[FloorTintCount];

// The tint's colour; a tint outside the table (a damaged file) answers black, as tint 0.
COLORREF FloorTintColour(int tint);

// The fill of a map cell of CellKind 1 to 4 (stairs, refiner, return point). Other kinds
// have none and answer false, leaving *colour black, the stand-in the hatch needs.
bool MapCellColour(int kind, COLORREF* colour);

// One corridor-view sprite: bitmap resource numbers of the picture and its mask, and the
// bitmaps' side in pixels. Pictures lie on white; masks are white under the picture and
// black elsewhere.
struct CellSprite {
  int imageBitmap;
  int maskBitmap;
  int size;
};

inline constexpr int CellSpriteCount = 12;

// Indexed by CellKind; row 0 (plain) is all zeros and has no sprite.
extern const CellSprite CellSpriteTable[CellSpriteCount];

// The sprite of a kind, or null for kind 0 and for kinds outside the table.
const CellSprite* FindCellSprite(int kind);
