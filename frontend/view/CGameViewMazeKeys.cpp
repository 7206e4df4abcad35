// The maze keys (walking, turning, doors, the action key, the needs, the display modes, the
// hint panel) and the map click with its paid jump.
#include <climits>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "frontend/view/CGameView.h"
#include "frontend/view/KeyDigit.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Enemy.h"

namespace {

// Turns a key press in the maze into a step, a turn, an item use or a yes/no question, and a click
// on the map into a check mark or the offer of a paid jump. A question is only asked here: its
// text goes to m_messageQueue or m_message, and m_prompt records which answer is awaited. Steps
// share StepForward, which ends in AdvanceTurn, while turning and changing the display cost no
// turn. The hint keys work on m_shownHint and the hints of the current floor. Handlers set m_dirty
// when what is on the screen has changed.
constexpr int kMapOnlyMode = 4;
constexpr int kDisplayModes = 5;
constexpr int kJumpPricePerEnemy = 1700;
constexpr int kJumpBasePrice = 300;
constexpr int kCheckMarkShift = 28;
// Bits 28 to 30 of a map cell's m_number. The rest of that number has other uses, so writes must
// go through this mask.
constexpr DWORD kCheckMarkBits = 7u << kCheckMarkShift;

constexpr const char* kMapDisplayNote =
    "地図視点の画面からは、ヒントから宝物の埋まっている場所を確認したり、確認済みのヒントにマークを付けたりします\n\n"
    "マップ上をマウスカーソルでクリックすると、その位置にチェックを入れることができます。チェックマークは、"
    "クリックするたびに切り替わります\n\n確認済みのヒントにマークを付けたり解除したりするには、Insキーを押して下さい";
constexpr const char* kMapMovesNote =
    "地図視点の画面からは、移動などの操作はできません。\n\nただし、Ctrl+地図クリックによる有償ジャンプは可能です\n"
    "Ctrl+地図クリックによるジャンプは、モンスターの残数が多ければ多いほど高価になります\n\n"
    "これらの操作は全て、TABで元の画面に切り替えた状態からも可能です";

}  // namespace

void CGameView::MazeKey(UINT key) {
  // StepForward uses m_floor without a test of its own, so this guard must stay ahead of the
  // switch.
  if (!m_floor || !m_floor->HasCells()) return;
  // The display mode is checked only when the busy check has passed, because && stops at the first
  // refusal.
  const auto allowed = [this] { return CheckNotBusy(0) && CheckDisplayModeAllowsAction(); };
  const auto known = [this](int entry) { return m_data.m_itemKnown[entry] == 1; };
  TRV_GridPos& pos = m_data.m_position.m_gridPos;
  switch (key) {
    case VK_UP:
    case VK_NUMPAD0 + 8:
      if (!allowed()) break;
      // A plain step never passes a door: it counts as a bump, just like a wall. Doors are left to
      // the Enter and keypad 5 case below, which accepts nothing else.
      if (m_floor->IsBlocked(pos.m_x, pos.m_y, pos.m_heading) ||
          m_floor->GetThresholdKind(pos.m_x, pos.m_y, pos.m_heading) == ThresholdDoor) {
        if (m_data.m_wallBumps < LLONG_MAX) ++m_data.m_wallBumps;  // a count, saturating
        m_message = "いてっ！";
      } else {
        StepForward();
      }
      m_dirty = 1;
      break;
    case VK_RETURN:
    case VK_NUMPAD0 + 5:
      if (!allowed()) break;
      // IsBlocked comes first, so an edge that is blocked stays shut even if its threshold is a
      // door. On refusal the key does nothing, without a bump or a repaint.
      if (m_floor->IsBlocked(pos.m_x, pos.m_y, pos.m_heading) ||
          m_floor->GetThresholdKind(pos.m_x, pos.m_y, pos.m_heading) != ThresholdDoor) {
        break;
      }
      StepForward();
      m_dirty = 1;
      break;
    case VK_LEFT:
    case VK_NUMPAD0 + 4:
    case VK_RIGHT:
    case VK_NUMPAD0 + 6:
    case VK_DOWN:
    case VK_NUMPAD0 + 2:
      // Turning skips CheckNotBusy, unlike the steps. pos refers into m_data, so the new heading
      // is stored at once.
      if (!CheckDisplayModeAllowsAction()) break;
      if (key == VK_LEFT || key == VK_NUMPAD0 + 4) {
        pos.TurnLeft();
      } else if (key == VK_RIGHT || key == VK_NUMPAD0 + 6) {
        pos.TurnRight();
      } else {
        pos.TurnBack();
      }
      m_dirty = 1;
      break;
    case VK_SHIFT:
    case '0':
    case VK_NUMPAD0:
      ActionKey();
      break;
    case VK_ESCAPE:
      if (!allowed()) break;
      m_messageQueue.Add("緊急脱出します。よろしいですか？ ( Y/N )");
      m_prompt = PromptEscape;
      m_dirty = 1;
      break;
    case VK_SPACE:
      if (allowed()) UseBow();
      break;
    case 'Z':
      if (allowed()) Dig();
      break;
    case VK_DECIMAL:
    case VK_OEM_PERIOD:
      if (allowed()) AdvanceTurn();
      break;
    case 'F':
      // Eating asks CheckNotBusy with 1 where the other keys pass 0. The chain is ordered: Eat
      // runs only after every check has passed, and the turn advances only if Eat succeeds.
      if (known(KnownFood) && CheckNotBusy(1) && CheckDisplayModeAllowsAction() && Eat()) AdvanceTurn();
      break;
    case 'Q':
      if (CheckDisplayModeAllowsAction() && Defecate(0)) AdvanceTurn();
      break;
    case 'A':
      if (known(KnownAirGuard) && allowed()) AskAirGuard();
      break;
    case 'B':
      if (known(KnownBomb) && allowed()) AskSetBomb();
      break;
    case 'C':
      if (known(KnownBirdLime) && allowed()) AskSetBirdLime();
      break;
    case 'D':
      if (known(KnownCurtain) && allowed()) AskCurtainDoor();
      break;
    case 'G':
      if (known(KnownGrenade) && allowed()) AskThrowGrenade();
      break;
    case 'T':
      if (known(KnownJelly) && allowed()) AskPassJelly();
      break;
    case 'W':
      if (known(KnownCurtain) && allowed()) AskCurtainWall();
      break;
    case VK_TAB:
      // Tab switches between modes 3 and 4, and from any other mode it goes to 3 first. The two
      // notes are queued only on the way into mode 4, once, and only while guidance is on.
      if (m_data.m_displayMode == 3) {
        m_data.m_displayMode = kMapOnlyMode;
        if (m_data.m_guidance == 1 && m_data.m_notesShown[NoteMapOnlyDisplay] == 0) {
          m_messageQueue.Add(kMapDisplayNote);
          m_messageQueue.Add(kMapMovesNote);
          m_data.m_notesShown[NoteMapOnlyDisplay] = 1;
        }
      } else {
        m_data.m_displayMode = 3;
      }
      m_dirty = 1;
      break;
    case VK_F9:
      // Steps through modes 0 to 4, so 4 is followed by 0.
      m_data.m_displayMode = (m_data.m_displayMode + 1) % kDisplayModes;
      m_dirty = 1;
      break;
    case VK_PRIOR:
      PageHint(-1);
      break;
    case VK_NEXT:
      PageHint(1);
      break;
    case VK_INSERT:
      ToggleHintDone();
      break;
    default:
      break;
  }
}

