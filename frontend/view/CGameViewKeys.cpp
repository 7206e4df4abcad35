// The keyboard dispatcher: lists, settlements, questions, messages, function keys and the title.
#include <algorithm>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "frontend/view/KeyDigit.h"
#include "frontend/view/TownFacility.h"
#include "platform/wnd/WndTypes.h"

namespace {

// Routes each key to the one state that owns it, in a fixed order: treasure list, settlement,
// question, message, then town or maze while the player lives. Function keys follow in every case
// but a held boxed message, then the next queued text is taken, and the title and screen are
// refreshed if m_dirty is set. Handlers therefore only change state and set the flag. This
// constant is the page size used to limit paging in the treasure list.
constexpr int kTreasureRowsPerPage = 12;

const char* HeadingWord(TRV_Heading heading) {
  switch (heading) {
    case HeadingNorth: return "北";
    case HeadingEast: return "東";
    case HeadingSouth: return "南";
    case HeadingWest: return "西";
    default: return "";
  }
}

}  // namespace

void CGameView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
  const int paintsBefore = PaintCount();
  if (m_listPage >= 0) {
    TreasureListKey(nChar);
  } else if (m_settlementStep > 0) {
    AdvanceJewelSettlement();
  } else if (m_settlementStep < 0) {
    AdvanceAntiqueSettlement();
  } else if (m_prompt != PromptNone && m_messageQueue.GetSize() == 0) {
    AnswerPrompt(nChar);
  } else if (!m_message.IsEmpty()) {
    // A boxed message waits for 0 or Shift and swallows every other key whole.
    if (m_boxShown == 1 && nChar != VK_SHIFT && KeyDigit(nChar) != 0) return;
    m_message.Empty();
    ResumeMusic();
    TakeNextMessage();
    m_dirty = 1;
    m_boxShown = 0;
  } else if (m_data.m_hitPoints > 0) {
    if (m_data.m_currentFloor < 0) {
      TownKey(nChar);
    } else {
      MazeKey(nChar);
    }
  }
  FunctionKey(nChar);
  // Shows at once a text that the key's work has queued, provided no message is current.
  TakeNextMessage();
  // A paint inside the key's work (a message box or dialog repaints the window under it)
  // drew the screen, and cleared m_dirty, before the work that followed changed it.
  if (PaintCount() != paintsBefore) m_dirty = 1;
  if (m_dirty == 1) {
    UpdateTitle();
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
  CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGameView::TreasureListKey(UINT key) {
  const INT_PTR rows = m_workItems.GetSize();
  // Rounds up: 25 rows give (25 + 11) / 12 = 3 pages, so m_listPage runs from 0 to 2.
  const int pages = static_cast<int>((rows + kTreasureRowsPerPage - 1) / kTreasureRowsPerPage);
  if (key == VK_SPACE || key == VK_ESCAPE || KeyDigit(key) == 0) {
    m_listPage = -1;
    // The items are borrowed from m_data, so the list is emptied without deleting them.
    m_workItems.RemoveAll();
    m_dirty = 1;
  } else if ((key == VK_PRIOR || key == VK_UP) && m_listPage > 0) {
    --m_listPage;
    m_dirty = 1;
  } else if ((key == VK_NEXT || key == VK_DOWN) && m_listPage + 1 < pages) {
    ++m_listPage;
    m_dirty = 1;
  }
}

// Each key moves the table on one step. With 2 jewels, steps 1 and 2 play the jewel sound, step 3
// the total and step 4 nothing; the step then reaches 5, which is rows + 3, and the table closes.
// The antique table follows if there are antiques, else the refiner runs at once.
void CGameView::AdvanceJewelSettlement() {
  const int rows = static_cast<int>(m_data.m_refiningJewels.GetSize());
  if (m_settlementStep == rows + 1) {
    PlaySoundEffect("se\\total.ogg", 0);
  } else if (m_settlementStep <= rows) {
    PlaySoundEffect("se\\jewel.ogg", 0);
  }
  ++m_settlementStep;
  m_dirty = 1;
  if (m_settlementStep >= rows + 3) {
    m_settlementStep = 0;
    if (m_data.m_refiningAntiques.GetSize() == 0) {
      RunRefiner();
    } else {
      m_settlementStep = -1;
    }
  }
}

// Mirrors the jewel table with negative steps: 1 antique plays its sound at -1, the total at -2,
// and the key at -3 closes the table and runs the refiner.
void CGameView::AdvanceAntiqueSettlement() {
  const int rows = static_cast<int>(m_data.m_refiningAntiques.GetSize());
  if (-m_settlementStep == rows + 1) {
    PlaySoundEffect("se\\total.ogg", 0);
  } else if (-m_settlementStep <= rows) {
    PlaySoundEffect("se\\antique.ogg", 0);
  }
  --m_settlementStep;
  m_dirty = 1;
  if (-m_settlementStep >= rows + 3) {
    m_settlementStep = 0;
    RunRefiner();
  }
}

void CGameView::AnswerPrompt(UINT key) {
  // A message cleared here takes its box with it, so the next one-line message is not
  // held as if it were boxed.
  if (m_prompt == PromptRefiner && !m_message.IsEmpty()) {
    m_message.Empty();
    m_boxShown = 0;
    m_dirty = 1;
    return;
  }
  // Other keys leave the question standing; Escape counts as N.
  if (key != 'Y' && key != 'N' && key != VK_ESCAPE) return;
  const int prompt = m_prompt;
  m_message.Empty();
  m_boxShown = 0;
  m_dirty = 1;
  // Cleared before the answer is carried out, because an answer may set a new question, as the
  // refused mushroom does below with the bomb. The old value travels on in prompt.
  m_prompt = PromptNone;
  if (key == 'Y') {
    AnswerYes(prompt);
    return;
  }
  switch (prompt) {
    case PromptPurchase:
    case PromptMeal:
    case PromptToilet:
    case PromptUnused:
    case PromptHospital:
      DropPendingPurchase();
      break;
    case PromptBlueMushroom:
      if (m_data.m_bombs > 0) {
        m_prompt = PromptBomb;
        m_messageQueue.Add("この場所に爆弾を埋めますか？ ( Y/N )");
      }
      break;
    case PromptAddFloor:
      m_townFacility = TownMenu;
      break;
    default:
      break;
  }
}

void CGameView::AnswerYes(int prompt) {
  switch (prompt) {
    case PromptUpStairs:
      // Floor index 0 is the top floor, so its up stairs lead to the town.
      if (m_data.m_currentFloor >= 1) {
        GoUpstairs();
      } else {
        ReturnToTown();
      }
      break;
    case PromptDownStairs: GoDownstairs(); break;
    case PromptReturnPoint: ReturnToTown(); break;
    case PromptDroppings: BuryDroppings(); break;
    case PromptPurchase: Purchase(); break;
    case PromptMeal:
      m_data.m_money -= m_pendingPrice;
      m_messageQueue.Add("食事しました。");
      // Capped at 30, so 28 hit points become 30, not 32.
      m_data.m_hitPoints = std::min(m_data.m_hitPoints + 4, 30);
      m_data.m_lastMealTurn = m_data.m_turn;
      // 0 means that no urge is scheduled. A meal at turn 1000 sets it to 1150, but a turn already
      // set stays, so eating again does not postpone it.
      if (m_data.m_urgeTurn == 0) m_data.m_urgeTurn = m_data.m_turn + 150;
      break;
    case PromptToilet:
      m_data.m_money -= m_pendingPrice;
      m_messageQueue.Add("すっきりしました。");
      m_data.m_urgeTurn = 0;
      break;
    case PromptHospital:
      m_data.m_money -= m_pendingPrice;
      m_messageQueue.Add("病院で治療を受けました。");
      m_data.m_hitPoints = std::min(m_data.m_hitPoints + 30, 30);
      break;
    case PromptRefiner: AnswerRefiner(); break;
    case PromptSale: SellSelection(); break;
    case PromptEscape:
      // Costs one hundredth of the fame, rounded down: 250 becomes 248, and fame below 100 loses
      // nothing.
      m_data.m_fame -= m_data.m_fame / 100;
      ReturnToTown();
      break;
    case PromptAddFloor: CreateNextFloor(); break;
    case PromptJump: TeleportToMark(); break;
    case PromptBomb:
    case PromptBlueMushroom:
    case PromptBirdLime:
    case PromptAirGuard:
    case PromptJelly:
    case PromptCurtainWall:
    case PromptCurtainDoor:
    case PromptGrenade:
      CarryOutSupplyAnswer(prompt);
      break;
    default:
      break;
  }
}

// Deletes the item on offer, which the view owns, and clears the pointer so that the destructor
// does not delete it again.
void CGameView::DropPendingPurchase() {
  delete m_pendingPurchase;
  m_pendingPurchase = nullptr;
  m_pendingPrice = 0;
}

void CGameView::FunctionKey(UINT key) {
  switch (key) {
    case VK_F1: ShowQuickHelp(); break;
    case VK_F1 + 1: ShowPendingJewels(); break;
    case VK_F1 + 2: ShowPendingAntiques(); break;
    case VK_F1 + 3: OpenHintList(); break;
    case VK_F1 + 4: ShowStatusDialog(); break;
    case VK_F1 + 5: ShowInfoDialog(); break;
    case VK_F1 + 6: OpenTreasureList(); break;
    case VK_F1 + 7: SaveGame(); break;
    default: break;
  }
}

void CGameView::OpenTreasureList() {
  // Refused during a town sale, because opening this list empties and refills m_workItems.
  if (m_townFacility == TownJewelSale || m_townFacility == TownAntiqueSale) return;
  if (m_data.m_ownedJewels.GetSize() == 0 && m_data.m_ownedAntiques.GetSize() == 0) {
    MessageBox("資産となっている宝物はありません。", "取得宝物", MB_ICONEXCLAMATION);
    return;
  }
  m_workItems.RemoveAll();
  // Jewels come before antiques, and the pages run across both without a break.
  m_workItems.Append(m_data.m_ownedJewels);
  m_workItems.Append(m_data.m_ownedAntiques);
  m_listPage = 0;
  m_dirty = 1;
}

void CGameView::UpdateTitle() {
  CWnd* frame = GetParent();
  if (!frame) return;
  CString title;
  if (m_data.m_hitPoints <= 0) {
    title = "Gravelorn - 死後の世界";
  } else if (m_data.m_currentFloor < 0) {
    title = "Gravelorn - 街";
  } else {
    const TRV_GridPos& pos = m_data.m_position.m_gridPos;
    // The title gives the last valid cell index, not the size: a floor 20 cells wide shows X:19.
    const int right = m_floor ? m_floor->GetWidth() - 1 : 0;
    const int bottom = m_floor ? m_floor->GetHeight() - 1 : 0;
    title.Format("Gravelorn - 地下%d階 [%s] ( X:%d, Y:%d ) / ( X:%d, Y:%d )", m_data.m_currentFloor + 1,
                 HeadingWord(pos.m_heading), pos.m_x, pos.m_y, right, bottom);
  }
  frame->SetWindowText(title);
}

// Only queues the text; it reaches the screen when TakeNextMessage makes it current.
void CGameView::QueueText(UINT stringId) {
  CString text;
  text.LoadString(stringId);
  m_messageQueue.Add(text);
}
