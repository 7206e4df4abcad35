// The status dialog on screen: Qt widgets on the offscreen platform, a picture of it saved
// as build/<preset>/StatusDlg.png, and the redraw request delivered by Qt's event loop.
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "StatusDlgTestSupport.h"
#include "platform/wnd/WndTestSupport.h"

namespace {

using D = CStatusDlg;

// Opens the status dialog with real Qt widgets and reads the widgets themselves, not the dialog's
// own record of its controls. The game data is set first, then the driver refills the lantern,
// lets Qt deliver the posted redraw request, copies texts and visibility, grabs the picture and
// ends the dialog. The checks follow after DoModal, on the copies.
TEST_F(StatusDlgTest, ShownWithQtWidgetsAndPictured) {
  QtPeersInstalled qt;
  PostRecordingView view;
  ASSERT_TRUE(view.Create(nullptr, "", WS_VISIBLE, RECT{0, 0, 900, 600}, nullptr, 0));
  ASSERT_NE(view.Peer(), nullptr);
  m_data.m_blueMushrooms = 2;
  m_data.m_birdLime = 1;
  m_data.m_supplyCounts[SupplyCountGrenades] = 3;
  m_data.m_supplyCounts[SupplyCountDetectorCharge] = 30;
  m_data.m_itemKnown[KnownHeavyBomb] = 1;
  m_boxes.ScriptAnswer(IDYES);
  m_data.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 4));
  m_data.m_weaponChoice = 2;
  CStatusDlg dlg(&m_data, &view);
  QImage picture;
  QString title, weapon, grenadeCount;
  bool grenadeShown = false, moleShown = true, cancelShown = true;
  CDialog::SetModalDriver([&](CDialog& d) {
    QWidget* window = d.Peer()->Widget();
    title = window->windowTitle();
    Press(d, D::IDC_REFILL);
    QCoreApplication::processEvents();
    auto* combo = qobject_cast<QComboBox*>(d.GetDlgItem(D::IDC_WEAPON)->Peer()->Widget());
    // If the cast fails the string stays empty, and the comparison after the run reports it
    // without a null access.
    if (combo) weapon = combo->currentText();
    auto* count = qobject_cast<QLabel*>(d.GetDlgItem(D::IDC_GRENADE_COUNT)->Peer()->Widget());
    if (count) grenadeCount = count->text();
    grenadeShown = d.GetDlgItem(D::IDC_GRENADE)->Peer()->Widget()->isVisible();
    moleShown = d.GetDlgItem(D::IDC_MOLE)->Peer()->Widget()->isVisible();
    cancelShown = d.GetDlgItem(IDCANCEL)->Peer()->Widget()->isVisible();
    // Grabbed before EndDialog, while the window is still open.
    picture = window->grab().toImage();
    d.EndDialog(IDOK);
  });
  dlg.DoModal();
  EXPECT_EQ(title, QStringLiteral("ステータス・回復"));
  EXPECT_EQ(weapon, QStringLiteral("パンチャーナックル"));
  EXPECT_EQ(grenadeCount, QStringLiteral("残り 3 個"));
  EXPECT_TRUE(grenadeShown);
  EXPECT_FALSE(moleShown) << "a supply never held";
  EXPECT_FALSE(cancelShown);
  EXPECT_EQ(view.m_posted, (std::vector<std::tuple<UINT, WPARAM, LPARAM>>{{WM_USER, 0, 0}}))
      << "the refill's request, delivered by the event loop while the dialog was open";
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(picture.width(), FindDialogTemplate(D::IDD)->width);
  EXPECT_TRUE(picture.save(QStringLiteral(GRAVELORN_BINARY_DIR "/StatusDlg.png")));
}

}  // namespace
