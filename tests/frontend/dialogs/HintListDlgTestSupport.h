// The hint list's test bench: a game whose hints lie on floors 0, 2 and 5, among them a
// place hint with a 5 x 5 map and one with a 7 x 7 map, and an owner window.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "DialogTestSupport.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "frontend/dialogs/CHintListDlg.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"

// A hint list that tells when it is deleted.
class WatchedHintListDlg : public CHintListDlg {
 public:
  WatchedHintListDlg(ZQV_Data& data, CWnd* pOwner, bool* deleted)
      : CHintListDlg(&data.m_hints, &data, pOwner), m_deleted(deleted) {}
  ~WatchedHintListDlg() override { *m_deleted = true; }

 private:
  bool* m_deleted;
};

// A size x size map excerpt with walls on the north edge of its middle cell and of the
// cell left of it, and a door on the middle cell's west edge.
inline TRV_RecordField* MakeExcerpt(int size) {
  auto* map = new TRV_RecordField;
  map->SetSize(size, size, -3);
  const int mid = size / 2;
  map->GetBlock(mid, mid)->m_north = new TRV_Wall;
  map->GetBlock(mid - 1, mid)->m_north = new TRV_Wall;
  map->GetBlock(mid, mid)->m_west = new TRV_Door;
  return map;
}

inline ZQV_Hint* AddHint(ZQV_Data& data, int floor, int number, int kind, int x = 0, int y = 0, int value = 0,
                         TRV_FieldFloor* map = nullptr) {
  auto* hint = new ZQV_Hint;
  hint->m_floor = floor;
  hint->m_number = number;
  hint->m_hintKind = kind;
  hint->m_x = x;
  hint->m_y = y;
  hint->m_value = value;
  hint->SetSmallMap(map);
  data.m_hints.Add(hint);
  return hint;
}

class HintListDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApp();
    ASSERT_TRUE(m_owner.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 1000, 700}, nullptr, 0));
    FillHints();
  }

  // Sorted by floor, number and kind, as the game keeps them. Number 1 lies on floors 2 and 5.
  void FillHints() {
    m_data.m_hints.RemoveAll();
    m_hints = {
        AddHint(m_data, 0, 0, ZQV_HintPosition, 3, 7),
        AddHint(m_data, 0, 0, ZQV_HintQuadrant, 0, 0, 1),
        AddHint(m_data, 2, 1, ZQV_HintPosition, 4, 4),
        AddHint(m_data, 2, 1, ZQV_HintDepth, 0, 0, 3),
        AddHint(m_data, 2, 1, ZQV_HintPlace, 4, 4, 0, MakeExcerpt(5)),
        AddHint(m_data, 2, 2, ZQV_HintParity, 4, 5),
        AddHint(m_data, 5, 1, ZQV_HintQuadrant, 0, 0, 2),
        AddHint(m_data, 5, 4, ZQV_HintPlace, 6, 1, 0, MakeExcerpt(7)),
    };
    m_data.m_currentFloor = 2;
  }

  void TearDown() override {
    if (m_dlg && !m_deleted) m_dlg->DestroyWindow();
    // The hide flag outlives a dialog; a check left behind would leak into the next test.
    if (CHintListDlg::HidesDone()) {
      Open();
      Press(*m_dlg, CHintListDlg::IDC_HIDE_DONE);
      m_dlg->DestroyWindow();
    }
    EXPECT_FALSE(CHintListDlg::IsOpen());
  }

  void Open(CWnd* owner = nullptr) {
    m_deleted = false;
    m_dlg = new WatchedHintListDlg(m_data, owner ? owner : &m_owner, &m_deleted);
  }

  std::vector<CString> Lines(const CListBox& list) const {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) lines.push_back(list.LineText(i));
    return lines;
  }
  std::vector<ZQV_Hint*> Listed() const {
    std::vector<ZQV_Hint*> listed;
    for (int i = 0; i < m_dlg->m_hintList.GetCount(); ++i) listed.push_back(m_dlg->HintAt(i));
    return listed;
  }
  static bool Done(const ZQV_Hint* h) { return (static_cast<DWORD>(h->m_number) & ZQV_HintDoneMark) != 0; }

  CWnd m_owner;
  ZQV_Data m_data;
  std::vector<ZQV_Hint*> m_hints;
  WatchedHintListDlg* m_dlg = nullptr;
  bool m_deleted = false;
};
