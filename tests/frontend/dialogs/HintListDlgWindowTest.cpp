// The hint list as a window: its template, the ways it closes and deletes itself, and the
// small map drawn in its frame.
#include <utility>

#include "HintListDlgTestSupport.h"

namespace {

using D = CHintListDlg;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The dialog's background colour: a pixel of this colour inside the frame means that no map is
// drawn there.
constexpr COLORREF kFace = RGB(240, 240, 240);

// The OK and delete controls exist in the template but are hidden and disabled, so the commands
// behind them cannot be reached by a click.
TEST_F(HintListDlgTest, TheTemplateHoldsItsControlsAsTheGameShowsThem) {
  Open();
  CString caption;
  m_dlg->GetWindowText(caption);
  EXPECT_EQ(caption, "ヒント一覧");
  struct Row {
    int id;
    const char* text;
    bool shown;
    bool enabled;
  } rows[] = {
      {D::IDC_HIDE_DONE, "チェック非表示", true, true},
      {D::IDC_MARK, "チェック", true, true},
      {D::IDC_MARK_NUMBER, "同番ﾁｪｯｸ", true, true},
      {D::IDC_REFRESH, "一覧更新", true, true},
      {IDCANCEL, "閉じる", true, true},
      {IDOK, "OK", false, false},
      {D::IDC_DELETE, "削除", false, false},
      {D::IDC_DELETE_NUMBER, "同番号削除", false, false},
  };
  for (const Row& row : rows) {
    CWnd* c = m_dlg->GetDlgItem(row.id);
    ASSERT_NE(c, nullptr) << row.text;
    EXPECT_EQ(ControlText(*m_dlg, row.id), row.text);
    EXPECT_EQ(c->IsWindowVisible() != FALSE, row.shown) << row.text;
    EXPECT_EQ(c->IsWindowEnabled() != FALSE, row.enabled) << row.text;
  }
  EXPECT_TRUE(static_cast<CButton*>(m_dlg->GetDlgItem(IDCANCEL))->IsDefault());
  EXPECT_EQ(m_dlg->m_hideDone.ButtonType(), static_cast<DWORD>(BS_AUTOCHECKBOX));
  EXPECT_TRUE(m_dlg->m_mapFrame.IsBlackFrame());
  // The label is looked for by its text among all the children, so the test depends neither on its
  // id nor on its place.
  bool label = false;
  for (CWnd* c : m_dlg->Children()) {
    CString t;
    c->GetWindowText(t);
    label = label || t == "これまでに取得したヒント";
  }
  EXPECT_TRUE(label);
}

TEST_F(HintListDlgTest, OpensModelessAndShownAndIsTheOnlyOne) {
  EXPECT_FALSE(CHintListDlg::IsOpen());
  Open();
  EXPECT_TRUE(CHintListDlg::IsOpen());
  EXPECT_TRUE(m_dlg->IsWindowVisible());
  EXPECT_FALSE(m_dlg->IsModal());
  EXPECT_EQ(m_dlg->OwnerWindow(), &m_owner);
  // A button is pressed without any modal run, which shows that the dialog handles its commands as
  // an ordinary window.
  Press(*m_dlg, D::IDC_MARK);
  EXPECT_TRUE(Done(m_hints[2])) << "works while the game goes on";
}

// Every way has to end in the destruction of the window, which deletes the object. Enter works
// through the default button, IDCANCEL. Afterwards m_dlg dangles, so only the fixture's flag and
// the class's IsOpen are asked.
TEST_F(HintListDlgTest, EveryWayOfClosingDestroysTheWindowAndDeletesTheObject) {
  struct Row {
    std::function<void(CDialog&)> close;
    const char* what;
  } rows[] = {
      {[](CDialog& d) { Press(d, IDCANCEL); }, "閉じる"},
      {[](CDialog& d) { d.DialogKey(VK_ESCAPE); }, "Escape"},
      {[](CDialog& d) { d.DialogKey(VK_RETURN); }, "Enter presses 閉じる"},
      {[](CDialog& d) { d.SendMessage(WM_CLOSE); }, "the close box"},
      {[](CDialog& d) { d.DestroyWindow(); }, "DestroyWindow"},
  };
  for (const Row& row : rows) {
    Open();
    row.close(*m_dlg);
    EXPECT_TRUE(m_deleted) << row.what;
    EXPECT_FALSE(CHintListDlg::IsOpen()) << row.what;
  }
  // Guards against a closing key that also presses the mark or a delete command on the way.
  for (const ZQV_Hint* h : m_hints) EXPECT_FALSE(Done(h));
  EXPECT_EQ(m_data.m_hints.GetSize(), 8) << "closing leaves the hints alone";
}

// The dialog is opened on a child view but must belong to the top-level window above it, so that
// it goes when that window goes. The owner is on the heap to let the test choose the moment of its
// end.
TEST_F(HintListDlgTest, GoesWithItsOwner) {
  auto* owner = new CWnd;
  ASSERT_TRUE(owner->Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
  CWnd view;
  ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 800, 600}, owner, AFX_IDW_PANE_FIRST));
  Open(&view);
  EXPECT_EQ(m_dlg->OwnerWindow(), owner) << "owned by the view's top-level window";
  delete owner;
  EXPECT_TRUE(m_deleted);
  EXPECT_FALSE(CHintListDlg::IsOpen());
}

