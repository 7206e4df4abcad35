// MFC-style point and size values over POINT and SIZE.
#pragma once

#include "platform/gdi/WinTypes.h"

// Gives the plain POINT and SIZE structs zero defaults, constructors and equality by value, adding
// no data of their own to the base struct.
class CPoint : public POINT {
 public:
  CPoint() : POINT{0, 0} {}
  CPoint(int px, int py) : POINT{px, py} {}
  CPoint(const POINT& p) : POINT(p) {}
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int w, int h) : SIZE{w, h} {}
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};
