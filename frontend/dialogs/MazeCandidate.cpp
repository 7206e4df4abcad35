// The refiner's candidate mazes: count, derivation from the last maze, price, labels and line.
#include "frontend/dialogs/MazeCandidate.h"

#include <algorithm>
#include <map>
#include <vector>

#include "TRVLib/maze/TRV_Block.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_Item.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Works out what the refiner offers: how many candidate mazes there are, the parameters of each,
// and the price and text shown for it. DeriveMazeCandidate fills in a creator only; the caller
// builds the floor from it, and MazeCandidatePrice and MazeCandidateLine then read that built
// floor through CellContents. Draw takes one number from the shared theRandom per call, so adding,
// dropping or reordering a draw changes every later result. Its modulus must not be 0.
int Draw(int modulus) { return theRandom.Next() % modulus; }

// Every cell's content in row-major order, cells without a TRV_DLay left out.
std::vector<const TRV_DLay*> CellContents(const TRV_FieldFloor& floor) {
  // Borrowed pointers, valid only while the floor keeps its cells.
  std::vector<const TRV_DLay*> lays;
  // A floor without cells gives an empty list, and so no items and no monsters.
  if (!floor.HasCells()) return lays;
  const int cells = floor.GetWidth() * floor.GetHeight();
  lays.reserve(static_cast<size_t>(cells));
  for (int i = 0; i < cells; ++i)
    if (const auto* lay = dynamic_cast<const TRV_DLay*>(floor.m_cells[i].m_lay)) lays.push_back(lay);
  return lays;
}

int Cells(const TRV_FieldFloor& floor) { return floor.GetWidth() * floor.GetHeight(); }

// Takes 64 bits so that a sum around a loaded int cannot overflow before it is cut to the range.
int Clamp(LONGLONG v, int low, int high) { return static_cast<int>(std::clamp<LONGLONG>(v, low, high)); }

}  // namespace

int MazeCandidateCount(int deepestFloor, int fame) {
  const int d = deepestFloor, f = fame;
  // Depth 25 and fame 6000 give 7, then 1 for (25 - 10) / 10, 3 for the fame above 3000 and 1 for
  // 6000 / 5000: 12 candidates. The largest possible sum is 7 + 5 + 3 + 5 = 20, which equals
  // MaxMazeCandidates.
  int n = d < 10 ? d / 3 + 4 : 7;
  if (d >= 20) n += d <= 60 ? (d - 10) / 10 : 5;
  n += f <= 3000 ? f / 1000 : 3;
  if (f >= 5000) n += f <= 25000 ? f / 5000 : 5;
  // A fame below zero takes candidates away, but never the free beginner floor and those
  // before it: the refiner always has a floor to offer.
  return std::clamp(n, BeginnerCandidate + 1, MaxMazeCandidates);
}

