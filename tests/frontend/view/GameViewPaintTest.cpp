// The view's painting: the back buffer at each size, the black tiny window, the white box
// of the guidance, and the cell notices of the message box.
#include <QImage>

#include "tests/frontend/BackBufferTestSupport.h"
#include "tests/frontend/ScreenProbes.h"
#include "game/ScaleToRect.h"

namespace {

using screen_probes::CountColour;
using screen_probes::Pixel;

// Each test opens the fixture's view as a real window and reads back the pixels it painted, so the
// checks cover both the view's state and what stands on the screen.
class ViewPaintTest : public GameViewTest {
 protected:
  // Tests call this again on the same view to resize it. A failed ASSERT leaves only this helper,
  // not the test that called it.
  void Open(int width, int height) {
    CGameView& view = View();
    ASSERT_TRUE(screen_probes::OpenView(view, WS_CHILD | WS_VISIBLE | WS_BORDER));
    screen_probes::Repaint(view, width, height, false);
  }
  CRect Client() {
    CRect client;
    View().GetClientRect(&client);
    return client;
  }
  const QImage& Screen() { return View().Surface()->image; }
};

TEST_F(ViewPaintTest, TheViewHasAClientEdgeAndNoBorder) {
  Open(100, 80);
  EXPECT_TRUE(View().GetExStyle() & WS_EX_CLIENTEDGE);
  // Open asked for WS_BORDER, so its absence here shows that the view drops the style itself.
  EXPECT_FALSE(View().GetStyle() & WS_BORDER);
}

TEST_F(ViewPaintTest, TheFirstPaintShowsTheFirstGuidanceInAWhiteBox) {
  Open(640, 480);
  CGameView& view = View();
  CString welcome;
  welcome.LoadString(246);
  EXPECT_EQ(view.m_message, welcome);
  // Three messages wait before the first drawn paint, and painting moves one of them into
  // m_message.
  EXPECT_EQ(view.m_messageQueue.GetSize(), 2);
  EXPECT_EQ(view.m_boxShown, 1);
  EXPECT_EQ(view.m_dirty, 0);

  const CRect c = Client();
  const QImage& screen = Screen();
  // The box is inset by a fifteenth of each side, rounded down. In a client 600 wide bx is 40, so
  // columns 40 to 559 are white and column 560 is black again; the four probes below sit on either
  // side of two opposite corners.
  const int bx = c.Width() / 15, by = c.Height() / 15;
  EXPECT_EQ(Pixel(screen, bx, by), RGB(255, 255, 255)) << "the box's top left corner";
  EXPECT_EQ(Pixel(screen, bx - 1, by - 1), RGB(0, 0, 0)) << "black outside the box";
  EXPECT_EQ(Pixel(screen, c.Width() - bx - 1, c.Height() - by - 1), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(screen, c.Width() - bx, c.Height() - by), RGB(0, 0, 0));
  // This strip starts a twelfth in, inside the box's fifteenth, so the black around the box cannot
  // be counted as glyphs.
  const CRect text(c.Width() / 12, c.Height() / 12, c.Width() - c.Width() / 12, c.Height() / 6);
  EXPECT_GT(CountColour(screen, text, RGB(0, 0, 0)), 50) << "glyphs of the first line";
  EXPECT_TRUE(m_boxes->Records().size() == 1) << "no box but the new game's";
}

TEST_F(ViewPaintTest, AResizeRedrawsAtTheNewSizeAndACleanPaintOnlyCopies) {
  Open(320, 240);
  const int firstPaints = View().PaintCount();
  Open(640, 400);
  CGameView& view = View();
  EXPECT_GT(view.PaintCount(), firstPaints);
  BITMAP info{};
  // The back bitmap has to follow the client's size, or the copy to the window would not cover it.
  view.m_backBitmap->GetBitmap(&info);
  const CRect c = Client();
  EXPECT_EQ(info.bmWidth, c.Width());
  EXPECT_EQ(info.bmHeight, c.Height());
  // The box stands in the 4:3 frame of the wider client.
  const CRect frame = TextFrame(c);
  // The inset is taken from the frame and not from the client, so frame.left and frame.top have to
  // be added.
  const CPoint corner(frame.left + frame.Width() / 15, frame.top + frame.Height() / 15);
  EXPECT_EQ(Pixel(Screen(), corner.x, corner.y), RGB(255, 255, 255)) << "the box at the new scale";
  EXPECT_EQ(Pixel(Screen(), corner.x - 1, corner.y - 1), RGB(0, 0, 0));

  view.m_backDC->SetTextColor(RGB(1, 2, 3));
  // A message without a line break gets no box, so a real redraw would take the white corner away.
  // The corner stays white because the back buffer is copied unchanged.
  view.m_message = "変わった";  // without the dirty flag the old screen is copied again
  view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(Pixel(Screen(), corner.x, corner.y), RGB(255, 255, 255));
}

TEST_F(ViewPaintTest, ATinyWindowStaysBlackWithoutComplaint) {
  // One short side is enough to stop the drawing, hence the rows 3 x 300 and 300 x 3.
  for (auto [w, h] : {std::pair{0, 0}, {1, 1}, {3, 3}, {3, 300}, {300, 3}}) {
    Open(w, h);
    const CRect c = Client();
    // Guards the table itself: a row whose client reached kMinPaintSide would be drawn normally
    // and prove nothing here.
    ASSERT_LT(std::min(c.Width(), c.Height()), CGameView::kMinPaintSide) << w << " x " << h;
    // Each side is clamped before multiplying, because two negative sides would give a positive
    // area: -4 by -4 would expect 16 pixels.
    EXPECT_EQ(CountColour(Screen(), c, RGB(0, 0, 0)), std::max(0, c.Width()) * std::max(0, c.Height()))
        << w << " x " << h;
    EXPECT_EQ(m_boxes->Records().size(), 1u) << w << " x " << h << ": no GDI failure box";
  }
  CString welcome;
  welcome.LoadString(246);
  // A message taken off the queue while the window is too small to show it would be lost to the
  // player.
  EXPECT_EQ(View().m_messageQueue.GetSize(), 3) << "nothing was taken off the queue";
  Open(200, 150);
  EXPECT_EQ(View().m_message, welcome) << "grown again, the screen is drawn";
  // One row below the box's top edge and above its text: in a client 150 high the box starts at
  // 10, the probe is at 11 and the text starts at 12.
  EXPECT_EQ(Pixel(Screen(), Client().Width() / 2, Client().Height() / 15 + 1), RGB(255, 255, 255));
}

TEST_F(ViewPaintTest, AStatusRedrawRequestRepaintsAtOnce) {
  Open(200, 150);
  CGameView& view = View();
  const int paints = view.PaintCount();
  // With a message left, the paint would show its box instead of the town's picture that the last
  // check looks for.
  view.m_message.Empty();
  view.m_messageQueue.RemoveAll();
  view.SendMessage(WM_USER, 0, 0);
  // SendMessage returns only after the view has handled the message, so a count already one higher
  // means the paint was not left for later.
  EXPECT_EQ(view.PaintCount(), paints + 1);
  EXPECT_EQ(view.m_dirty, 0);
  EXPECT_LT(CountColour(Screen(), Client(), RGB(0, 0, 0)), Client().Width() * Client().Height() / 2)
      << "the town without a message shows its picture";
}

// The message box drawn straight into a black back buffer of 800 x 600.
class MessageBoxTest : public BackBufferTest {
 protected:
  void SetUp() override {
    BackBufferTest::SetUp();
    Resize(800, 600);
    // Starting from black lets the tests find whatever was drawn by counting pixels.
    View().m_backDC->FillSolidRect(&m_rect, RGB(0, 0, 0));
  }
};

// Black can stand for no notice because the buffer is cleared to black, where black text could not
// be seen anyway.
struct NoticeRow {
  int kind;
  COLORREF colour;  // RGB(0, 0, 0): no notice
  const char* what;
};

TEST_F(MessageBoxTest, TheCellNoticeFollowsThePlayersCell) {
  const NoticeRow rows[] = {
      {CellPlain, RGB(0, 0, 0), "plain"},
      {CellUpStairs, RGB(240, 240, 32), "up stairs"},
      {CellDownStairs, RGB(64, 240, 64), "down stairs"},
      {CellRefiner, RGB(32, 128, 240), "refiner"},
      {CellReturnPoint, RGB(64, 240, 64), "return point"},
      {CellHint, RGB(0, 0, 0), "hint"},
      {CellDroppings, RGB(160, 32, 32), "droppings"},
      {CellPurpleMushroom, RGB(0, 0, 0), "purple mushroom"},
      {CellBlueMushroom, RGB(0, 0, 0), "blue mushroom"},
      {CellGas, RGB(0, 0, 0), "gas"},
      {CellBirdLime, RGB(160, 160, 160), "bird-lime"},
      {CellTreasureBox, RGB(64, 176, 160), "treasure box"},
  };
  CGameView& view = View();
  TRV_FieldFloor* floor = PutOnFloor(view, 3, 3, 0);
  // The floor is 3 cells wide, so 4 modulo 3 gives column 1. The player's position may lie beyond
  // the floor's edge, and the notice has to wrap it before picking the cell.
  view.m_data.m_position.m_gridPos.m_x = 4;  // wraps to 1
  view.m_data.m_position.m_gridPos.m_y = 1;
  for (const NoticeRow& row : rows) {
    view.m_backDC->FillSolidRect(&m_rect, RGB(0, 0, 0));
    Cell(floor, 1, 1)->SetCellKind(row.kind);
    Cell(floor, 1, 1)->SetTint(5);
    // If this cell were read instead, a row without a notice would no longer be all black, and the
    // other kinds would lack their own colour.
    Cell(floor, 0, 1)->SetCellKind(CellRefiner);  // a neighbour's kind never shows
    // An unusual colour and the OPAQUE mode are set afresh for each row, so a notice that left its
    // own settings in the DC would show up in the checks below.
    view.m_backDC->SetTextColor(RGB(9, 9, 9));
    view.m_backDC->SetBkMode(OPAQUE);
    EXPECT_EQ(view.DrawMessageBox(m_rect), 0) << row.what << ": no message";
    EXPECT_EQ(view.m_backDC->GetTextColor(), RGB(9, 9, 9)) << row.what << ": the DC's state comes back";
    EXPECT_EQ(view.m_backDC->GetBkMode(), OPAQUE) << row.what;
    // Used only for rows with a notice; for the others it merely counts black background.
    const int lit = CountColour(Image(), CRect(400, 450, 800, 600), row.colour);
    if (row.colour == RGB(0, 0, 0)) {
      EXPECT_EQ(CountColour(Image(), m_rect, RGB(0, 0, 0)), 800 * 600) << row.what << ": nothing drawn";
    } else {
      EXPECT_GT(lit, 30) << row.what << ": the notice at the bottom right";
      EXPECT_EQ(CountColour(Image(), CRect(0, 0, 800, 400), row.colour), 0) << row.what;
      EXPECT_EQ(CountColour(Image(), CRect(797, 0, 800, 600), row.colour), 0)
          << row.what << ": the coloured text stands 3 pixels in from the right";
    }
  }
}

TEST_F(MessageBoxTest, InTownThereIsNoNotice) {
  CGameView& view = View();
  // Without a floor there is no cell to look up, so the call has to cope with the null pointer and
  // draw nothing.
  EXPECT_EQ(view.m_floor, nullptr);
  EXPECT_EQ(view.DrawMessageBox(m_rect), 0);
  EXPECT_EQ(CountColour(Image(), m_rect, RGB(0, 0, 0)), 800 * 600);
}

TEST_F(MessageBoxTest, AOneLineMessageIsCentredInThePaintersColours) {
  CGameView& view = View();
  // Queued rather than put in m_message: DrawMessageBox itself takes the next message when none is
  // showing, which the emptied queue confirms.
  view.m_messageQueue.Add("SE{se\\hit1.ogg}いてっ！");
  // A one-line message uses the colour and mode the caller has set, while a cell notice brings its
  // own colour.
  view.m_backDC->SetTextColor(RGB(255, 255, 255));
  view.m_backDC->SetBkMode(TRANSPARENT);
  EXPECT_EQ(view.DrawMessageBox(m_rect), 1);
  EXPECT_EQ(view.m_message, "SE{se\\hit1.ogg}いてっ！") << "this path shows the text whole";
  EXPECT_EQ(view.m_messageQueue.GetSize(), 0);
  EXPECT_EQ(view.m_boxShown, 0);
  // The band reaches 50 pixels either side of the middle row, 300.
  EXPECT_GT(CountColour(Image(), CRect(0, 250, 800, 350), RGB(255, 255, 255)), 100) << "on the middle line";
  EXPECT_EQ(CountColour(Image(), CRect(0, 0, 800, 200), RGB(255, 255, 255)), 0);
}

TEST_F(MessageBoxTest, AMessageWithALineBreakIsBoxedWithTheDismissHint) {
  CGameView& view = View();
  // The line break alone selects the box; the same call without one draws plain centred text.
  view.m_message = "一行目\n二行目";
  EXPECT_EQ(view.DrawMessageBox(m_rect), 1);
  EXPECT_EQ(view.m_boxShown, 1);
  // 800/15 is 53 and 600/15 is 40, so the box covers columns 53 to 746 and rows 40 to 559. The
  // probes at columns 52 and 747 must still be black.
  EXPECT_EQ(Pixel(Image(), 800 / 15, 600 / 15), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(Image(), 800 / 15 - 1, 600 / 15), RGB(0, 0, 0));
  EXPECT_EQ(Pixel(Image(), 800 - 800 / 15 - 1, 600 - 600 / 15 - 1), RGB(255, 255, 255));
  EXPECT_EQ(Pixel(Image(), 800 - 800 / 15, 600 - 600 / 15 - 1), RGB(0, 0, 0));
  // Text from 800/12 = 66 and 600/12 = 50: the two lines and, after a blank one, the hint.
  EXPECT_GT(CountColour(Image(), CRect(66, 50, 734, 80), RGB(0, 0, 0)), 30) << "line 1";
  // Columns 54 to 65 lie between the box's edge at 53 and the text's start at 66, and the rows
  // stay inside the box, so a black pixel here would be a glyph standing too far left.
  EXPECT_EQ(CountColour(Image(), CRect(54, 42, 66, 558), RGB(0, 0, 0)), 0) << "the left margin stays white";
  EXPECT_GT(CountColour(Image(), CRect(66, 120, 734, 160), RGB(0, 0, 0)), 30) << "the dismiss hint";
}

}  // namespace
