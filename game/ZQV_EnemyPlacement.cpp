// ZQV_FloorCreator::PlaceEnemies: chooses monster kinds by enemy class and puts them away from the up stairs.
#include <cstdint>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "game/TRV_DLay.h"
#include "game/WeightedRandom.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Code 2 is the union of codes 3, 4 and 5, and code 7 takes in each kind. An unknown code matches
// nothing, which leaves PlaceEnemies with its fallback kind.
bool InClass(const ZQV_MonsterKind& kind, int classCode) {
  switch (classCode) {
    case 0: return kind.IsWeak();
    case 1: return kind.IsMild();
    case 2: return kind.IsQuick() || kind.IsHardHitting() || kind.IsTough();
    case 3: return kind.IsQuick();
    case 4: return kind.IsHardHitting();
    case 5: return kind.IsTough();
    case 6: return kind.IsStrong();
    case 7: return true;
    default: return false;
  }
}

}  // namespace

// Draw order: the far cells are shuffled, then the near cells, then one draw per monster
// picks its kind.
void ZQV_FloorCreator::PlaceEnemies(TRV_FieldFloor* floor, const ZQV_EnemyRequest& request) {
  if (request.count <= 0 || !floor->HasCells()) return;

  std::vector<int> classKinds, mildKinds;
  for (int i = 0; MonsterKindTable[i].name; ++i) {
    const ZQV_MonsterKind& kind = MonsterKindTable[i];
    if (kind.moveFlags & ZQV_MoveNeverPlaced) continue;
    // A mask of 0 filters nothing; otherwise one shared bit is enough to keep the kind.
    if (request.moveMask != 0 && (kind.moveFlags & request.moveMask) == 0) continue;
    if (kind.IsMild()) mildKinds.push_back(i);
    if (InClass(kind, request.classCode)) classKinds.push_back(i);
  }
  // Filled in this order, neither list can stay empty, so the modulo by kinds.size() below never
  // divides by zero. Row 0 steps in even if the filters above rejected it.
  if (classKinds.empty()) classKinds.push_back(0);
  if (mildKinds.empty()) mildKinds = classKinds;

  const int w = floor->GetWidth(), h = floor->GetHeight();
  // A floor without up stairs has no near cells.
  int sx = -100, sy = -100;
  for (int i = 0; i < w * h; ++i) {
    const auto* lay = AsDLay(floor->m_cells[i].m_lay);
    if (lay && lay->GetCellKind() == CellUpStairs) {
      sx = i % w, sy = i / w;
      break;
    }
  }
  std::vector<int> cells, nearCells;
  for (int i = 0; i < w * h; ++i) {
    const int x = i % w, y = i / w;
    // The up stairs cell goes into neither list, so no monster is put on it.
    if (x == sx && y == sy) continue;
    const bool isNear = x >= sx - 3 && x <= sx + 3 && y >= sy - 3 && y <= sy + 3;
    (isNear ? nearCells : cells).push_back(i);
  }
  ShuffleIndices(cells);
  ShuffleIndices(nearCells);
  // Near cells come last, so they are used only once the far cells have run out.
  cells.insert(cells.end(), nearCells.begin(), nearCells.end());

  const bool mixed = request.classCode >= 2 && request.classCode <= 5;
  // For codes 2 to 5 the first three quarters, rounded down, come from the class and the rest are
  // mild: a count of 10 gives 7 and 3, and a count of 1 gives a single mild monster.
  const int fromClass = mixed ? static_cast<int>(std::int64_t{request.count} * 3 / 4) : request.count;
  for (int p = 0; p < request.count && p < static_cast<int>(cells.size()); ++p) {
    const std::vector<int>& kinds = p < fromClass ? classKinds : mildKinds;
    const int kind = kinds[static_cast<std::size_t>(theRandom.Next()) % kinds.size()];
    auto* lay = AsDLay(floor->m_cells[cells[p]].m_lay);
    // The kind is already drawn here, so a skipped cell still uses up one draw and one of the
    // requested monsters.
    if (!lay) continue;
    auto* enemy = new ZQV_Enemy;
    // The position must name the cell whose lay receives the monster, since its step and territory
    // checks start from m_position.
    enemy->m_position.Set(cells[p] % w, cells[p] / w, HeadingNorth);
    enemy->m_monsterKind = kind;
    lay->SetEnemy(enemy);
  }
}
