// The game view's life: construction with the load or the new game, painting through the
// back buffer, the screen dispatcher and the end.
#include "frontend/view/CGameView.h"

#include <algorithm>
#include <climits>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/channel/CChannelServer.h"
#include "game/SavedGameBackup.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "platform/afx/CFile.h"
#include "platform/afx/MessageBox.h"
#include "res/StringTable.h"

// Builds the view's state before a window exists, paints it through a back buffer and releases it
// at the end. The constructor loads the saved game, repairs its lost floor or starts a new one,
// then shares the floor and map pointers between m_data and the view. Later handlers set m_dirty;
// OnPaint then has DrawScreen choose one screen and draw it into the bitmap, while a paint without
// the flag only copies that bitmap. OnSize also sets m_rebuildBitmap, so the bitmap follows the
// client size.
CGameView::CGameView() {
  m_fontFace = "ＭＳ ゴシック";
  m_backBitmap = new CBitmap;
  m_sound.RegisterDefaultFactories();

  ZQV_LoadFailure failure = LoadNoGame;
  if (!m_data.LoadBase(&failure) && !RebuildCurrentFloor(failure)) {
    // Comes before NewGame, because the notice names the floor index that the failed load left in
    // m_data.
    if (failure != LoadNoGame) KeepFailedGame(failure);
    AfxShowMessageBox(nullptr, "新しくゲームを開始します", "初期化", MB_ICONINFORMATION);
    m_data.NewGame();
    // Saved once while the new floor is still held, and again below once the town is the current
    // place and both pointers are null.
    m_data.SaveBase();
    // The new game begins in town: its first floor lives on in its file only.
    m_data.m_currentFloor = TownFloor;
    delete m_data.m_floor;
    delete m_data.m_mapMemory;
    m_data.m_floor = nullptr;
    m_data.m_mapMemory = nullptr;
    m_data.SaveBase();
    if (m_data.m_guidance == 1) {
      for (UINT id : {IDS_GUIDANCE_WELCOME, IDS_GUIDANCE_FIRST_STEPS, IDS_GUIDANCE_SUPPRESS}) {
        CString text;
        text.LoadString(id);
        m_messageQueue.Add(text);
      }
      m_data.m_notesShown[NoteOpeningGuidance] = 1;
    }
  }

  // Both pairs of pointers now name the same objects; whoever replaces or deletes one pair must
  // update the other.
  m_floor = m_data.m_floor;
  m_mapMemory = m_data.m_mapMemory;
  if (m_floor) UpdateMapMemory();
  SelectBgm();
}

// Builds the notice from up to two parts: the missing floor, for LoadMissingFloor only, and the
// place of the kept files, if there were any. With neither part no box appears. Floor index 4 is
// shown as 5.
void CGameView::KeepFailedGame(ZQV_LoadFailure failure) {
  // 64-bit: the index is as the damaged file gave it.
  const LONGLONG shownFloor = static_cast<LONGLONG>(m_data.m_currentFloor) + 1;
  const CString kept = SetAsideSavedGame();
  CString text;
  if (failure == LoadMissingFloor) text.Format("地下%lld階のデータが見つかりません。", shownFloor);
  if (!kept.IsEmpty()) {
    if (!text.IsEmpty()) text += "\n";
    text += "以前のゲームのデータは " + CFile::OsPath(kept) + " に保管しました。";
  }
  if (!text.IsEmpty()) AfxShowMessageBox(nullptr, text, "初期化", MB_ICONEXCLAMATION);
}

// Deletes the shared floor and map memory once, through the view's pointers, then clears the
// copies in m_data, which is destroyed only after this body and must not hold dangling pointers.
// Lists of borrowed items are just emptied, while the pending purchase is owned and deleted.
CGameView::~CGameView() {
  delete m_channelServer;
  m_channelServer = nullptr;
  for (int channel = 0; channel < kChannelsStoppedAtEnd; ++channel) {
    if (m_sound.IsPlaying(channel)) m_sound.Stop(channel);
  }
  m_workItems.RemoveAll();
  m_saleSelection = nullptr;
  delete m_floor;
  delete m_mapMemory;
  m_floor = nullptr;
  m_mapMemory = nullptr;
  m_data.m_floor = nullptr;
  m_data.m_mapMemory = nullptr;
  delete m_pendingPurchase;
  delete m_backDC;
  delete m_backBitmap;
}

BOOL CGameView::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CWnd::PreCreateWindow(cs)) return FALSE;
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  cs.style &= ~WS_BORDER;
  // A system colour passed as a class brush needs the added 1, since COLOR_SCROLLBAR is 0 and
  // would otherwise read as no brush.
  cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, LoadCursor(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)), nullptr);
  return TRUE;
}