void DeriveMazeCandidate(int index, const ZQV_FloorCreator& last, int fame, ZQV_FloorCreator& c) {
  // Candidates 0 to 2 vary the last maze: 0 is harder, 1 about the same and 2 easier. The others
  // keep the creator's default values wherever nothing is set below.
  if (index <= 2) c.CopyFrom(last);
  if (index == 0) {
    c.m_variety = 1;
    // Density climbs to 2, then the class goes up and density restarts at 1: class 1 with density
    // 2 becomes class 2 with density 1. Only at class 4 does density go on to 3 and 4.
    if (c.m_enemyDensity < 2) {
      ++c.m_enemyDensity;
    } else if (c.m_enemyClass < 4) {
      ++c.m_enemyClass;
      c.m_enemyDensity = 1;
    } else if (c.m_enemyDensity < 4) {
      ++c.m_enemyDensity;
    }
    // A maze already 16 wide makes no draw here, so the number of draws depends on the last maze.
    if (c.m_width < 16) {
      c.m_width = std::min(c.m_width + 2 + Draw(2), 16);
      c.m_height = c.m_width;
    }
  } else if (index == 1) {
    c.m_variety = 1;
    // Draw(3) - 1 is -1, 0 or 1.
    c.m_width = Clamp(LONGLONG{c.m_width} + Draw(3) - 1, 5, 16);
    c.m_height = c.m_width;
  } else if (index == 2) {
    c.m_variety = 1;
    c.m_enemyDensity = 1 + Draw(2);
    if (c.m_enemyClass != 0) --c.m_enemyClass;
    // From 7 upwards the side shrinks by 2 or 3 but not below 5; a smaller maze keeps its size and
    // makes no draw.
    if (c.m_width >= 7) {
      c.m_width = std::max(c.m_width - 2 - Draw(2), 5);
      c.m_height = c.m_width;
    }
  } else if (index == BeginnerCandidate) {
    // Start and goal are opposite corners of the 5 x 5 floor. Variety 0 makes it free in
    // MazeCandidatePrice, and density 0 keeps the return point from being redrawn below.
    c.m_width = c.m_height = 5;
    c.m_startX = c.m_startY = 0;
    c.m_goalX = c.m_goalY = 4;
    c.m_returnPoint = 1;
    c.m_variety = 0;
    c.m_enemyClass = 0;
    c.m_enemyDensity = 0;
  } else {
    // The limit is exclusive. A last width of 6 with fame 3000 gives max(9, 6, 8) = 9, so the side
    // is 5 to 8. As the limit is at least 8, the modulus below is at least 3.
    LONGLONG limit = LONGLONG{last.m_width} + 3;
    limit = std::max<LONGLONG>(limit, fame / 3000 + 5);
    limit = std::max<LONGLONG>(limit, 8);
    limit = std::min<LONGLONG>(limit, fame < 20000 ? 15 : 16);
    c.m_variety = 1;
    c.m_width = 5 + Draw(static_cast<int>(limit) - 5);
    c.m_height = c.m_width;
    c.m_enemyDensity = Draw(5);
    c.m_enemyClass = Draw(5);
  }

  // A floor number read from a file may be the largest int; it wraps instead of overflowing.
  c.m_floorNumber = static_cast<int>(static_cast<unsigned>(last.m_floorNumber) + 1u);
  // Only floors with monsters draw for the return point; without monsters the value set or copied
  // earlier stays.
  if (c.m_enemyDensity > 0) c.m_returnPoint = Draw(2) == 0 ? 1 : 0;
  // The cut comes after all draws, so it does not disturb their order: a side of 16 simply becomes
  // 12.
  c.m_width = std::min(c.m_width, MaxCandidateSide);
  c.m_height = std::min(c.m_height, MaxCandidateSide);
}

int MonsterDangerRating(const ZQV_MonsterKind& kind) {
  // Either flag adds 5 to the middle ratings; strong kinds stay at 40 and unremarkable ones at 10.
  const bool lurks = (kind.moveFlags & (ZQV_MoveHunt | ZQV_MoveAmbush)) != 0;
  if (kind.IsStrong()) return 40;
  if (kind.IsQuick() || kind.IsHardHitting() || kind.IsTough()) return lurks ? 30 : 25;
  if (kind.IsMild()) return lurks ? 20 : 15;
  return 10;
}

// A value of 10000 with two monsters rated 40 and 25 and one return point: 6000, less 32 percent
// is 4080, plus 500 is 4580, and for candidates 0 to 2 less 458 is 4122.
LONGLONG MazeCandidatePrice(int index, const ZQV_FloorCreator& candidate, const TRV_FieldFloor& floor) {
  if (candidate.m_variety == 0) return 0;
  LONGLONG value = 0, returnPoints = 0, enemies = 0, danger = 0;
  for (const TRV_DLay* lay : CellContents(floor)) {
    for (INT_PTR k = 0; k < lay->m_items.GetSize(); ++k) {
      const ZQV_Item* item = lay->m_items.GetItem(k);
      const bool treasure = item->m_kind == ZQV_ItemJewel || item->m_kind == ZQV_ItemAntique;
      // Items other than jewels and antiques count for half, rounded down one by one.
      value += treasure ? item->GetValue() : item->GetValue() / 2;
    }
    if (lay->GetCellKind() == CellReturnPoint) ++returnPoints;
    if (lay->m_enemy) {
      ++enemies;
      danger += MonsterDangerRating(GetMonsterKind(lay->m_enemy->m_monsterKind));
    }
  }
  LONGLONG price = value * 60 / 100;
  // The average rating is taken as a percentage. It is at most 40, so danger never removes more
  // than 40 percent; the test also avoids dividing by zero.
  if (enemies > 0) price -= price * (danger / enemies) / 100;
  // Added after the danger discount, which therefore does not reduce it.
  price += 500 * returnPoints;
  if (index >= 0 && index <= 2) price -= price / 10;
  return price;
}