// A frame whose game data is a member, as the view's is: its hints are deleted before the
// frame's window (and the hint list it owns) goes.
class FrameWithGame : public CWnd {
 public:
  // C++ destroys members before the base class, so this data is gone by the time the CWnd part
  // takes its window down.
  ZQV_Data m_game;
};

TEST_F(HintListDlgTest, GoesWithAnOwnerWhoseGameIsAlreadyGone) {
  auto* frame = new FrameWithGame;
  ASSERT_TRUE(frame->Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 800, 600}, nullptr, 0));
  AddHint(frame->m_game, 0, 0, ZQV_HintPlace, 2, 2, 0, MakeExcerpt(5));
  AddHint(frame->m_game, 1, 0, ZQV_HintPosition, 1, 1);
  // A flag of its own, and the dialog is not stored in m_dlg: the fixture's pointer stays null, so
  // TearDown has nothing to close.
  bool deleted = false;
  new WatchedHintListDlg(frame->m_game, frame, &deleted);
  // The hints go first, then the window and the dialog it owns. The dialog's closing must
  // therefore not read the hints it still points to.
  delete frame;  // with the sanitizer, a touch of a freed hint fails here
  EXPECT_TRUE(deleted);
  EXPECT_FALSE(CHintListDlg::IsOpen());
}

class HintListMapTest : public HintListDlgTest {
 protected:
  COLORREF Pixel(int x, int y) const { return SurfacePixel(*m_dlg, x, y); }
  // The middle of the white pixels around the map's middle, away from its lines: the star.
  std::pair<double, double> StarCentre(int* count) const {
    // The scanned box, x 616 to 644 and y 331 to 364, starts right of and below the middle cell's
    // door and north wall for both cell sizes: that cell begins at (602, 320) or at (611, 329).
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 331; y < 365; ++y) {
      for (int x = 616; x < 645; ++x) {
        if (Pixel(x, y) != kWhite) continue;
        sx += x, sy += y, ++n;
      }
    }
    *count = n;
    // Without a white pixel there is no mean to take; (0, 0) avoids the division by zero and fails
    // the checks on the centre.
    return n ? std::make_pair(sx / n, sy / n) : std::make_pair(0.0, 0.0);
  }
  bool FrameShown() const { return m_dlg->m_mapFrame.IsWindowVisible() != FALSE; }
};

// The frame is (552, 270)-(704, 422); the map lies in it moved one pixel right and down.
TEST_F(HintListMapTest, APlaceHintShowsTheMiddleThreeCellsOfASmallExcerptWithTheStar) {
  Open();
  EXPECT_FALSE(FrameShown()) << "the first hint of floor 2 tells a position";
  m_dlg->m_hintList.UserSelect(2);
  ASSERT_TRUE(FrameShown());
  // Cells of 152 / 3 - 1 = 49 pixels from (553, 271): the middle cell (2, 2) at (602, 320).
  EXPECT_EQ(Pixel(560, 280), kBlack) << "background";
  EXPECT_EQ(Pixel(701, 419), kBlack) << "up to the frame's inner edge";
  EXPECT_EQ(Pixel(552, 320), kFace) << "the frame's own column is left to the frame";
  // Cells follow each other every 49 pixels: the first wall covers x 553 to 601 and the second 602
  // to 650. The four points are their ends, both at y 271 + 49 = 320.
  for (int x : {553, 601, 602, 650}) EXPECT_EQ(Pixel(x, 320), kWhite) << "north walls of (1, 2) and (2, 2), x " << x;
  EXPECT_EQ(Pixel(651, 321), kBlack);
  EXPECT_EQ(Pixel(602, 340), kWhite) << "the door's wall line on the west edge of (2, 2)";
  // 49 / 9 is 5 and 49 / 4 is 12 in whole numbers, so the corner is at 602 - 5 = 597 and 320 + 12
  // = 332.
  EXPECT_EQ(Pixel(597, 332), kWhite) << "the door outline's corner, 49 / 9 left and 49 / 4 down";
  int n = 0;
  const auto [cx, cy] = StarCentre(&n);
  EXPECT_GT(n, 100) << "a large star";
  // The frame's middle is (628, 346), and the map's, one pixel right and down, is (629, 347). Two
  // pixels left of that gives (627, 347).
  EXPECT_NEAR(cx, 627, 1) << "centred on the map's rectangle moved 2 pixels left";
  EXPECT_NEAR(cy, 347, 1);
}