LRESULT CGameView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) {  // the status dialog asks for a redraw
    // Without the flag OnPaint would only copy the old back buffer again.
    m_dirty = 1;
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return 0;
  }
  switch (message) {
    case WM_USER + 1: return OnChannelEvent(wParam, lParam);
    case WM_USER + 2:
    case WM_USER + 3: return OnIgnoredMessage(wParam, lParam);
    case WM_USER + 4: return OnChannelSweep(wParam, lParam);
    case WM_USER + 5: return OnChannelJoined(wParam, lParam);
    default: return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CGameView::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Returns with m_dirty and m_rebuildBitmap untouched, so a pending redraw happens once the
  // window is large enough.
  if (client.Width() < kMinPaintSide || client.Height() < kMinPaintSide) {
    // Nothing fits: no fonts of size 0 and no empty bitmaps, just black.
    dc.FillSolidRect(&client, RGB(0, 0, 0));
    return;
  }

  if (!m_backDC) {
    m_backDC = new CDC;
    // On failure the pointer goes back to null, so the next paint tries again.
    if (!m_backDC->CreateCompatibleDC(&dc)) {
      delete m_backDC;
      m_backDC = nullptr;
      return;
    }
    m_dirty = 1;
    m_rebuildBitmap = 1;
  }

  if (m_dirty == 1) {
    if (m_rebuildBitmap == 1) {
      // Works because the end of each paint selects the previous bitmap again: GDI does not delete
      // a bitmap that is still selected into a DC. Both error returns leave the flags set, so a
      // later paint retries.
      if (m_backBitmap->GetSafeHandle() && !m_backBitmap->DeleteObject()) {
        MessageBox("前回のビットマップ削除に失敗しました", "GDI処理失敗", MB_ICONEXCLAMATION);
        return;
      }
      if (!m_backBitmap->CreateCompatibleBitmap(&dc, client.Width(), client.Height())) {
        MessageBox("ビットマップ作成に失敗しました", "GDI処理失敗", MB_ICONEXCLAMATION);
        return;
      }
      m_rebuildBitmap = 0;
    }
  }
  CBitmap* previous = m_backDC->SelectObject(m_backBitmap);
  if (m_dirty == 1) {
    DrawScreen(client);
    m_dirty = 0;
  }
  dc.BitBlt(0, 0, client.Width(), client.Height(), m_backDC, 0, 0, SRCCOPY);
  if (previous) m_backDC->SelectObject(previous);
}

// Both flags are needed, as OnPaint looks at m_rebuildBitmap only when m_dirty is 1.
void CGameView::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  m_dirty = 1;
  m_rebuildBitmap = 1;
}

void CGameView::DrawScreen(const CRect& rect) {
  // Death and the refiner's arrival wait until the player has read every message, current or
  // queued.
  const bool messagesLeft = !m_message.IsEmpty() || m_messageQueue.GetSize() > 0;
  // Repeats the conditions of the dispatch chain below and must change with it; otherwise another
  // screen could be drawn over areas that were never blackened.
  const bool mazeScreen = m_listPage < 0 && !(m_data.m_hitPoints <= 0 && !messagesLeft) &&
                          !(m_prompt == PromptRefiner && !messagesLeft) && m_settlementStep == 0 &&
                          m_data.m_currentFloor >= 0;
  const MazeLayout layout = GetMazeLayout(rect, m_data.m_displayMode);
  const CRect& map = layout.map;
  const bool mapApart = layout.hasMap && map.top == rect.top && map.right == rect.right && map.left > rect.left &&
                        map.bottom <= rect.bottom && (!layout.hasFront || layout.front.right <= map.left);
  if (mazeScreen && mapApart) {
    // The map paints every pixel of its rectangle, which the black fill leaves out; so does a
    // corridor view that fills its own background, the whole height at the left edge.
    m_backDC->FillSolidRect(map.left, map.bottom, rect.right - map.left, rect.bottom - map.bottom, RGB(0, 0, 0));
    const CRect& front = layout.front;
    const bool ownFill = layout.hasFront && m_floor && m_floor->HasCells() && front.left == rect.left &&
                         front.top == rect.top && front.bottom == rect.bottom;
    // With an 800 by 600 client, a front view over x 0 to 500 at full height and a map from x 520
    // down to y 300, the fills cover 520 to 800 below the map and the strip 500 to 520. Without
    // ownFill the strip starts at 0.
    const int left = ownFill ? front.right : rect.left;
    m_backDC->FillSolidRect(left, rect.top, map.left - left, rect.Height(), RGB(0, 0, 0));
  } else {
    m_backDC->FillSolidRect(&rect, RGB(0, 0, 0));
  }
  bool maze = false;
  if (m_listPage >= 0) {
    DrawTreasureList(rect);
  } else if (m_data.m_hitPoints <= 0 && !messagesLeft) {
    DrawDeath(rect);
  } else if (m_prompt == PromptRefiner && !messagesLeft) {
    DrawRefinerArrival(rect);
  } else if (m_settlementStep > 0) {
    DrawJewelSettlement(rect);
  } else if (m_settlementStep < 0) {
    DrawAntiqueSettlement(rect);
  } else if (m_data.m_currentFloor < 0) {
    DrawTown(rect);
  } else {
    maze = true;
    DrawMaze(rect);
  }
  // A screen that covers the map leaves no map cell to click.
  if (!maze) ForgetMapCellRects();
}

void CGameView::ForgetMapCellRects() {
  if (!m_mapMemory || !m_mapMemory->HasCells()) return;
  for (int y = 0; y < m_mapMemory->GetHeight(); ++y) {
    for (int x = 0; x < m_mapMemory->GetWidth(); ++x) {
      if (auto* cell = dynamic_cast<TRV_DLay*>(m_mapMemory->GetBlock(x, y)->m_lay)) {
        // INT_MIN on all sides gives an empty rectangle far outside the client area, whereas 0
        // would be a real pixel position.
        std::fill(std::begin(cell->m_screenRect), std::end(cell->m_screenRect), INT_MIN);
      }
    }
  }
}