CString MazeSizeLabel(int cells) {
  // The limits are the squares of 8, 11 and 15.
  if (cells <= 64) return "小規模";
  if (cells <= 121) return "中規模";
  if (cells <= 225) return "大規模";
  return "巨大  ";
}

CString MazeDifficultyLabel(const ZQV_FloorCreator& candidate, int cells) {
  // Size is tested first, so a huge floor without monsters is still "上級".
  if (cells > 225) return "上級";
  if (candidate.m_enemyDensity == 0) return "入門";
  if (candidate.m_enemyClass <= 1) return "初級";
  if (candidate.m_enemyClass <= 3) return "中級";
  return "上級";
}

CString MazeCandidateLine(int index, const ZQV_FloorCreator& candidate, const TRV_FieldFloor& floor) {
  const int cells = Cells(floor);
  CString price;
  // Formatted apart so that the dollar sign is part of the text that %12s aligns to the right.
  price.Format("$%I64d", MazeCandidatePrice(index, candidate, floor));
  CString line;
  line.Format("%2d. %s %s %12s", index + 1, MazeSizeLabel(cells), MazeDifficultyLabel(candidate, cells), price);
  if (candidate.m_returnPoint) line += " 帰還";

  const std::vector<const TRV_DLay*> lays = CellContents(floor);
  std::vector<const ZQV_Item*> jewels;  // borrowed from the floor
  bool antique = false, necklace = false, ring = false;
  std::map<int, int> kinds;  // monster kind -> standing count, ascending by kind
  for (const TRV_DLay* lay : lays) {
    for (INT_PTR k = 0; k < lay->m_items.GetSize(); ++k) {
      const ZQV_Item* item = lay->m_items.GetItem(k);
      if (item->m_kind == ZQV_ItemAntique) antique = true;
      if (item->m_kind != ZQV_ItemJewel) continue;
      if (item->GetForm() == ZQV_FormRing) ring = true;
      else if (item->GetForm() == ZQV_FormNecklace) necklace = true;
      else jewels.push_back(item);
    }
    if (lay->m_enemy) ++kinds[lay->m_enemy->m_monsterKind];
  }

  // The exchange sort the list has always used; equal values keep no particular order.
  for (size_t p = 0; p + 1 < jewels.size(); ++p)
    for (size_t q = p + 1; q < jewels.size(); ++q)
      if (jewels[q]->GetValue() > jewels[p]->GetValue()) std::swap(jewels[p], jewels[q]);
  // The list is in descending order here: of values 900, 500 and 300 the one worth 500 is named.
  // Rings and necklaces are not in it.
  if (jewels.size() >= 3) line += " " + jewels[1]->GetName();

  if (antique) line += " 骨董品";
  if (necklace) line += " 首飾り";
  if (ring) line += " 指輪";

  int commonKind = 0, commonCount = 0;
  for (const auto& [kind, count] : kinds) {
    // A strict comparison over ascending kinds, so in a tie the lowest kind number wins.
    if (count > commonCount) {
      commonKind = kind;
      commonCount = count;
    }
  }
  if (commonCount > 4) line += CString(" ") + GetMonsterKind(commonKind).name;
  return line;
}
