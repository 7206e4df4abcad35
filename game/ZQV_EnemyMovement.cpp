// ZQV_Enemy movement: the step rules, the path search, the ambush goal and the choice of the next step.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Set in a lay's m_mark while its cell lies on the path being tried.
constexpr unsigned kPathMark = 0x80000000u;

// Cells one search may enter before it gives up with no path. Marks are cleared on the way
// back, so a cell is entered again along every other path; on the floors the game builds a
// search needs a few thousand entries at most, but a floor can be drawn that needs billions.
constexpr int kSearchSteps = 20000;

constexpr TRV_Heading kSides[4] = {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest};

TRV_DLay* LayAt(const TRV_FieldFloor& floor, int x, int y) {
  return dynamic_cast<TRV_DLay*>(floor.GetBlock(x, y)->m_lay);
}

bool HasPathMark(const TRV_Lay& lay) { return (static_cast<unsigned>(lay.m_mark) & kPathMark) != 0; }

void SetPathMark(TRV_Lay& lay, bool on) {
  const unsigned mark = static_cast<unsigned>(lay.m_mark);
  lay.m_mark = static_cast<int>(on ? mark | kPathMark : mark & ~kPathMark);
}

// The position one cell on in that heading, which becomes its heading; never wrapped.
TRV_GridPos StepOf(const TRV_GridPos& from, TRV_Heading heading) {
  TRV_GridPos next = from;
  next.m_heading = heading;
  next.Advance(1);
  return next;
}

bool IsWithin(int a, int b, int radius) {
  return std::abs(static_cast<int64_t>(a) - static_cast<int64_t>(b)) <= radius;
}

// The depth-first search of FindPath; the target is wrapped onto the floor.
class PathSearch {
 public:
  PathSearch(const ZQV_Enemy& enemy, TRV_FieldFloor& floor, const TRV_GridPos& target)
      : m_enemy(enemy), m_floor(floor), m_target(target), m_moveFlags(GetMonsterKind(enemy.m_monsterKind).moveFlags) {}

  // Whether current (wrapped) counts as reached; *refused is set for a cell the monster shuns.
  bool IsReached(const TRV_GridPos& current, bool* refused) const {
    *refused = false;
    if (current.IsSameXY(m_target)) return true;
    const TRV_DLay* lay = LayAt(m_floor, current.m_x, current.m_y);
    if (!lay || lay->GetCellKind() != CellDroppings) return false;
    if (m_moveFlags & ZQV_MoveDroppingsGoal) return true;
    *refused = (m_moveFlags & ZQV_MoveAvoidDroppings) != 0;
    return false;
  }

  // Non-zero (current's heading, or the heading of the successful try) when a path was found.
  TRV_Heading From(const TRV_GridPos& current) {
    if (m_stepsLeft == 0) return HeadingNone;
    --m_stepsLeft;
    bool refused = false;
    if (IsReached(current, &refused)) return current.m_heading;
    if (refused) return HeadingNone;
    TRV_Lay* lay = LayAt(m_floor, current.m_x, current.m_y);
    if (!lay) return HeadingNone;
    SetPathMark(*lay, true);
    if (!CanReachGoal(current)) {
      SetPathMark(*lay, false);
      return HeadingNone;
    }
    TRV_Heading ahead, back, left, right;
    TRV_Heading answer = HeadingNone;
    if (m_enemy.GetOpenDirections(m_floor, current, ahead, back, left, right)) {
      auto toward = [&](TRV_Heading d) {
        TRV_GridPos probe = current;
        probe.m_heading = d;
        return d != HeadingNone && probe.IsAhead(m_target.m_x, m_target.m_y);
      };
      TRV_Heading order[4] = {};
      if (toward(ahead)) {
        if (toward(left)) {
          order[0] = ahead, order[1] = left, order[2] = right, order[3] = back;
        } else {
          order[0] = ahead, order[1] = right, order[2] = left, order[3] = back;
        }
      } else if (toward(left)) {
        order[0] = left, order[1] = back, order[2] = right, order[3] = ahead;
      } else if (toward(right)) {
        order[0] = right, order[1] = back, order[2] = left, order[3] = ahead;
      } else if (toward(back)) {
        order[0] = back, order[1] = right, order[2] = left, order[3] = ahead;
      }
      for (TRV_Heading d : order) {
        if (d != HeadingNone && From(StepOf(current, d)) != HeadingNone) {
          answer = d;
          break;
        }
      }
    }
    SetPathMark(*lay, false);
    return answer;
  }

