// TRV_GridPos: a plain heading, column and row with turning and stepping; stepping never wraps.
#pragma once

#include "TRVLib/maze/TRV_Heading.h"

struct TRV_GridPos {
  TRV_Heading m_heading = HeadingNone;
  int m_x = 0;
  int m_y = 0;

  void Clear() { m_heading = HeadingNone, m_x = 0, m_y = 0; }
  // Note the argument order: x, y, heading.
  void Set(int x, int y, TRV_Heading heading) { m_heading = heading, m_x = x, m_y = y; }
  void Assign(const TRV_GridPos& other) { *this = other; }

  TRV_Heading GetHeading() const { return m_heading; }
  int GetX() const { return m_x; }
  int GetY() const { return m_y; }

  void TurnRight() { m_heading = HeadingRight(m_heading); }
  void TurnLeft() { m_heading = HeadingLeft(m_heading); }
  void TurnBack() { m_heading = HeadingBack(m_heading); }
  TRV_Heading GetRightHeading() const { return HeadingRight(m_heading); }
  TRV_Heading GetLeftHeading() const { return HeadingLeft(m_heading); }
  TRV_Heading GetBackHeading() const { return HeadingBack(m_heading); }

  // n steps along the heading, n may be negative; coordinates wrap as 32-bit two's complement.
  void Advance(int n);
  bool IsSameXY(const TRV_GridPos& other) const { return m_x == other.m_x && m_y == other.m_y; }
  // Strictly ahead on the heading's axis only; the other coordinate is not looked at.
  bool IsAhead(int x, int y) const;
};
