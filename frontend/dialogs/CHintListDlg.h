// CHintListDlg: the modeless list of the hints picked up, floor by floor, with the chosen
// hint's sentence and small map, and the done marks the player sets.
#pragma once

#include "platform/wnd/CButton.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CListBox.h"
#include "platform/wnd/CStatic.h"

class ZQV_Data;
class ZQV_Hint;
class ZQV_HintArray;

// Made with new: the constructor creates the window and shows it, and the object deletes
// itself when its window is destroyed (closed by the player, or with the window that owns
// it). Only one exists at a time: the opener asks IsOpen first.
//
// Neither pointer is owned; both must outlive the window. The lines hold pointers to the
// listed hints, so while the window exists no one but this dialog may delete a hint of
// the array (the game only adds hints meanwhile; they show after a refill).
class CHintListDlg : public CDialog {
 public:
  enum { IDD = 132 };
  enum : int {
    IDC_HINTS = 1000,
    IDC_DELETE = 1001,         // hidden and disabled
    IDC_HINT_TEXT = 1002,
    IDC_FLOORS = 1003,
    IDC_DELETE_NUMBER = 1004,  // hidden and disabled
    IDC_MARK = 1005,
    IDC_REFRESH = 1006,
    IDC_MARK_NUMBER = 1007,
    IDC_HIDE_DONE = 1032,
    IDC_MAP_FRAME = 1043,
  };

  CHintListDlg(ZQV_HintArray* pHints, ZQV_Data* pData, CWnd* pParent);
  ~CHintListDlg() override;

  // 1 from the constructor until the object is gone.
  static bool IsOpen() { return s_open != 0; }
  // The check box's last state; the next opening starts with it, for the rest of the run.
  static bool HidesDone() { return s_hideDone != 0; }

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override;
  // Enter, Escape, the close box and 閉じる all destroy the window.
  void OnOK() override;
  void OnCancel() override;
  void PostNcDestroy() override;

  // Lists the floors that have hints, deepest first, selecting `floor` (else the first
  // line), then fills the hint list for the selected floor.
  void FillFloorList(int floor);
  void FillHintList();
  void ShowSelectedHint();
  void ToggleSelected();
  void ToggleSelectedNumber();
  // bAllOfNumber: every listed hint with the selected hint's number. Asks first.
  void DeleteSelected(bool bAllOfNumber);
  // The hint of a line, null for none.
  ZQV_Hint* HintAt(int line) const;
  ZQV_Hint* SelectedHint() const { return HintAt(m_hintList.GetCurSel()); }

  CStatic m_mapFrame;
  CButton m_hideDone;
  CListBox m_floorList;
  CButton m_delete;
  CListBox m_hintList;
  CString m_hintText;

 private:
  // Flips the mark of the hint on `line`, then removes the line (a hint now done while
  // done hints are hidden, clearing the text) or rewrites it in place.
  void ToggleLine(int line);
  // The frame's rectangle in client coordinates.
  CRect MapFrameRect() const;
  // Shows the map frame for a place or ground hint and hides it otherwise (null: no hint
  // shown), repainting the frame's area at once, erased when the frame goes.
  void ShowSmallMapOf(const ZQV_Hint* hint);
  // No hint is shown any more: its text is cleared and its small map taken away.
  void ClearShownHint();
  void DrawSmallMap(CDC* dc, const ZQV_Hint& hint) const;

  ZQV_HintArray* m_pHints;
  ZQV_Data* m_pData;

  static int s_open;
  static int s_hideDone;
};
