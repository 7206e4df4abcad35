// CGameView: the air guard, jelly, curtains, buried droppings, the paid jump, and the Y answers
// of every supply question.
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "frontend/view/CGameView.h"
#include "game/TRV_DLay.h"

namespace {

constexpr int kBombFuse = 6;
constexpr int kAirGuardTurns = 4;

// Rows grow southward. The result may lie off the floor, and wrapping it is left to the caller.
void StepOnce(TRV_GridPos& pos) {
  switch (pos.m_heading) {
    case HeadingNorth: --pos.m_y; break;
    case HeadingEast: ++pos.m_x; break;
    case HeadingSouth: ++pos.m_y; break;
    case HeadingWest: --pos.m_x; break;
    default: break;
  }
}

}  // namespace

// Asks and sets m_prompt; the guard is used up later, in CarryOutSupplyAnswer. A player who has
// none and does not know the item yet gets no message, so the key does not give it away.
void CGameView::AskAirGuard() {
  m_dirty = 1;
  if (m_data.m_supplyCounts[SupplyCountAirGuards] > 0) {
    if (m_data.m_airGuardTurns > 0) {
      m_messageQueue.Add("現在ガード中です");
    } else {
      m_messageQueue.Add("空圧ガードを発動しますか？ ( Y/N )");
      m_prompt = PromptAirGuard;
    }
  } else if (m_data.m_itemKnown[KnownAirGuard]) {
    m_messageQueue.Add("空圧ガードを持っていません");
  }
}

namespace {

// The curtain questions: a curtain hangs only where nothing stands ahead.
void AskCurtain(CGameView& view, const char* refusal, const char* question, int prompt) {
  ZQV_Data& data = view.m_data;
  view.m_dirty = 1;
  if (data.m_supplyCounts[SupplyCountCurtains] <= 0) {
    if (data.m_itemKnown[KnownCurtain]) view.m_messageQueue.Add("敷居カーテンを持っていません");
    return;
  }
  if (!view.m_floor || !view.m_floor->HasCells()) return;
  if (view.m_floor->GetFrontKind(data.m_position.m_gridPos) != ThresholdNothing) {
    view.m_messageQueue.Add(refusal);
    return;
  }
  view.m_messageQueue.Add(question);
  view.m_prompt = prompt;
}

}  // namespace

void CGameView::AskCurtainWall() {
  AskCurtain(*this, "ここには壁を配置できません", "目の前に壁を設置しますか？ [ Y / N ]", PromptCurtainWall);
}

void CGameView::AskCurtainDoor() {
  AskCurtain(*this, "ここにはドアを配置できません", "目の前にドアを設置しますか？ [ Y / N ]", PromptCurtainDoor);
}

void CGameView::AskPassJelly() {
  m_dirty = 1;
  if (m_data.m_supplyCounts[SupplyCountJellies] <= 0) {
    if (m_data.m_itemKnown[KnownJelly]) m_messageQueue.Add("すり抜けゼリーを持っていません");
    return;
  }
  if (!m_floor || !m_floor->HasCells()) return;
  const TRV_GridPos& pos = m_data.m_position.m_gridPos;
  if (m_floor->GetFrontKind(pos) != ThresholdWall) {
    m_messageQueue.Add("壁に対してのみ使用可能です");
    return;
  }
  // The wall on the floor's edge has no cell behind it, so the jelly is refused there.
  if (!m_floor->IsInsideAhead(pos.m_x, pos.m_y, pos.m_heading, 1)) {
    m_messageQueue.Add("それ以上先に進めません");
    return;
  }
  m_messageQueue.Add("すり抜けゼリーを使用しますか？ [ Y / N ]");
  m_prompt = PromptJelly;
}

void CGameView::BuryDroppings() {
  m_dirty = 1;
  TRV_DLay* cell = PlayerCell();
  if (!cell) return;
  // The cell turns plain again, so it can take droppings once more, while the buried spot keeps
  // the turn of the digging. No turn is advanced here.
  cell->m_droppingsStamp = 0;
  cell->SetCellKind(CellPlain);
  cell->m_buriedSpot = 1;
  cell->m_buriedStamp = m_data.m_turn;
  m_messageQueue.Add("穴を掘って埋めた。");
}

