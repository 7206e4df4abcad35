// The dialogs of the function keys F1 to F6.
#include "frontend/dialogs/CHintListDlg.h"
#include "frontend/dialogs/CInfoDlg.h"
#include "frontend/dialogs/CPendingFindsDlg.h"
#include "frontend/dialogs/CQuickHelpDlg.h"
#include "frontend/dialogs/CStatusDlg.h"
#include "frontend/view/CGameView.h"

// Opens the dialogs of F1 to F6 on the live data in m_data, after a message box instead where a
// finds or hint list is empty; all are modal except the hint list, which stays open beside the
// game.
void CGameView::ShowQuickHelp() {
  CQuickHelpDlg dialog(this);
  dialog.DoModal();
}

void CGameView::ShowPendingJewels() {
  if (m_data.m_pendingJewels.GetSize() == 0) {
    MessageBox("現在、入手した宝石はありません。", "埋蔵品・宝石", MB_ICONEXCLAMATION);
    return;
  }
  CPendingFindsDlg dialog(&m_data.m_pendingJewels, this);
  dialog.DoModal();
}

void CGameView::ShowPendingAntiques() {
  if (m_data.m_pendingAntiques.GetSize() == 0) {
    MessageBox("現在、入手した骨董品はありません。", "埋蔵品・骨董品", MB_ICONEXCLAMATION);
    return;
  }
  CPendingFindsDlg dialog(&m_data.m_pendingAntiques, this);
  dialog.DoModal();
}

void CGameView::OpenHintList() {
  // Pressing the key again while the list is open does nothing, so a second window never appears.
  if (CHintListDlg::IsOpen()) return;
  if (m_data.m_hints.GetSize() == 0) {
    MessageBox("現在、入手したヒントはありません。", "ヒント", MB_ICONEXCLAMATION);
    return;
  }
  new CHintListDlg(&m_data.m_hints, &m_data, this);  // deletes itself when its window goes
}

void CGameView::ShowStatusDialog() {
  CStatusDlg dialog(&m_data, this);
  dialog.DoModal();
  // Makes OnKeyDown redraw the screen and title after the dialog closes.
  m_dirty = 1;
}

void CGameView::ShowInfoDialog() {
  CInfoDlg dialog(&m_data, this);
  dialog.DoModal();
}
