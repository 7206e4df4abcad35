// Shared helpers of the game tests: object round trips, a scripted generator, reachability.
#pragma once

#include <deque>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "TRVLib/TrvArchiveBytes.h"

namespace game_test {

// Writes the object as an object reference and reads it back as one (caller owns it).
template <class T>
T* RoundTripObject(const T* object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  return static_cast<T*>(ar.ReadObject(T::GetThisClass()));
}

// Little-endian 32-bit values of a byte stream.
inline std::vector<int> Ints(const std::vector<BYTE>& bytes) {
  std::vector<int> ints;
  for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
    ints.push_back(static_cast<int>(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 |
                                    static_cast<unsigned>(bytes[i + 3]) << 24));
  }
  return ints;
}

// A generator whose draws come from a script, repeated when it runs out.
class ScriptedRandom : public TRV_Random {
 public:
  explicit ScriptedRandom(std::vector<int> draws) : m_draws(std::move(draws)) {}
  int Next() override {
    int value = m_draws[m_next % m_draws.size()];
    ++m_next;
    return value;
  }
  std::size_t Draws() const { return m_next; }

 private:
  std::vector<int> m_draws;
  std::size_t m_next = 0;
};

inline constexpr TRV_Heading kSides[4] = {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest};

// Cells reachable from (sx, sy) through sides that do not block, without wrapping.
inline std::vector<bool> Reachable(const TRV_FieldFloor& f, int sx, int sy) {
  std::vector<bool> seen(static_cast<std::size_t>(f.m_width * f.m_height), false);
  std::deque<int> queue{sx + f.m_width * sy};
  seen[queue.front()] = true;
  while (!queue.empty()) {
    const int c = queue.front();
    queue.pop_front();
    const int x = c % f.m_width, y = c / f.m_width;
    for (TRV_Heading d : kSides) {
      if (!f.IsInsideAhead(x, y, d, 1) || f.IsBlocked(x, y, d)) continue;
      const int n = x + HeadingDX(d) + f.m_width * (y + HeadingDY(d));
      if (!seen[n]) {
        seen[n] = true;
        queue.push_back(n);
      }
    }
  }
  return seen;
}

}  // namespace game_test
