// The tint colours, map fills and sprite resources of the cell kinds.
#include "game/CellDrawTables.h"

#include "game/TRV_DLay.h"

const COLORREF FloorTintColours[FloorTintCount] = {
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 192, 192), RGB(192, 255, 192),
    RGB(192, 192, 255), RGB(192, 255, 255), RGB(255, 255, 192), RGB(255, 192, 255),
};

COLORREF FloorTintColour(int tint) {
  return tint >= 0 && tint < FloorTintCount ? FloorTintColours[tint] : RGB(0, 0, 0);
}

bool MapCellColour(int kind, COLORREF* colour) {
  switch (kind) {
    case CellUpStairs: *colour = RGB(112, 112, 48); return true;
    case CellDownStairs:
    case CellRefiner: *colour = RGB(48, 80, 112); return true;
    case CellReturnPoint: *colour = RGB(48, 112, 48); return true;
    default: *colour = RGB(0, 0, 0); return false;
  }
}

const CellSprite CellSpriteTable[CellSpriteCount] = {
    {0, 0, 0},          // plain
    {133, 134, 150},    // up stairs
    {142, 143, 200},    // down stairs
    {146, 147, 200},    // refiner
    {165, 166, 100},    // return point
    {130, 131, 150},    // hint
    {141, 140, 200},    // droppings
    {167, 168, 150},    // purple mushroom
    {169, 170, 150},    // blue mushroom
    {171, 172, 150},    // gas
    {233, 234, 150},    // bird-lime
    {239, 240, 150},    // treasure box
};

const CellSprite* FindCellSprite(int kind) {
  return kind > CellPlain && kind < CellSpriteCount ? &CellSpriteTable[kind] : nullptr;
}