 private:
  // Whether a cell that counts as reached lies beyond current through unmarked cells from
  // each of which a step toward the target is open. Without one the search from current
  // must fail, but only after trying every path of the territory (exponentially many in an
  // open room), so it is not started; no answer changes.
  bool CanReachGoal(const TRV_GridPos& current) {
    if (m_seen.empty()) m_seen.assign(static_cast<std::size_t>(m_floor.GetWidth()) * m_floor.GetHeight(), 0);
    ++m_round;
    m_queue.assign(1, current);
    m_seen[IndexOf(current)] = m_round;
    for (std::size_t next = 0; next < m_queue.size(); ++next) {
      const TRV_GridPos cell = m_queue[next];
      for (TRV_Heading side : kSides) {
        TRV_GridPos from = cell;
        from.m_heading = side;
        if (!m_enemy.CanStep(m_floor, from)) continue;
        const TRV_GridPos to = StepOf(from, side);
        unsigned& seen = m_seen[IndexOf(to)];
        if (seen == m_round) continue;
        seen = m_round;
        bool refused = false;
        if (IsReached(to, &refused)) return true;
        if (!refused && HasTowardStep(to)) m_queue.push_back(to);
      }
    }
    return false;
  }

  // Whether a step toward the target is open from the cell; the search goes on from no other cell.
  bool HasTowardStep(const TRV_GridPos& cell) const {
    for (TRV_Heading side : kSides) {
      TRV_GridPos from = cell;
      from.m_heading = side;
      if (from.IsAhead(m_target.m_x, m_target.m_y) && m_enemy.CanStep(m_floor, from)) return true;
    }
    return false;
  }

  std::size_t IndexOf(const TRV_GridPos& cell) const {
    return static_cast<std::size_t>(cell.m_x) + static_cast<std::size_t>(m_floor.GetWidth()) * cell.m_y;
  }

  const ZQV_Enemy& m_enemy;
  TRV_FieldFloor& m_floor;
  TRV_GridPos m_target;
  int m_moveFlags;
  std::vector<unsigned> m_seen;  // per cell, the round of CanReachGoal that last saw it
  unsigned m_round = 0;
  std::vector<TRV_GridPos> m_queue;
  int m_stepsLeft = kSearchSteps;
};

