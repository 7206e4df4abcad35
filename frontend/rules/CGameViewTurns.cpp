// The game view's turn: the clock, hunger and the bowel urge, the player's cell, the cell
// timers, the thrown grenade, the one-time notes, death and the map memory.
#include <tuple>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "frontend/rules/RuleHelpers.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/WeightedRandom.h"

namespace {

constexpr int kGasDamage = 3;
constexpr LONGLONG kDroppingsLife = 100;  // turns until droppings go, or a buried spot sprouts
constexpr int kFuelNoteBelow = 300;
constexpr int kHitPointsNoteBelow = 15;
constexpr int kDeepHintDepth = 4;
// String-table texts of the one-time notes.
constexpr UINT kFuelNote = 245;
constexpr UINT kHitPointsNote = 243;
constexpr UINT kHitPointsNoteMore = 244;

// The order of ZQV_Data::m_hints: floor (signed), number without the done mark, kind.
auto HintKey(const ZQV_Hint& hint) {
  // The number comes from GetNumber, so marking a hint as done does not change its place. The
  // casts compare number and kind as unsigned, which puts negative values last.
  return std::make_tuple(hint.m_floor, static_cast<DWORD>(hint.GetNumber()), static_cast<DWORD>(hint.m_hintKind));
}

// Inserts hint (owned by the array from now) before the first hint that sorts after it.
void InsertHintSorted(ZQV_HintArray& hints, ZQV_Hint* hint) {
  // The array must already be in order. The scan passes equal keys, so a new hint lands behind
  // those it ties with, and hints of the same key keep the order in which they were found.
  INT_PTR at = 0;
  while (at < hints.GetSize() && !(HintKey(*hint) < HintKey(*hints.GetHint(at)))) ++at;
  hints.InsertAt(at, hint);
}

void AddMushroom(int& count) {
  // A count of -1 is left alone. Other counts go up in unsigned arithmetic, so even the largest
  // int wraps instead of overflowing.
  if (count != -1) count = static_cast<int>(static_cast<DWORD>(count) + 1);
}

}  // namespace

// The clock moves first because hunger, bowel and cell timers all measure against m_turn. The
// player's cell acts before the sweep, so a mushroom that sprouts underfoot is met on a later
// turn. The air guard is counted down after monsters, gas and blasts, so a guard with one turn
// left still covers this turn. The notes come last and see the turn's final fuel and hit points.
int CGameView::AdvanceTurn() {
  m_dirty = 1;
  m_data.m_turn = TurnsAfter(m_data.m_turn, 1);
  if (m_data.m_lanternFuel > 0) --m_data.m_lanternFuel;
  RunEnemyPhase();
  UpdateHunger();
  UpdateBowel();
  RunCellEvent();
  SweepCells();
  LandGrenade();
  if (m_data.m_airGuardTurns > 0) --m_data.m_airGuardTurns;
  QueueOneTimeNotes();
  return m_dirty;
}

// The exact comparisons rely on the clock moving one turn at a time: a skipped turn would skip its
// message. Turn 350 only warns; damage starts at 375 and returns every 25 turns, at 400, 425 and
// so on, until a meal resets m_lastMealTurn.
void CGameView::UpdateHunger() {
  const LONGLONG d = TurnsSince(m_data.m_turn, m_data.m_lastMealTurn);
  if (d == 300) {
    m_messageQueue.Add("お腹が空いてきたなぁ・・・");
  } else if (d == 320) {
    m_messageQueue.Add("ちなみに、食料があればFキー連打で食事できるぞ。");
  } else if (d == 350) {
    m_messageQueue.Add("腹減りすぎてきついぜ・・・");
  } else if (d > 350 && d % 25 == 0) {
    m_messageQueue.Add(PickOfTwo("ダメだ、目が回る。ぶっ倒れそう。", "力が・・・入らない・・・"));
    if (m_data.Damage(1)) Die();
  }
}

void CGameView::UpdateBowel() {
  // Zero or less means no urge is set. An urge turn still ahead of the clock gives a negative d,
  // which matches no stage, so nothing is said until that turn arrives.
  if (m_data.m_urgeTurn <= 0) return;
  const LONGLONG d = TurnsSince(m_data.m_turn, m_data.m_urgeTurn);
  if (d == 0) {
    m_messageQueue.Add("うっ、お腹の調子が……");
  } else if (d == 20) {
    m_messageQueue.Add("ちなみに、Qキー連打で脱糞が可能だ。");
  } else if (d == 50) {
    m_messageQueue.Add("やばいな…早いトコ、トイレになる場所を見つけないと。");
  } else if (d == 100) {
    m_messageQueue.Add(PickOfTwo("くっ、漏れる……", "きゅきゅっ。お尻に力を込めた。"));
  } else if (d == 120) {
    m_messageQueue.Add(PickOfTwo("ううっ……、もう我慢できない。", "クソっ、限界だ！"));
    m_messageQueue.Add("急遽あなたは、ズボンに手をかけた。");
    Defecate(1);
  }
}

