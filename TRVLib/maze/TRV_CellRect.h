// TRV_CellRect: a rectangle of floor cells, right and bottom exclusive.
#pragma once

struct TRV_CellRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};