// A cell of the territory for the ambusher to wait in, or (-1, -1) when none suits it.
TRV_GridPos ChooseAmbushGoal(const ZQV_Enemy& enemy, TRV_FieldFloor& floor) {
  const ZQV_MonsterKind& kind = GetMonsterKind(enemy.m_monsterKind);
  const bool fighter = kind.meleeDamage > kind.rangedDamage && kind.reach < 3;
  const int64_t radius = std::max(kind.territory, 0);
  const TRV_GridPos& at = enemy.m_position;
  const int64_t top = std::max<int64_t>(at.m_y - radius, 0);
  const int64_t bottom = std::min<int64_t>(at.m_y + radius, floor.GetHeight() - 1);
  const int64_t leftmost = std::max<int64_t>(at.m_x - radius, 0);
  const int64_t rightmost = std::min<int64_t>(at.m_x + radius, floor.GetWidth() - 1);
  std::vector<TRV_GridPos> lists[4];
  for (int64_t y64 = top; y64 <= bottom; ++y64) {
    for (int64_t x64 = leftmost; x64 <= rightmost; ++x64) {
      const int x = static_cast<int>(x64), y = static_cast<int>(y64);
      const TRV_DLay* lay = LayAt(floor, x, y);
      if (!lay || lay->m_enemy || lay->GetCellKind() != CellPlain) continue;
      int closed = 0;
      bool openBeyond = false, closedBeyond = false;
      for (TRV_Heading side : kSides) {
        if (floor.GetThresholdKind(x, y, side) != ThresholdNothing) {
          ++closed;
        } else if (floor.GetThresholdKind(x + HeadingDX(side), y + HeadingDY(side), side) == ThresholdNothing) {
          openBeyond = true;
        } else {
          closedBeyond = true;
        }
      }
      int list = -1;
      if (fighter) {
        if (closed == 4) list = 0;
        else if (closed == 3 && closedBeyond) list = 1;
      } else {
        if (closed == 0 && openBeyond) list = 2;
        else if (closed == 1 && openBeyond) list = 3;
      }
      if (list < 0) continue;
      TRV_GridPos cell;
      cell.Set(x, y, HeadingNone);
      if (enemy.FindPath(floor, cell, at) != HeadingNone) lists[list].push_back(cell);
    }
  }
  for (const std::vector<TRV_GridPos>& list : lists) {
    if (!list.empty()) return list[static_cast<std::size_t>(theRandom.Next()) % list.size()];
  }
  TRV_GridPos none;
  none.Set(-1, -1, HeadingNone);
  return none;
}

}  // namespace

bool ZQV_Enemy::CanStep(const TRV_FieldFloor& floor, const TRV_GridPos& from) const {
  const TRV_Heading h = from.m_heading;
  if (!IsHeading(h)) return false;
  const int passage = GetMonsterKind(m_monsterKind).passage;
  const int kind = floor.GetThresholdKind(from.m_x, from.m_y, h);
  // A door that blocks this way (only one-way doors do) is passed like a wall.
  if (kind == ThresholdWall || (kind == ThresholdDoor && floor.IsBlocked(from.m_x, from.m_y, h))) {
    if (!(passage & ZQV_PassWalls)) return false;
  } else if (kind == ThresholdDoor) {
    if (!(passage & (ZQV_PassDoors | ZQV_PassWalls))) return false;
  }
  const TRV_GridPos to = StepOf(from, h);
  const int territory = GetMonsterKind(m_monsterKind).territory;
  if (!floor.IsInsideOf(to) || !IsWithin(to.m_x, m_position.m_x, territory) ||
      !IsWithin(to.m_y, m_position.m_y, territory)) {
    return false;
  }
  const TRV_DLay* lay = LayAt(floor, to.m_x, to.m_y);
  return lay && !HasPathMark(*lay) && !lay->m_enemy;
}

bool ZQV_Enemy::GetOpenDirections(const TRV_FieldFloor& floor, const TRV_GridPos& position, TRV_Heading& ahead,
                                  TRV_Heading& back, TRV_Heading& left, TRV_Heading& right) const {
  auto open = [&](TRV_Heading d) {
    TRV_GridPos from = position;
    from.m_heading = d;
    return CanStep(floor, from) ? d : HeadingNone;
  };
  ahead = open(position.m_heading);
  back = open(HeadingBack(position.m_heading));
  left = open(HeadingLeft(position.m_heading));
  right = open(HeadingRight(position.m_heading));
  return ahead || back || left || right;
}

TRV_Heading ZQV_Enemy::FindPath(TRV_FieldFloor& floor, const TRV_GridPos& target, const TRV_GridPos& current) const {
  TRV_GridPos goal = target, start = current;
  floor.WrapPos(goal);
  floor.WrapPos(start);
  PathSearch search(*this, floor, goal);
  // Already there is no step: the search's own answer would be the heading of the last step.
  bool refused = false;
  if (search.IsReached(start, &refused)) return HeadingNone;
  return search.From(start);
}