// Mushrooms, gas and hints each turn the cell plain, so the event happens once and waiting on the
// cell does not repeat it.
void CGameView::RunCellEvent() {
  TRV_DLay* cell = PlayerCell();
  if (!cell) return;
  switch (cell->GetCellKind()) {
    case CellHint:
      PickUpHint(*cell);
      break;
    case CellPurpleMushroom:
      m_messageQueue.Add("SE{se\\getmush.ogg}紫キノコを拾った！");
      AddMushroom(m_data.m_purpleMushrooms);
      cell->SetCellKind(CellPlain);
      break;
    case CellBlueMushroom:
      m_messageQueue.Add("SE{se\\getmush.ogg}青キノコを拾った！");
      AddMushroom(m_data.m_blueMushrooms);
      cell->SetCellKind(CellPlain);
      break;
    case CellGas:
      m_messageQueue.Add("SE{se\\gas.ogg}足元のキノコからガスが噴出した！");
      cell->SetCellKind(CellPlain);
      // With the guard up, Damage is not called at all, yet the gas is spent, since the cell was
      // made plain before this test.
      if (m_data.m_airGuardTurns <= 0 && m_data.Damage(kGasDamage)) Die();
      break;
    default:
      break;
  }
}

void CGameView::PickUpHint(TRV_DLay& cell) {
  // The pointer is taken before the cell changes kind. From here the hint must end up in m_hints,
  // because the cell gives it up below.
  ZQV_Hint* hint = cell.m_hint;
  cell.SetCellKind(CellPlain);
  if (!hint) return;  // a hint cell that lost its hint has nothing to give

  // This note depends only on its own flag and appears even with guidance off. A depth hint of 3
  // does not trigger it; one of 4 does.
  if (m_data.m_notesShown[NoteDeepTreasure] == 0 && hint->m_hintKind == ZQV_HintDepth &&
      hint->m_value >= kDeepHintDepth) {
    m_messageQueue.Add(
        "このフロアには、深さ 4 以上に眠るお宝があるようです\n深さが 4 以上になると、ピックアックスでも掘ることが"
        "できません\n\n採掘機を持っていない場合は購入することになりますが、それなりに高価なため、入手困難な場合が"
        "あります");
    m_messageQueue.Add(
        "比較的安価に深く掘るために、爆弾を併用する方法があります\n\n爆弾を使用すると、爆発させた直下を３段階余計に"
        "掘ることができるようになります\nつまり、シャベルで５段階まで掘れるようになります\nF5キーで爆弾の使い方を確認"
        "して、安全に使用してください\n\n爆弾は、街で購入可能です\n");
    m_data.m_notesShown[NoteDeepTreasure] = 1;
  }
  InsertHintSorted(m_data.m_hints, hint);
  // The array owns the hint now. Leaving the pointer in the cell would give the hint two owners.
  cell.m_hint = nullptr;

  const bool guidance = m_data.m_guidance == 1;
  // Counted after the insertion, so 1 means the hint just picked up is the first. The lessons come
  // at 1, 3 and 5 hints; at other counts, or without guidance, the short message is shown.
  const INT_PTR held = m_data.m_hints.GetSize();
  if (guidance && held == 1) {
    m_messageQueue.Add(
        "ヒントを拾いました。拾ったヒントは、画面右に表示されます\n\n表示されていなければ、TABキーを押して表示して"
        "おくことをお勧めします");
  } else if (guidance && held == 3) {
    m_messageQueue.Add(
        "ヒントが増えてきたら、PageUp/PageDownキーでページを切り替えて閲覧します\n\nそれでは、ヒント探しを続けて下さい"
        "\nはじめのうちは、全てのヒントを拾っておくことをお勧めします");
  } else if (guidance && held == 5) {
    m_messageQueue.Add(
        "ヒントがある程度集まったら、位置を特定してその場所に移動します\n\n広いフロアでの場所の検討には、TABキーで"
        "地図専用画面に切り替えると便利です\n\n");
    m_messageQueue.Add(
        "目的の座標に到着したら、Ｚキーを押して足下を掘ります\n\n押した回数だけ、その場の地面を掘り下げます\n\n手持ち"
        "のシャベルでは、２段階の深さまで掘ることができます");
  } else {
    m_message = "ヒントを拾った！";
  }
  // A number the player already has on display is kept. Only when none is chosen does the panel
  // turn to one on this floor.
  if (m_shownHint == -1) m_shownHint = m_data.m_hints.FindNumberOnFloor(m_data.m_currentFloor);
}

