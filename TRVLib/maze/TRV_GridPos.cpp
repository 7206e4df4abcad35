// TRV_GridPos: stepping and the ahead test.
#include "TRVLib/maze/TRV_GridPos.h"

#include <cstdint>

// Steps a position along its heading in unsigned arithmetic, so overflow wraps instead of being
// undefined, and tests whether a cell lies ahead; without a valid heading, Advance changes nothing
// and IsAhead answers false.
void TRV_GridPos::Advance(int n) {
  if (!IsHeading(m_heading)) return;
  const uint32_t dx = static_cast<uint32_t>(HeadingDX(m_heading)) * static_cast<uint32_t>(n);
  const uint32_t dy = static_cast<uint32_t>(HeadingDY(m_heading)) * static_cast<uint32_t>(n);
  m_x = static_cast<int>(static_cast<uint32_t>(m_x) + dx);
  m_y = static_cast<int>(static_cast<uint32_t>(m_y) + dy);
}

bool TRV_GridPos::IsAhead(int x, int y) const {
  switch (m_heading) {
    case HeadingNorth: return y < m_y;
    case HeadingEast: return x > m_x;
    case HeadingSouth: return y > m_y;
    case HeadingWest: return x < m_x;
    default: return false;
  }
}
