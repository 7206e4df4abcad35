// CMazeSelectDlg: the refiner's sale of the next floor from candidate mazes built when it opens.
#pragma once

#include <vector>

#include "frontend/dialogs/MazeCandidate.h"
#include "game/ZQV_FloorCreator.h"
#include "platform/wnd/CButton.h"
#include "platform/wnd/CDialog.h"
#include "platform/wnd/CListBox.h"

class TRV_FieldFloor;
class TRV_RecordField;
class ZQV_Data;

// Run modally by the refiner on the game data and the floor that holds the refiner.
// Opening builds every candidate with that floor as the previous floor, so its refiner
// cells already lead down. OK takes the price from the money and keeps only the chosen
// candidate, which the caller takes with TakeChosenFloor.
//
// The dialog ends without a purchase (IDCANCEL, no chosen candidate) only through
// Escape or the close box, and only when no listed candidate is affordable; the refiner
// cells of the current floor are then changed back. Whatever the caller has not taken
// is deleted with the dialog.
class CMazeSelectDlg : public CDialog {
 public:
  enum { IDD = 235 };
  enum : int {
    IDC_SELECTED_LINE = 1002,
    IDC_MONEY = 1021,
    IDC_CANDIDATES = 1044,
    IDC_LIST_OUTPUT = 1045,  // hidden and disabled; does nothing
    IDC_HINT = 1066,
  };
  // The string-table text behind the hint button.
  static constexpr UINT HintTextId = 242;

  // Neither pointer is owned; both must outlive the dialog.
  CMazeSelectDlg(ZQV_Data* pData, TRV_FieldFloor* pCurrentFloor, CWnd* pParent = nullptr);
  ~CMazeSelectDlg() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSelectCandidate();
  void OnHint();
  void OnOK() override;
  void OnCancel() override;

  // The bought candidate's index, -1 before OK or after an ending without a purchase.
  int GetChosenIndex() const { return m_chosen; }
  // Its parameters (the caller makes them the last maze); null without a purchase.
  const ZQV_FloorCreator* GetChosenCreator() const;
  // Hands the bought floor and its map memory to the caller, once; null (and
  // *ppMapMemory null) without a purchase or when already taken.
  TRV_FieldFloor* TakeChosenFloor(TRV_RecordField** ppMapMemory);

  // Candidate i as built when the dialog opened (null floor: not built or deleted).
  int GetCandidateCount() const { return m_count; }
  const ZQV_FloorCreator& GetCandidate(int i) const { return m_candidates[i]; }
  const TRV_FieldFloor* GetCandidateFloor(int i) const { return m_floors[i]; }

 private:
  void BuildCandidates();
  // Deletes every candidate floor and map memory except those of slot `keep` (-1: all).
  void DeleteCandidates(int keep);
  bool AnyCandidateAffordable() const;

  ZQV_Data* m_pData;
  TRV_FieldFloor* m_pCurrentFloor;
  ZQV_FloorCreator m_candidates[MaxMazeCandidates];
  TRV_FieldFloor* m_floors[MaxMazeCandidates] = {};
  TRV_RecordField* m_mapMemories[MaxMazeCandidates] = {};
  int m_chosen = -1;
  int m_count = 0;
  std::vector<int> m_refinerCells;  // cells of the current floor that held the refiner

 public:
  CButton m_listOutput;
  CListBox m_list;
  CString m_money;
  CString m_selectedLine;
};