// Of the 7 x 7 excerpt only the middle 5 x 5 cells are drawn, so cell (1, 1) is at the map's
// corner and cell (3, 3) starts two cells further, at 553 + 58 = 611 and 271 + 58 = 329.
TEST_F(HintListMapTest, ALargeExcerptShowsItsMiddleFiveCells) {
  Open();
  m_dlg->m_floorList.UserSelect(0);
  m_dlg->m_hintList.UserSelect(1);
  ASSERT_TRUE(FrameShown());
  // Cells of 152 / 5 - 1 = 29 pixels: the middle cell (3, 3) at (611, 329).
  for (int x : {582, 610, 611, 639}) EXPECT_EQ(Pixel(x, 329), kWhite) << "north walls of (2, 3) and (3, 3), x " << x;
  EXPECT_EQ(Pixel(640, 330), kBlack);
  EXPECT_EQ(Pixel(611, 345), kWhite) << "the door's wall line";
  // In whole numbers 29 / 9 is 3 and 29 / 4 is 7, giving 611 - 3 = 608 and 329 + 7 = 336.
  EXPECT_EQ(Pixel(608, 336), kWhite) << "the door outline's corner, 29 / 9 left and 29 / 4 down";
  int n = 0;
  const auto [cx, cy] = StarCentre(&n);
  EXPECT_GT(n, 40) << "a smaller star";
  EXPECT_LT(n, 150);
  EXPECT_NEAR(cx, 627, 1) << "centred on the map's rectangle moved 2 pixels left and up";
  // Here the star moves up as well: 347 - 2 = 345.
  EXPECT_NEAR(cy, 345, 1);
}

TEST_F(HintListMapTest, AnotherKindHidesTheFrameAndErasesTheMap) {
  Open();
  m_dlg->m_hintList.UserSelect(2);
  // Proves that the map was painted, so the face colour found later means it was erased.
  ASSERT_EQ(Pixel(600, 320), kWhite);
  m_dlg->m_hintList.UserSelect(3);
  EXPECT_FALSE(FrameShown());
  // One point each on a wall, the background, the star and the frame's inner edge, so a partly
  // erased map is noticed.
  for (POINT p : {POINT{600, 320}, POINT{560, 280}, POINT{627, 347}, POINT{701, 419}})
    EXPECT_EQ(Pixel(p.x, p.y), kFace) << p.x << "," << p.y;
  // The count has to rise, or the last check would only look at the old pixels again and prove
  // nothing about a new paint.
  const int paints = m_dlg->PaintCount();
  m_dlg->RedrawWindow();
  EXPECT_GT(m_dlg->PaintCount(), paints);
  EXPECT_EQ(Pixel(600, 320), kFace) << "a later paint draws no map for that hint";
}

// The kind is changed behind the open dialog, and each UserSelect must read it anew, although from
// the second round on the same line is chosen again.
TEST_F(HintListMapTest, OnlyPlaceAndGroundHintsShowTheFrame) {
  Open();
  for (int kind = 0; kind < ZQV_HintKindCount; ++kind) {
    m_hints[5]->m_hintKind = kind;  // no excerpt: the frame shows empty
    m_dlg->m_hintList.UserSelect(3);
    EXPECT_EQ(FrameShown(), kind == ZQV_HintPlace || kind == ZQV_HintGround) << "kind " << kind;
  }
}

}  // namespace