// Moves one cell along the heading; the caller must already have tested the edge. If Charge
// refuses, neither the position nor the turn changes. WrapPos has to follow Advance directly,
// since a step over the border leaves a position outside the floor, and UpdateMapMemory and
// AdvanceTurn must see the wrapped one.
void CGameView::StepForward() {
  if (!Charge()) return;
  TRV_GridPos& pos = m_data.m_position.m_gridPos;
  pos.Advance(1);
  m_floor->WrapPos(pos);
  UpdateMapMemory();
  AdvanceTurn();
}

void CGameView::ActionKey() {
  const TRV_DLay* cell = PlayerCell();
  // Without a cell the kind falls back to plain, which has no action, so the key is ignored.
  const int kind = cell ? cell->GetCellKind() : CellPlain;
  switch (kind) {
    case CellUpStairs:
    case CellDownStairs:
      // Set before the checks, so the view is repainted even when one of them refuses the action.
      m_dirty = 1;
      if (!CheckNotBusy(0) || !CheckDisplayModeAllowsAction()) break;
      m_messageQueue.Add(kind == CellUpStairs ? "上への階段があります。登りますか？ ( Y/N )"
                                              : "下への階段があります。降りますか？ ( Y/N )");
      m_prompt = kind == CellUpStairs ? PromptUpStairs : PromptDownStairs;
      break;
    case CellRefiner:
      m_dirty = 1;
      if (CheckNotBusy(0) && CheckDisplayModeAllowsAction()) ShowRefinerArrival();
      break;
    case CellReturnPoint:
      m_dirty = 1;
      if (!CheckNotBusy(0) || !CheckDisplayModeAllowsAction()) break;
      m_messageQueue.Add("帰還ポイントです。街に戻りますか？ ( Y/N )");
      m_prompt = PromptReturnPoint;
      break;
    case CellDroppings:
      m_dirty = 1;
      if (!CheckNotBusy(0) || !CheckDisplayModeAllowsAction()) break;
      m_messageQueue.Add("あなたが出したものがあります。埋めますか？ ( Y/N )");
      m_prompt = PromptDroppings;
      break;
    default:
      break;
  }
}