// m_jumpX, m_jumpY and m_jumpPrice must be set beforehand, and the price is not compared with the
// money here. An occupied target costs neither money nor a turn.
void CGameView::TeleportToMark() {
  m_dirty = 1;
  if (!m_floor || !m_floor->HasCells()) return;
  int x = m_jumpX;
  int y = m_jumpY;
  m_floor->Wrap(x, y);
  const auto* mark = dynamic_cast<const TRV_DLay*>(m_floor->GetBlock(x, y)->m_lay);
  if (mark && mark->m_enemy) {
    m_messageQueue.Add("そこには何者かがいるようだ。移動できない。");
    return;
  }
  m_data.m_position.m_gridPos.m_x = x;
  m_data.m_position.m_gridPos.m_y = y;
  PlaySoundEffect("se\\return.ogg", 0);
  m_data.m_money -= m_jumpPrice;
  m_messageQueue.Add("移動した！");
  // Mode 4 is the one in which CheckDisplayModeAllowsAction refuses commands, so the player is
  // taken out of it after the jump.
  if (m_data.m_displayMode == 4) m_data.m_displayMode = 3;
  UpdateMapMemory();
  AdvanceTurn();
}

// Carries out the question that was answered with yes. A case that breaks goes on to AdvanceTurn
// and costs a turn; one that returns costs none. The supply counts are not tested again here.
void CGameView::CarryOutSupplyAnswer(int prompt) {
  m_dirty = 1;
  TRV_DLay* cell = PlayerCell();
  if (!cell) return;
  TRV_GridPos& pos = m_data.m_position.m_gridPos;
  switch (prompt) {
    case PromptBomb:
      --m_data.m_bombs;
      cell->m_bombFuse = kBombFuse;
      m_messageQueue.Add("爆弾をセットした。すぐに離れるべし！");
      break;
    case PromptBlueMushroom:
      --m_data.m_blueMushrooms;
      cell->m_bombFuse = kBombFuse;
      m_messageQueue.Add("青キノコをセットした。すぐに離れるべし！");
      break;
    case PromptBirdLime:
      // The trap is stored as the cell's kind, which RunEnemyPhase looks at when a monster steps
      // in. It replaces a buried spot, so that mark and its stamp are cleared.
      cell->SetCellKind(CellBirdLime);
      cell->m_buriedSpot = 0;
      cell->m_buriedStamp = 0;
      --m_data.m_birdLime;
      m_messageQueue.Add("トリモチを仕掛けた！");
      break;
    case PromptAirGuard:
      m_data.m_airGuardTurns = kAirGuardTurns;
      --m_data.m_supplyCounts[SupplyCountAirGuards];
      m_messageQueue.Add("SE{se\\gas.ogg}空圧ガードを発動した！");
      break;
    case PromptJelly: {
      TRV_GridPos ahead = pos;
      StepOnce(ahead);
      // Has to be tested before WrapPos, which brings a position beyond the edge back onto the
      // floor. At x = 0 facing west, ahead is -1 and inside is false.
      const bool inside = m_floor->IsInsideOf(ahead);
      m_floor->WrapPos(ahead);
      const auto* next = dynamic_cast<const TRV_DLay*>(m_floor->GetBlockOf(ahead)->m_lay);
      // An occupied cell ends the answer before the count is lowered, so the jelly is kept.
      if (next && next->m_enemy) {
        m_messageQueue.Add("何者かがいて入れないようだ");
        return;
      }
      if (!inside) return;  // the question refuses this; nothing leaves the floor
      --m_data.m_supplyCounts[SupplyCountJellies];
      pos.m_x = ahead.m_x;
      pos.m_y = ahead.m_y;
      UpdateMapMemory();
      m_messageQueue.Add("SE{se\\thru.ogg}壁抜けゼリーをぶつけて、入り込んだ！");
      break;
    }
    case PromptCurtainWall:
    case PromptCurtainDoor: {
      TRV_Threshold** slot = m_floor->GetFrontSlot(pos);
      if (!slot) return;
      --m_data.m_supplyCounts[SupplyCountCurtains];
      // The slot owns its threshold: the old object, if there is one, is deleted before the
      // pointer is replaced. The curtain is taken after the null test, so a missing slot costs
      // nothing.
      delete *slot;
      if (prompt == PromptCurtainWall) {
        *slot = new TRV_Wall;
      } else {
        *slot = new TRV_Door;
      }
      UpdateMapMemory();
      m_messageQueue.Add(prompt == PromptCurtainWall ? "SE{se\\fallwall.ogg}敷居カーテンを壁に変換した"
                                                     : "SE{se\\fallwall.ogg}敷居カーテンをドアに変換した");
      break;
    }
    case PromptGrenade:
      --m_data.m_supplyCounts[SupplyCountGrenades];
      // Set before the turn advances, so the throw is already recorded when AdvanceTurn runs.
      m_grenadeThrown = 1;
      m_messageQueue.Add("SE{se\\grenade.ogg}手榴弾を投げた！");
      break;
    default:
      return;
  }
  AdvanceTurn();
}
