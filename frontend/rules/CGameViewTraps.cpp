// CGameView: bombs, blue mushrooms, grenades and bird-lime: their questions and the explosion.
#include <algorithm>
#include <climits>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "frontend/view/CGameView.h"
#include "frontend/rules/RuleHelpers.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Explode takes this power on a fuse tick and kGrenadePower on a landing grenade. The same number
// hits the monsters and the player.
constexpr int kBombPower = 6;
constexpr int kGrenadePower = 3;
constexpr DWORD kBlastLooseBonus = 3;
constexpr TRV_Heading kSides[] = {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest};

// The result is not wrapped, so it may lie one cell off the grid: north of y 0 gives -1. Callers
// that compare the coordinates with others have to wrap them first.
void StepOnce(int& x, int& y, TRV_Heading heading) {
  switch (heading) {
    case HeadingNorth: --y; break;
    case HeadingEast: ++x; break;
    case HeadingSouth: ++y; break;
    case HeadingWest: --x; break;
    default: break;
  }
}

// Null both when the block has no lay and when its lay is not a TRV_DLay, because the cast fails
// quietly in either case. Callers test the result.
TRV_DLay* CellAt(const TRV_FieldFloor& floor, int x, int y) {
  return dynamic_cast<TRV_DLay*>(floor.GetBlock(x, y)->m_lay);
}

bool CarriesRoomMark(const TRV_Block* block) { return block->m_lay && (block->m_lay->m_mark & LayMarkRoom) != 0; }

// Deals the blast to the monster standing on cell (if any); a monster whose damage reaches
// its hit points is removed with its kill reward.
void BlastMonster(CGameView& view, TRV_DLay* cell, int power) {
  if (!cell || !cell->m_enemy) return;
  ZQV_Enemy* enemy = cell->m_enemy;
  const ZQV_MonsterKind& kind = GetMonsterKind(enemy->m_monsterKind);
  view.m_messageQueue.Add(CString(kind.name) + "が爆発に巻き込まれた！");
  // A loaded file may carry any damage: the sum is kept within an int.
  const LONGLONG damage = std::min<LONGLONG>(static_cast<LONGLONG>(enemy->m_damage) + power, 0x7FFFFFFF);
  // Damage counts up towards the kind's hit points instead of lowering them. A monster with 8 hit
  // points stands after two grenades (3, then 6) and falls to the third (9).
  enemy->m_damage = static_cast<int>(damage);
  if (damage >= kind.hitPoints) view.KillEnemy(cell);
}

}  // namespace

// Blue mushrooms come before bombs, so a player who holds both is asked about the mushroom until
// none are left. The prompt is set only when there is something to bury.
void CGameView::AskSetBomb() {
  m_dirty = 1;
  if (m_data.m_blueMushrooms > 0) {
    m_messageQueue.Add("青キノコを持っています。青キノコを埋めますか？ ( Y/N )");
    m_prompt = PromptBlueMushroom;
  } else if (m_data.m_bombs > 0) {
    m_messageQueue.Add("この場所に爆弾を埋めますか？ ( Y/N )");
    m_prompt = PromptBomb;
  } else {
    m_messageQueue.Add("爆弾がありません。");
  }
}

// The cell is checked before the stock. A player without bird-lime who has not yet learned of the
// item gets no message at all, which keeps its existence hidden.
void CGameView::AskSetBirdLime() {
  m_dirty = 1;
  const TRV_DLay* cell = PlayerCell();
  if (!cell || cell->GetCellKind() != CellPlain) {
    m_messageQueue.Add("ここにはトリモチを仕掛けられません。");
  } else if (m_data.m_birdLime > 0) {
    m_messageQueue.Add("この場所にトリモチを仕掛けますか？ ( Y/N )");
    m_prompt = PromptBirdLime;
  } else if (m_data.m_itemKnown[KnownBirdLime]) {
    m_messageQueue.Add("トリモチを持っていません。");
  }
}