void CGameView::PageHint(int direction) {
  if (m_shownHint < 0) return;
  const ZQV_HintArray& hints = m_data.m_hints;
  const int floor = m_data.m_currentFloor;
  const int found = hints.FindHint(floor, m_shownHint);
  if (found < 0) return;
  // Walks from the shown hint's entry to the nearest one on this floor with a smaller or larger
  // number. Entries with the same number are passed over, so duplicates don't hold the paging up.
  // At either end the panel keeps its hint.
  for (INT_PTR i = direction < 0 ? found - 1 : found; i >= 0 && i < hints.GetSize(); i += direction) {
    const ZQV_Hint* hint = hints.GetHint(i);
    if (hint->m_floor != floor) continue;
    if (direction < 0 ? hint->GetNumber() < m_shownHint : hint->GetNumber() > m_shownHint) {
      m_shownHint = hint->GetNumber();
      m_dirty = 1;
      return;
    }
  }
}

void CGameView::ToggleHintDone() {
  if (m_shownHint < 0) return;
  const ZQV_HintArray& hints = m_data.m_hints;
  const int floor = m_data.m_currentFloor;
  const int found = hints.FindHint(floor, m_shownHint);
  if (found < 0) return;
  // Read once before the loop, which rewrites this very entry. Entries from here on that share
  // floor and number all get the opposite of this one state, so duplicates that differed end up
  // alike.
  const bool wasDone = static_cast<DWORD>(hints.GetHint(found)->m_number) & ZQV_HintDoneMark;
  for (INT_PTR i = found; i < hints.GetSize(); ++i) {
    ZQV_Hint* hint = hints.GetHint(i);
    if (hint->m_floor != floor || hint->GetNumber() != m_shownHint) continue;
    const DWORD number = static_cast<DWORD>(hint->m_number);
    hint->m_number = static_cast<int>(wasDone ? number & ~ZQV_HintDoneMark : number | ZQV_HintDoneMark);
  }
  m_dirty = 1;
}

void CGameView::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!m_mapMemory || !m_mapMemory->HasCells()) {
    CWnd::OnLButtonDown(nFlags, point);
    return;
  }
  TRV_DLay* mark = nullptr;
  int markX = 0, markY = 0;
  for (int y = 0; y < m_mapMemory->GetHeight() && !mark; ++y) {
    for (int x = 0; x < m_mapMemory->GetWidth(); ++x) {
      auto* cell = dynamic_cast<TRV_DLay*>(m_mapMemory->GetBlock(x, y)->m_lay);
      if (!cell) continue;
      const int* r = cell->m_screenRect;
      // The right and bottom edges are outside the cell, so a point on a border shared by two
      // cells belongs to just one.
      if (point.x >= r[0] && point.x < r[2] && point.y >= r[1] && point.y < r[3]) {
        mark = cell;
        markX = x;
        markY = y;
        break;
      }
    }
  }
  if (!mark) {
    CWnd::OnLButtonDown(nFlags, point);
    return;
  }

  const bool control = nFlags & MK_CONTROL;
  const bool pending = m_prompt != PromptNone || !m_message.IsEmpty() || m_messageQueue.GetSize() > 0;
  // A plain click sets a mark even while a message or question is pending. A Ctrl click is then
  // ignored, so that it can't replace the pending question, and a Shift click without Ctrl does
  // nothing.
  if (!control || pending) {
    if (!control && !(nFlags & MK_SHIFT)) {
      const DWORD number = static_cast<DWORD>(mark->m_number);
      // The mark runs 0, 1, 2, 3 and back to 0, though three bits are kept for it.
      const DWORD next = (((number & kCheckMarkBits) >> kCheckMarkShift) + 1) % 4;
      mark->m_number = static_cast<int>((number & ~kCheckMarkBits) | (next << kCheckMarkShift));
      m_dirty = 1;
      const CRect cellRect(mark->m_screenRect[0], mark->m_screenRect[1], mark->m_screenRect[2], mark->m_screenRect[3]);
      RedrawWindow(&cellRect, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
  } else if (!CheckNotBusy(0)) {
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  } else {
    int enemies = 0;
    const int w = m_floor ? m_floor->GetWidth() : 0;
    const int h = m_floor ? m_floor->GetHeight() : 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const auto* cell = dynamic_cast<const TRV_DLay*>(m_floor->GetBlock(x, y)->m_lay);
        if (cell && cell->m_enemy) ++enemies;
      }
    }
    // A floor of fewer than 8 cells would divide by 0; it counts as one eighth.
    const int eighths = std::max(1, w * h / 8);
    // The price follows the enemies per eighth of the floor. With 10 enemies on 20 by 20 cells,
    // eighths is 50 and the price 17000 / 50 + 300 = 640; with no enemies it is 300.
    m_jumpPrice = enemies * kJumpPricePerEnemy / eighths + kJumpBasePrice;
    if (m_data.m_money < m_jumpPrice) {
      m_message.Format("お金が足りません。瞬間移動には%dが必要です。", m_jumpPrice);
    } else {
      // Target and price are kept for the answer to PromptJump; no money is taken here. When the
      // money falls short no prompt is set, so the message stands as a plain notice.
      m_jumpX = markX;
      m_jumpY = markY;
      m_message.Format("$%dで( X:%d, Y:%d )に移動しますか？ ( Y/N )", m_jumpPrice, m_jumpX, m_jumpY);
      m_prompt = PromptJump;
    }
    m_dirty = 1;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  CWnd::OnLButtonDown(nFlags, point);
}