// One pass over all cells runs three timers: droppings, buried spots and fuses. Explode turns the
// index back into x and y, so the loop has to keep the row-by-row numbering.
void CGameView::SweepCells() {
  if (!m_floor || !m_floor->HasCells()) return;
  static constexpr int kSproutWeights[] = {1, 1, 1, 1};  // purple, blue, gas, nothing
  const int count = m_floor->GetWidth() * m_floor->GetHeight();
  for (int index = 0; index < count; ++index) {
    auto* cell = dynamic_cast<TRV_DLay*>(m_floor->m_cells[index].m_lay);
    if (!cell) continue;
    // Droppings stamped on turn 250 vanish on turn 350. Their age comes from the stamp, so nothing
    // is counted down while they lie there.
    if (cell->GetCellKind() == CellDroppings && TurnsSince(m_data.m_turn, cell->m_droppingsStamp) >= kDroppingsLife) {
      cell->m_droppingsStamp = 0;
      cell->SetCellKind(CellPlain);
    }
    if (cell->m_buriedSpot == 1 && TurnsSince(m_data.m_turn, cell->m_buriedStamp) >= kDroppingsLife) {
      cell->m_buriedSpot = 0;
      cell->m_buriedStamp = 0;
      // Each outcome has one chance in four. The three that sprout keep this turn as the cell's
      // stamp; the fourth clears the stamp and leaves the cell's kind as it was.
      const int outcome = WeightedRandomIndex(kSproutWeights, 4);
      cell->m_droppingsStamp = m_data.m_turn;
      switch (outcome) {
        case 0: cell->SetCellKind(CellPurpleMushroom); break;
        case 1: cell->SetCellKind(CellBlueMushroom); break;
        case 2: cell->SetCellKind(CellGas); break;
        default: cell->m_droppingsStamp = 0; break;
      }
    }
    // Negative fuses are passed on too, because Explode is what resets them to 0. Explode writes
    // only this cell's fuse, so a blast does not light a neighbouring bomb.
    if (cell->m_bombFuse != 0) Explode(cell, index, 1);
  }
}

void CGameView::LandGrenade() {
  if (!m_grenadeThrown) return;
  // Cleared before the other checks, so a throw is used up even when there is no floor to land on
  // and cannot go off on a later turn.
  m_grenadeThrown = 0;
  if (!m_floor || !m_floor->HasCells()) return;
  const TRV_GridPos& pos = m_data.m_position.m_gridPos;
  int x = pos.m_x;
  int y = pos.m_y;
  switch (pos.m_heading) {
    // Two cells ahead, the distance whose edges AskThrowGrenade tested. The landing point is
    // worked out now, from the player's current position and heading.
    case HeadingNorth: y -= 2; break;
    case HeadingEast: x += 2; break;
    case HeadingSouth: y += 2; break;
    case HeadingWest: x -= 2; break;
    default: break;
  }
  // Floors join at their edges: on a floor 20 wide, a throw east from x 19 reaches 21 and wraps to
  // 1. The index passed to Explode needs the wrapped values.
  m_floor->Wrap(x, y);
  auto* cell = dynamic_cast<TRV_DLay*>(m_floor->GetBlock(x, y)->m_lay);
  if (cell) Explode(cell, x + m_floor->GetWidth() * y, 0);
}

void CGameView::QueueOneTimeNotes() {
  if (m_data.m_guidance != 1) return;
  const auto queueText = [this](UINT id) {
    CString text;
    text.LoadString(id);
    m_messageQueue.Add(text);
  };
  // The two notes are independent and may both appear in one turn. The limits are exclusive, so
  // 300 fuel stays silent and 299 speaks; the flag then silences the note for good, even after
  // refuelling.
  if (m_data.m_notesShown[NoteFuelLow] == 0 && m_data.m_lanternFuel < kFuelNoteBelow) {
    queueText(kFuelNote);
    m_data.m_notesShown[NoteFuelLow] = 1;
  }
  if (m_data.m_notesShown[NoteHitPointsLow] == 0 && m_data.m_hitPoints < kHitPointsNoteBelow) {
    queueText(kHitPointsNote);
    queueText(kHitPointsNoteMore);
    m_data.m_notesShown[NoteHitPointsLow] = 1;
  }
}

// This only queues the text. The hit points are already down when it runs, since callers reach it
// after Damage has returned true.
void CGameView::Die() {
  m_messageQueue.Add(PickOfTwo("あなたは、この世の煩わしさから解放されました。", "あなたは死にました。"));
}

void CGameView::UpdateMapMemory() {
  // The map panel draws from this memory and not from the floor, so a cell shows there only after
  // it has been recorded.
  if (m_floor && m_mapMemory) m_mapMemory->Record(*m_floor, m_data.m_position.m_gridPos);
}