void CGameView::AskThrowGrenade() {
  m_dirty = 1;
  if (m_data.m_supplyCounts[SupplyCountGrenades] <= 0) {
    if (m_data.m_itemKnown[KnownGrenade]) m_messageQueue.Add("手榴弾を持っていません");
    return;
  }
  if (!m_floor || !m_floor->HasCells()) return;
  // This works on a copy, so the player does not move. The grenade flies two cells, so both edges
  // on its way must be open: from (4,4) facing north, those between y 4 and 3 and between y 3 and
  // 2.
  TRV_GridPos next = m_data.m_position.m_gridPos;
  StepOnce(next.m_x, next.m_y, next.m_heading);
  m_floor->WrapPos(next);
  if (m_floor->GetFrontKind(m_data.m_position.m_gridPos) != ThresholdNothing ||
      m_floor->GetFrontKind(next) != ThresholdNothing) {
    m_messageQueue.Add("敷居に阻まれています。手榴弾は投げられません");
    return;
  }
  m_messageQueue.Add("手榴弾を投げますか？ [ Y / N ]");
  m_prompt = PromptGrenade;
}

// SweepCells calls this with tick 1 for a cell with a fuse, LandGrenade with tick 0 for an
// immediate blast. The index must be that of cell, since the position is worked out from it alone.
void CGameView::Explode(TRV_DLay* cell, int index, int tick) {
  if (!cell || !m_floor || !m_floor->HasCells() || index < 0) return;
  if (tick != 0) {
    // The fuse counts sweeps: 3 becomes 2, then 1, and the third sweep goes on to the blast.
    if (cell->m_bombFuse > 1) {
      --cell->m_bombFuse;
      return;
    }
    if (cell->m_bombFuse < 1) {  // a fuse below 0 from a file never reaches 1
      cell->m_bombFuse = 0;
      return;
    }
  }
  const int power = tick != 0 ? kBombPower : kGrenadePower;
  const int width = m_floor->GetWidth();
  // Cells are numbered row by row: on a floor 20 wide, index 45 is x 5, y 2.
  const int x = index % width;
  const int y = (index / width) % m_floor->GetHeight();
  m_messageQueue.Add("SE{se\\bomb.ogg}爆発した！！");
  if (tick != 0 && cell->m_looseBonus == 0) cell->m_looseBonus = kBlastLooseBonus;

  for (TRV_Heading side : kSides) {
    TRV_Threshold** slot = m_floor->GetThresholdSlot(x, y, side);
    // Only doors are blown away. Walls and other kinds of edge stay as they are.
    if (!slot || !*slot || (*slot)->GetKind(side) != ThresholdDoor) continue;
    int nx = x;
    int ny = y;
    StepOnce(nx, ny, side);
    // If the cell on either side carries the room mark, a fresh threshold takes the door's place.
    // Otherwise the slot becomes null.
    const bool keepEdge = CarriesRoomMark(m_floor->GetBlock(x, y)) || CarriesRoomMark(m_floor->GetBlock(nx, ny));
    delete *slot;
    *slot = keepEdge ? new TRV_Threshold : nullptr;
  }

  BlastMonster(*this, cell, power);
  const TRV_GridPos& player = m_data.m_position.m_gridPos;
  // A flag gathers the hits, so the player is hurt once even on a floor so narrow that wrapping
  // makes two of the five cells the same.
  bool playerHit = m_floor->WrapX(player.m_x) == x && m_floor->WrapY(player.m_y) == y;
  for (TRV_Heading side : kSides) {
    // Only a wall shields the neighbour; the blast passes every other kind of edge.
    if (m_floor->GetThresholdKind(x, y, side) == ThresholdWall) continue;
    int nx = x;
    int ny = y;
    StepOnce(nx, ny, side);
    m_floor->Wrap(nx, ny);
    BlastMonster(*this, CellAt(*m_floor, nx, ny), power);
    if (m_floor->WrapX(player.m_x) == nx && m_floor->WrapY(player.m_y) == ny) playerHit = true;
  }

  if (playerHit) {
    m_messageQueue.Add("ぐわぁぉぁー！爆発に巻き込まれた！！！");
    // The guard absorbs the whole blast, whatever its power, and is not used up here. AdvanceTurn
    // counts it down.
    if (m_data.m_airGuardTurns > 0) {
      m_messageQueue.Add("……が、空圧ガードのおかげで助かった");
    } else {
      // One already dead is not told of his death again.
      const bool wasAlive = !m_data.IsDead();
      if (m_data.Damage(power) && wasAlive) Die();
    }
  }
  // Clearing the fuse keeps the next sweep from setting off the same bomb again. A grenade leaves
  // a buried bomb's fuse running.
  if (tick != 0) cell->m_bombFuse = 0;
  m_dirty = 1;
}