bool ZQV_Enemy::StepToward(TRV_GridPos& result, TRV_FieldFloor& floor, const TRV_GridPos& player) {
  result = m_position;
  result.m_heading = HeadingNone;
  if (GetMonsterKind(m_monsterKind).passage & (ZQV_PassDoors | ZQV_PassWalls)) {
    TRV_Heading side = m_position.m_heading;
    for (int i = 0; i < 4; ++i, side = HeadingRight(side)) {
      if (floor.GetThresholdKind(m_position.m_x, m_position.m_y, side) != ThresholdDoor ||
          floor.IsBlocked(m_position.m_x, m_position.m_y, side)) {
        continue;
      }
      const TRV_GridPos beyond = StepOf(m_position, side);
      if (beyond.IsSameXY(player)) {
        result = beyond;
        return true;
      }
    }
  }
  if (m_position.IsSameXY(m_ambushGoal)) return true;
  if (!floor.IsInsideOf(m_ambushGoal)) m_ambushGoal = ChooseAmbushGoal(*this, floor);
  if (!floor.IsInsideOf(m_ambushGoal)) return false;
  const TRV_Heading heading = FindPath(floor, m_ambushGoal, m_position);
  if (heading == HeadingNone) {
    m_ambushGoal.Set(-1, -1, HeadingNone);
    return false;
  }
  result = StepOf(m_position, heading);
  return true;
}

TRV_GridPos ZQV_Enemy::TakeTurn(TRV_FieldFloor& floor, const TRV_GridPos& player) {
  const ZQV_MonsterKind& kind = GetMonsterKind(m_monsterKind);
  TRV_GridPos stay = m_position;
  stay.m_heading = HeadingNone;
  TRV_Heading step = HeadingNone;

  const bool hunts = (kind.moveFlags & ZQV_MoveHunt) ||
                     ((kind.moveFlags & ZQV_MoveHuntWhenProvoked) && (m_flags & ZQV_EnemyProvoked));
  if (hunts && IsWithin(player.m_x, m_position.m_x, kind.territory) &&
      IsWithin(player.m_y, m_position.m_y, kind.territory)) {
    step = FindPath(floor, player, m_position);
  }

  if (step == HeadingNone && (kind.moveFlags & ZQV_MoveAmbush)) {
    TRV_GridPos result;
    if (StepToward(result, floor, player)) {
      if (result.m_heading == HeadingNone) return stay;
      step = result.m_heading;
    }
  }

  if (step == HeadingNone) {
    TRV_Heading ahead, back, left, right;
    GetOpenDirections(floor, m_position, ahead, back, left, right);
    if (ahead && !left && !right) {
      step = ahead;
    } else if (ahead && theRandom.Next() % 2 == 0) {
      step = ahead;
    } else if (left && right) {
      step = theRandom.Next() % 2 == 0 ? left : right;
    } else {
      step = left ? left : right ? right : back;
    }
  }

  if (step == HeadingNone) {
    // Toward the player along either axis, in a random order of which the first is taken.
    TRV_Heading nearer[4];
    int count = 0;
    auto consider = [&](bool closer, TRV_Heading d) {
      TRV_GridPos from = m_position;
      from.m_heading = d;
      if (closer && CanStep(floor, from)) nearer[count++] = d;
    };
    consider(player.m_y < m_position.m_y, HeadingNorth);
    consider(player.m_y > m_position.m_y, HeadingSouth);
    consider(player.m_x < m_position.m_x, HeadingWest);
    consider(player.m_x > m_position.m_x, HeadingEast);
    for (int left = count; left > 0; --left) {
      const int pick = theRandom.Next() % left;
      if (step == HeadingNone) step = nearer[pick];
      std::copy(nearer + pick + 1, nearer + left, nearer + pick);
    }
  }

  return step == HeadingNone ? stay : StepOf(m_position, step);
}
