// A carved floor drawn as text: edges, and each cell's mark and step number, for golden floors.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <typeinfo>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Lay.h"
#include "TRVLib/maze/TRV_Threshold.h"

namespace maze_test {

// One character per edge object: '#' wall, 'D' door, '.' an open edge object, ' ' no object
// (an open side); any other class shows as '?'. Walls that are walls both ways but not
// TRV_Wall (the one-way family) are not made by any digger, so they need no letter.
inline char EdgeChar(const TRV_Threshold* edge) {
  if (!edge) return ' ';
  if (dynamic_cast<const TRV_Door*>(edge)) return 'D';
  if (dynamic_cast<const TRV_Wall*>(edge)) return '#';
  if (typeid(*edge) == typeid(TRV_Threshold)) return '.';
  return '?';
}

// A cell's mark and step number: "3.07" is mark 3, number 7; "----" a cell without a lay.
inline std::string MarkAndNumber(const TRV_Block& c) {
  if (!c.m_lay) return "----";
  char cell[16];
  std::snprintf(cell, sizeof cell, "%d.%02d", c.m_lay->m_mark % 10, c.m_lay->m_number % 100);
  return cell;
}

// Rows of the grid, north first, each cell as its west edge and then four characters from
// cellText; between the rows a line of north edges. The last line and the last column repeat
// row 0's north edges and column 0's west edges, as the wrap shows them. Lines end in '\n' so
// a failing comparison prints the floor.
inline std::string FloorText(const TRV_FieldFloor& f,
                             const std::function<std::string(const TRV_Block&)>& cellText = MarkAndNumber) {
  std::string s;
  auto northLine = [&](int y) {
    for (int x = 0; x < f.m_width; ++x) {
      s += '+';
      s.append(4, EdgeChar(f.GetBlock(x, y)->m_north));
    }
    s += "+\n";
  };
  for (int y = 0; y < f.m_height; ++y) {
    northLine(y);
    for (int x = 0; x < f.m_width; ++x) {
      const TRV_Block* c = f.GetBlock(x, y);
      s += EdgeChar(c->m_west);
      s += cellText(*c);
    }
    s += EdgeChar(f.GetBlock(0, y)->m_west);
    s += '\n';
  }
  northLine(0);
  return s;
}

}  // namespace maze_test
