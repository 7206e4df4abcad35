// Invariants every floor built by ZQV_FloorCreator must satisfy, shared by the floor tests.
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_Hint.h"
#include "game/ZQV_MonsterKind.h"
#include "GameTestSupport.h"

namespace game_test {

// Works out from the creator's settings what a floor must look like and lists each difference as
// text, so one run can show several faults at once. CheckCreatedFloor is the entry; the functions
// before it give it cell access, counts and expected ranges, and LayOf yields null for a cell
// whose lay is missing or of another class. It stops early only where later steps could not index
// the floor or use its cells. The order matters: the monster count decides the difficulty, the
// difficulty limits the finds, and the hints are checked against the finds.
inline TRV_DLay* LayOf(const TRV_FieldFloor& f, int index) {
  return dynamic_cast<TRV_DLay*>(f.m_cells[index].m_lay);
}

inline int CountCells(const TRV_FieldFloor& f, int kind) {
  int n = 0;
  for (int i = 0; i < f.m_width * f.m_height; ++i) n += LayOf(f, i) && LayOf(f, i)->GetCellKind() == kind;
  return n;
}

// The difficulty G of a floor, known from the creator and whether monsters were placed.
inline int ExpectedG(const ZQV_FloorCreator& c, bool anyEnemy) {
  // Comes first, so a floor without monsters has difficulty 2 even when it is complex.
  if (!anyEnemy) return 2;
  if (c.m_digger == ZQV_DiggerComplex) return 10;
  static const int kG[5] = {2, 4, 6, 8, 10};
  return c.m_enemyClass >= 0 && c.m_enemyClass <= 4 ? kG[c.m_enemyClass] : 2;
}

// Lowest and highest burial depth of a jewel of that level and form at difficulty G.
inline std::pair<int, int> JewelDepthRange(int level, int form, int G) {
  // The caps stop the range from growing with G: level 0, form 0 ends at 5 however high G is.
  const int g5 = std::min(G, 5), g6 = std::min(G, 6), g7 = std::min(G, 7), g8 = std::min(G, 8);
  // low is the smallest depth and spread the number of depths. Level 2, form 2 at G = 10 gives {5,
  // 4}, so depths 5 to 8.
  struct Rule {
    int low, spread;
  } r;
  if (level == 0) r = form == 1 ? Rule{3, g5 - 2} : form == 2 ? Rule{5, 1} : Rule{1, g5};
  else if (level == 1) r = form == 1 ? Rule{3, g6 - 2} : form == 2 ? Rule{5, g6 - 4} : Rule{2, g6 - 1};
  else r = form == 1 ? Rule{4, g7 - 3} : form == 2 ? Rule{5, g8 - 4} : Rule{4, g8 - 3};
  return {r.low, r.low + r.spread - 1};
}

// Whether a monster may stand on a floor of that enemy class (classes 2 and 3 mix in mild ones).
inline bool FitsEnemyClass(const ZQV_MonsterKind& k, int enemyClass) {
  switch (enemyClass) {
    case 0: return k.IsWeak();
    case 1: return k.IsMild();
    case 3: return (k.moveFlags & ZQV_MoveHunt) != 0;
    case 4: return k.IsStrong();
    // Class 2 comes here, so it accepts every kind, as does a class outside 0 to 4.
    default: return true;
  }
}

// Everything a floor, its map memory and its creator must show after CreateFloor.
inline std::vector<std::string> CheckCreatedFloor(const ZQV_FloorCreator& c, const TRV_FieldFloor& f,
                                                  const TRV_RecordField& map) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& s) { faults.push_back(s); };
  const int w = c.m_width, h = c.m_height, cells = w * h;
  // Returns at once, since the checks below index the cells with the creator's w and h.
  if (f.m_width != w || f.m_height != h) return {"floor has the wrong size"};
  // A creator with floor number 3 must give -4 on the floor.
  if (f.m_floorNumber != -1 - c.m_floorNumber) fault("floor number is not -1 - index");
  // Checked for all cells first, because the later steps use LayOf(f, i) without a null test.
  for (int i = 0; i < cells; ++i) {
    if (!LayOf(f, i)) return {"cell " + std::to_string(i) + " holds no TRV_DLay"};
  }
  if (!f.IsInside(c.m_startX, c.m_startY) || !f.IsInside(c.m_goalX, c.m_goalY)) return {"start or goal outside"};
  if (c.m_startX == c.m_goalX && c.m_startY == c.m_goalY) fault("start equals goal");
  const int start = c.m_startX + w * c.m_startY, goal = c.m_goalX + w * c.m_goalY;
  if (LayOf(f, start)->GetCellKind() != CellUpStairs) fault("no up stairs at the start");
  if (LayOf(f, goal)->GetCellKind() != CellRefiner) fault("no refiner at the goal");
  // With the two checks above, a count of one means that the only stairs and the only refiner are
  // the ones at start and goal.
  if (CountCells(f, CellUpStairs) != 1 || CountCells(f, CellRefiner) != 1) fault("stairs or refiner twice");
  if (!Reachable(f, c.m_startX, c.m_startY)[goal]) fault("refiner not reachable from the up stairs");
  if (CountCells(f, CellReturnPoint) != (c.m_returnPoint ? 1 : 0)) fault("wrong number of return points");

  // Map memory: same size and number, an empty cell object everywhere, no edges.
  if (map.m_width != w || map.m_height != h || map.m_floorNumber != f.m_floorNumber) fault("map memory size");
  // Uses the memory's own size, since a size mismatch above is noted without ending the check.
  for (int i = 0; i < map.m_width * map.m_height; ++i) {
    const TRV_Block& cell = map.m_cells[i];
    const auto* lay = dynamic_cast<const TRV_DLay*>(cell.m_lay);
    if (cell.m_north || cell.m_west || !lay || lay->m_kindWord || lay->m_digDepth || lay->m_items.GetSize() ||
        lay->m_hint || lay->m_enemy) {
      fault("map memory cell " + std::to_string(i) + " is not empty");
      // One fault is enough; a badly filled memory would otherwise add one for each cell.
      break;
    }
  }

  // Monsters.
  int enemies = 0;
  bool nearUsed = false;
  int farFree = 0;
  for (int i = 0; i < cells; ++i) {
    const ZQV_Enemy* e = LayOf(f, i)->m_enemy;
    const int x = i % w, y = i / w;
    // Near means inside the 7 x 7 square around the stairs, without wrapping round the floor's
    // edge.
    const bool isNear = std::abs(x - c.m_startX) <= 3 && std::abs(y - c.m_startY) <= 3;
    if (!e) {
      if (!isNear) ++farFree;
      continue;
    }
    ++enemies;
    if (isNear) nearUsed = true;
    if (i == start) fault("monster on the up stairs");
    if (e->m_position.m_x != x || e->m_position.m_y != y || e->m_position.m_heading != HeadingNorth) {
      fault("monster position does not match its cell");
    }
    if (e->m_ambushGoal.m_x != -1 || e->m_ambushGoal.m_y != -1 || e->m_carriedHint) fault("monster not fresh");
    if (e->m_monsterKind < 0 || e->m_monsterKind >= 27) fault("monster kind " + std::to_string(e->m_monsterKind));
    const ZQV_MonsterKind& kind = GetMonsterKind(e->m_monsterKind);
    if (c.m_digger != ZQV_DiggerComplex) {
      if (!FitsEnemyClass(kind, c.m_enemyClass)) fault("monster outside its class: " + std::to_string(e->m_monsterKind));
    }
  }
  // farFree counts the empty cells outside the square; a monster near the stairs is accepted only
  // when none is left.
  if (nearUsed && farFree > 0) fault("monster near the stairs while far cells were free");
  if (c.m_digger == ZQV_DiggerComplex) {
    if (enemies != std::min(cells / 8, cells - 1)) fault("complex floor monster count");
  } else if (c.m_enemyDensity <= 0) {
    if (enemies) fault("monsters on a floor of density 0");
  } else {
    // For 144 cells and density 4, q is 144 / 5 = 28, so 14 to 43 monsters are accepted. The
    // divisor is positive for densities 1 to 4.
    const int q = cells / (25 - 5 * c.m_enemyDensity);
    const int low = std::min((q + 1) / 2, cells - 1), high = std::min((q + 1) / 2 + q + 1, cells - 1);
    if (enemies < low || enemies > high) fault("monster count " + std::to_string(enemies));
  }

  // Finds.
  const int G = ExpectedG(c, enemies > 0);
  // A floor of 144 cells must have 24 finds, 8 of them extras, and its box threshold is 119 * 15 =
  // 1785.
  const int all = cells / 6, extras = all / 3;
  const int threshold = std::min((cells - 25) * 15, 10000);
  int jewels = 0, antiques = 0, others = 0;
  for (int i = 0; i < cells; ++i) {
    const TRV_DLay* lay = LayOf(f, i);
    const INT_PTR n = lay->m_items.GetSize();
    if (n == 0) {
      if (lay->GetCellKind() == CellTreasureBox) fault("empty treasure box");
      continue;
    }
    if (n > 1) fault("two finds in one cell");
    const int kind = lay->GetCellKind();
    if (kind != CellPlain && kind != CellHint && kind != CellReturnPoint && kind != CellTreasureBox) {
      fault("find on a cell of kind " + std::to_string(kind));
    }
    const ZQV_Item& item = *lay->m_items.GetItem(0);
    const bool box = kind == CellTreasureBox;
    const int value = item.GetValue(FALSE);
    // Kinds other than jewel, antique and armour are weighed at three times their value: at a
    // threshold of 1785 a weapon is cheap up to 594.
    const bool cheap = item.m_kind == ZQV_ItemJewel || item.m_kind == ZQV_ItemAntique || item.m_kind == ZQV_ItemArmour
                           ? value < threshold
                           : 3 * value < threshold;
    if (box != cheap) fault("treasure box rule broken for " + std::string(item.GetName()));
    if (box && item.m_burialDepth != 0) fault("boxed find not at depth 0");
    if (item.m_count != 0 || item.m_flags != 0) fault("find with count or flags");
    const int depth = item.m_burialDepth;
    switch (item.m_kind) {
      case ZQV_ItemJewel: {
        ++jewels;
        const int form = item.GetForm();
        const int level = static_cast<int>(item.GetLevel());
        // G of 2 allows one form and one level, 4 allows two of each, 6 and above three of each.
        // Within these limits JewelDepthRange gives no empty range, as it would for form 1 at G =
        // 2.
        const int forms = G < 4 ? 1 : G <= 5 ? 2 : 3, levels = G == 2 ? 1 : G <= 4 ? 2 : 3;
        if (form >= forms || level >= levels) fault("jewel form or level beyond its difficulty");
        const auto range = JewelDepthRange(level, form, G);
        // Boxed finds skip the depth range because they must lie at depth 0.
        if (!box && (depth < range.first || depth > range.second)) fault("jewel depth " + std::to_string(depth));
        if (depth > 8) fault("jewel deeper than 8");
        break;
      }
      case ZQV_ItemAntique:
        ++antiques;
        if (item.GetForm() != ZQV_FormSmall || item.GetLevel() != 0) fault("antique not small or not level 0");
        if (!box && (depth < 4 || depth > 8)) fault("antique depth " + std::to_string(depth));
        break;
      default:
        ++others;
        if (!box && (depth < 1 || depth > std::min(G, 5))) fault("extra depth " + std::to_string(depth));
        break;
    }
  }
  if (jewels + antiques + others != all) fault("find count " + std::to_string(jewels + antiques + others));
  if (others != extras) fault("extra count " + std::to_string(others));
  // Antiques are either absent or exactly a fifth of the finds, 4 of 24, and need a difficulty of
  // at least 6.
  if (antiques != 0 && (antiques != all / 5 || G < 6)) fault("antique count " + std::to_string(antiques));

  // Hints: grouped by number, each group the kinds its number calls for, pointing at its find.
  std::map<int, std::vector<const ZQV_Hint*>> groups;
  for (int i = 0; i < cells; ++i) {
    const TRV_DLay* lay = LayOf(f, i);
    if ((lay->GetCellKind() == CellHint) != (lay->m_hint != nullptr)) fault("hint cell without hint or the reverse");
    if (lay->m_hint) groups[lay->m_hint->m_number].push_back(lay->m_hint);
  }
  if (static_cast<int>(groups.size()) != all) fault("hint numbers " + std::to_string(groups.size()));
  for (const auto& [number, hints] : groups) {
    const ZQV_Hint& first = *hints.front();
    if (!f.IsInside(first.m_x, first.m_y)) {
      fault("hint outside the floor");
      continue;
    }
    const TRV_DLay* at = LayOf(f, first.m_x + w * first.m_y);
    const ZQV_Item* find = at->m_items.GetSize() == 1 ? at->m_items.GetItem(0) : nullptr;
    if (!find) {
      fault("hint " + std::to_string(number) + " points at no find");
      continue;
    }
    // A multiset, so that a kind given twice in a group is noticed too.
    std::multiset<int> kinds;
    for (const ZQV_Hint* hint : hints) {
      kinds.insert(hint->m_hintKind);
      // Hints hold the plain floor index, unlike the floor itself with its -1 - index.
      if (hint->m_x != first.m_x || hint->m_y != first.m_y || hint->m_itemKind != find->m_kind ||
          hint->m_itemIndex != find->m_index || hint->m_floor != c.m_floorNumber) {
        fault("hint " + std::to_string(number) + " does not describe its find");
      }
      const bool treasure = find->m_kind == ZQV_ItemJewel || find->m_kind == ZQV_ItemAntique;
      if (hint->m_grade != (treasure ? find->m_grade : 0)) fault("hint grade");
      if (hint->m_hintKind == ZQV_HintDepth && hint->m_value != find->m_burialDepth) fault("depth hint value");
      if (hint->m_hintKind == ZQV_HintQuadrant) {
        // Quadrants go round from low x and low y: 0, then 1 at high x, 2 at high both, 3 at high
        // y. On 12 x 12, (7, 2) is 1. The middle column of an odd width counts as high.
        const int q = hint->m_y >= h / 2 ? (hint->m_x >= w / 2 ? 2 : 3) : (hint->m_x >= w / 2 ? 1 : 0);
        if (hint->m_value != q) fault("quadrant hint value");
      }
      if (hint->m_hintKind == ZQV_HintDoors) {
        int doors = 0;
        for (TRV_Heading side : kSides) doors += f.GetThresholdKind(hint->m_x, hint->m_y, side) == ThresholdDoor;
        if (hint->m_value != doors) fault("door hint value");
      }
      if (hint->m_hintKind == ZQV_HintRoads) {
        bool open[4];
        for (int k = 0; k < 4; ++k) open[k] = f.GetThresholdKind(hint->m_x, hint->m_y, kSides[k]) == ThresholdNothing;
        const int count = open[0] + open[1] + open[2] + open[3];
        // Two opposite openings count as 5 to tell a straight passage from a bend, which stays 2.
        // This needs kSides to hold opposite sides two places apart.
        const bool straight = count == 2 && ((open[0] && open[2]) || (open[1] && open[3]));
        if (hint->m_value != (straight ? 5 : count)) fault("road hint value");
      }
      const bool wantsMap = hint->m_hintKind == ZQV_HintPlace || hint->m_hintKind == ZQV_HintGround;
      if (wantsMap != (hint->m_smallMap != nullptr)) fault("small map where none belongs, or missing");
      if (hint->m_smallMap) {
        const int size = hint->m_hintKind == ZQV_HintGround ? 5 : (c.m_digger == ZQV_DiggerComplex || w >= 14 ? 7 : 5);
        if (hint->m_smallMap->m_width != size || hint->m_smallMap->m_height != size ||
            hint->m_smallMap->m_floorNumber != -1 - c.m_floorNumber) {
          fault("small map size or number");
        }
      }
    }
    // A boxed find has a single hint whatever its number. Otherwise the number modulo 3 decides: 3
    // gives one position hint, 5 one place hint, 4 a full set of six. Complex floors have kind 8
    // in place of 2 in that set.
    std::multiset<int> expected;
    if (at->GetCellKind() == CellTreasureBox) expected = {ZQV_HintBox};
    else if (number % 3 == 0) expected = {ZQV_HintPosition};
    else if (number % 3 == 2) expected = {ZQV_HintPlace};
    else if (c.m_digger == ZQV_DiggerComplex) expected = {1, 8, 3, 4, 5, 6};
    else expected = {1, 2, 3, 4, 5, 6};
    if (kinds != expected) fault("hint kinds of number " + std::to_string(number));
  }
  return faults;
}

}  // namespace game_test
