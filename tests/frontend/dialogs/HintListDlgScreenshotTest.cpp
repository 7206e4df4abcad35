// The hint list on screen: Qt widgets on the offscreen platform, a picture saved as
// build/<preset>/HintListDlg.png, and closing through the widgets themselves.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include "HintListDlgTestSupport.h"
#include "platform/wnd/WndTestSupport.h"

namespace {

using D = CHintListDlg;

class HintListQtTest : public HintListDlgTest {
 protected:
  void SetUp() override {
    // The peers must be installed before the first window is created, or the frame would get no Qt
    // widget; the check on Peer below guards this.
    m_qt = std::make_unique<QtPeersInstalled>();
    m_frame = std::make_unique<CWnd>();
    ASSERT_TRUE(m_frame->Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 1000, 700}, nullptr, 0));
    ASSERT_NE(m_frame->Peer(), nullptr);
    HintListDlgTest::SetUp();
  }
  void TearDown() override {
    // The reverse of SetUp: the base closes a dialog left open, and may open one more to clear the
    // hide flag, while the frame and the Qt peers still exist.
    HintListDlgTest::TearDown();
    m_frame.reset();
    m_qt.reset();
  }
  QWidget* Widget(int id) const { return m_dlg->GetDlgItem(id)->Peer()->Widget(); }

  std::unique_ptr<QtPeersInstalled> m_qt;
  std::unique_ptr<CWnd> m_frame;
};

TEST_F(HintListQtTest, ShownWithQtWidgetsAndPictured) {
  m_hints[3]->m_number |= static_cast<int>(ZQV_HintDoneMark);
  Open(m_frame.get());
  m_dlg->m_hintList.UserSelect(2);
  // Lets Qt handle its waiting events before the widgets are examined and pictured.
  QCoreApplication::processEvents();
  QWidget* window = m_dlg->Peer()->Widget();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ヒント一覧"));
  EXPECT_TRUE(window->isVisible());
  auto* hints = qobject_cast<QListWidget*>(Widget(D::IDC_HINTS));
  ASSERT_NE(hints, nullptr);
  EXPECT_EQ(hints->count(), 4);
  EXPECT_EQ(hints->currentRow(), 2);
  EXPECT_EQ(hints->item(1)->text(), QString::fromUtf8(("●" + m_hints[3]->GetText()).GetString()));
  auto* text = qobject_cast<QLabel*>(Widget(D::IDC_HINT_TEXT));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), QString::fromUtf8(m_hints[4]->GetText().GetString()));
  EXPECT_TRUE(Widget(D::IDC_MAP_FRAME)->isVisible());
  EXPECT_FALSE(Widget(D::IDC_DELETE)->isVisible());

  const QImage picture = window->grab().toImage();
  ASSERT_FALSE(picture.isNull());
  // The points below are dialog coordinates, so they only fit a picture of the template's own
  // size.
  EXPECT_EQ(picture.width(), FindDialogTemplate(D::IDD)->width);
  EXPECT_EQ(FromQRgb(picture.pixel(560, 280)), RGB(0, 0, 0)) << "the map shows through the frame";
  // The north wall of the middle cell runs along y 320 from x 602 to 650, so x 620 lies on it.
  EXPECT_EQ(FromQRgb(picture.pixel(620, 320)), RGB(255, 255, 255)) << "a wall of the map";
  EXPECT_TRUE(picture.save(QStringLiteral(GRAVELORN_BINARY_DIR "/HintListDlg.png")));
}

TEST_F(HintListQtTest, ClosedThroughItsWidgets) {
  // The actions look the widgets up when they are called, not when the table is built, because
  // each row opens a new dialog.
  struct Row {
    std::function<void()> close;
    const char* what;
  } rows[] = {
      {[this] { qobject_cast<QAbstractButton*>(Widget(IDCANCEL))->click(); }, "閉じる clicked"},
      {[this] { m_dlg->Peer()->Widget()->close(); }, "the window closed"},
  };
  for (const Row& row : rows) {
    Open(m_frame.get());
    QCoreApplication::processEvents();
    row.close();
    QCoreApplication::processEvents();
    // The flag belongs to the fixture and outlives the dialog; m_dlg must not be followed any more
    // at this point.
    EXPECT_TRUE(m_deleted) << row.what;
    EXPECT_FALSE(CHintListDlg::IsOpen()) << row.what;
  }
}

}  // namespace
