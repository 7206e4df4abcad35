// Every dialog the game runs modally blocks its owner: while it is open the main frame is
// disabled, keys, clicks and the close box sent to the game's widgets do nothing, and the
// game goes on once the dialog has ended. The main frame and its view have Qt peers here.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <string>

#include "tests/frontend/GameViewKeysSupport.h"
#include "frontend/shell/CMainFrame.h"
#include "frontend/dialogs/CDescriptionDlg.h"
#include "frontend/dialogs/CFloorSelectDlg.h"
#include "frontend/dialogs/CInfoDlg.h"
#include "frontend/dialogs/CMazeSelectDlg.h"
#include "frontend/dialogs/MazeCandidate.h"
#include "frontend/dialogs/CPendingFindsDlg.h"
#include "frontend/dialogs/CQuickHelpDlg.h"
#include "frontend/dialogs/CStatusDlg.h"
#include "game/ZQV_Item.h"
#include "platform/wnd/QtWindowFactory.h"

namespace {

void SendKey(QWidget* w, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &press);
}
void SendClick(QWidget* w, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, modifiers);
  QCoreApplication::sendEvent(w, &press);
}
void SendCloseBox(QWidget* w) {
  QCloseEvent close;
  QCoreApplication::sendEvent(w, &close);
}

class ModalDialogsTest : public GameViewTest {
 public:
  void SetUp() override {
    GameViewTest::SetUp();
    m_previousFactory = SetWindowFactory(&m_factory);
    m_frame = new CMainFrame;  // deletes itself when its window goes
    ASSERT_TRUE(m_frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
    m_frameAlive = m_frame->Liveness();
    m_frame->ShowWindow(SW_SHOW);
    m_boxes->Clear();
  }
  void TearDown() override {
    if (FrameAlive()) m_frame->DestroyWindow();
    SetWindowFactory(m_previousFactory);
    GameViewTest::TearDown();
  }

  bool FrameAlive() const { return !m_frameAlive.expired(); }
  CGameView& Game() { return m_frame->View(); }
  QWidget* GameWidget() { return Game().Peer()->Widget(); }
  QWidget* FrameWidget() { return m_frame->Peer()->Widget(); }
  // Floor 0 of the new game, where the player stands; nothing left to read.
  void OnFirstFloor() {
    LoadFirstFloor(Game());
    Quiet();
  }
  void Quiet() {
    Game().m_messageQueue.RemoveAll();
    Game().m_message.Empty();
    Game().m_boxShown = 0;
  }

  // What the game shows to the player, to see that nothing reached it.
  struct Seen {
    int floor, prompt, facility, queued, boxes;
    LONGLONG money;
    CString message;
    bool operator==(const Seen&) const = default;
  };
  Seen Now() {
    CGameView& v = Game();
    return Seen{v.m_data.m_currentFloor, v.m_prompt, v.m_townFacility, static_cast<int>(v.m_messageQueue.GetSize()),
                static_cast<int>(m_boxes->Records().size()), v.m_data.m_money, v.m_message};
  }

  // Checks, from inside dialog d, that the game behind it takes no input; answers how many
  // dialogs the keys opened on top of d.
  void ExpectBlocked(CDialog& d, const std::string& what) {
    EXPECT_FALSE(m_frame->IsWindowEnabled()) << what << ": the owner is disabled";
    EXPECT_FALSE(Game().AcceptsInput()) << what;
    QWidget* dialog = d.Peer()->Widget();
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal) << what;
    EXPECT_TRUE(dialog->isEnabled()) << what << ": the dialog itself takes input";
    const Seen before = Now();
    const int opened = m_opened;
    for (int key : {Qt::Key_F5, Qt::Key_F6, Qt::Key_2, Qt::Key_1, Qt::Key_Escape, Qt::Key_Y, Qt::Key_Up, Qt::Key_Z})
      SendKey(GameWidget(), key);
    SendClick(GameWidget(), QPoint(20, 20));
    SendClick(GameWidget(), QPoint(20, 20), Qt::ControlModifier);
    SendCloseBox(FrameWidget());  // the question would be answered No, its default
    EXPECT_TRUE(FrameAlive()) << what << ": the close box waits for the dialog";
    if (!FrameAlive()) return;
    EXPECT_EQ(m_opened, opened) << what << ": no second dialog opened behind it";
    EXPECT_TRUE(Now() == before) << what << ": nothing reached the game";
    EXPECT_FALSE(d.HasEnded()) << what;
  }

  // Runs every modal dialog through answer, counting them.
  class Driver {
   public:
    Driver(ModalDialogsTest& t, std::function<void(CDialog&)> answer)
        : m_guard([&t, answer](CDialog& d) {
            ++t.m_opened;
            if (t.m_opened > 8) {
              d.EndDialog(IDCANCEL);  // keys that got through must not open dialogs forever
              return;
            }
            answer(d);
          }) {}

   private:
    DialogAnswer m_guard;
  };

  QtWindowFactory m_factory;
  WindowFactory* m_previousFactory = nullptr;
  CMainFrame* m_frame = nullptr;
  std::weak_ptr<int> m_frameAlive;
  int m_opened = 0;
};

struct OpenerRow {
  const char* dialog;
  std::function<void(ModalDialogsTest&)> prepare;
  int key;  // the game's key that opens it; 0: the refiner opens it
  std::function<bool(CDialog&)> is;
};

TEST_F(ModalDialogsTest, EveryModalDialogBlocksTheGameUntilItEnds) {
  const OpenerRow rows[] = {
      {"quick help", nullptr, Qt::Key_F1, [](CDialog& d) { return dynamic_cast<CQuickHelpDlg*>(&d) != nullptr; }},
      {"pending jewels",
       [](ModalDialogsTest& t) { t.Game().m_data.m_pendingJewels.Add(new ZQV_Item(ZQV_ItemJewel, 0)); }, Qt::Key_F2,
       [](CDialog& d) { return dynamic_cast<CPendingFindsDlg*>(&d) != nullptr; }},
      {"pending antiques",
       [](ModalDialogsTest& t) { t.Game().m_data.m_pendingAntiques.Add(new ZQV_Item(ZQV_ItemAntique, 0)); },
       Qt::Key_F3, [](CDialog& d) { return dynamic_cast<CPendingFindsDlg*>(&d) != nullptr; }},
      {"status", nullptr, Qt::Key_F5, [](CDialog& d) { return dynamic_cast<CStatusDlg*>(&d) != nullptr; }},
      {"information", nullptr, Qt::Key_F6, [](CDialog& d) { return dynamic_cast<CInfoDlg*>(&d) != nullptr; }},
      {"floor choice", nullptr, Qt::Key_0, [](CDialog& d) { return dynamic_cast<CFloorSelectDlg*>(&d) != nullptr; }},
      {"maze choice", [](ModalDialogsTest& t) { t.OnFirstFloor(); }, 0,
       [](CDialog& d) { return dynamic_cast<CMazeSelectDlg*>(&d) != nullptr; }},
  };
  for (const OpenerRow& row : rows) {
    SCOPED_TRACE(row.dialog);
    Quiet();
    m_opened = 0;
    if (row.prepare) row.prepare(*this);
    bool right = false;
    {
      Driver driver(*this, [&](CDialog& d) {
        right = row.is(d);
        EXPECT_EQ(d.OwnerWindow(), m_frame);
        ExpectBlocked(d, row.dialog);
        d.EndDialog(IDCANCEL);
      });
      if (row.key) SendKey(GameWidget(), row.key);
      else Game().RunRefiner();
    }
    ASSERT_TRUE(FrameAlive());
    EXPECT_EQ(m_opened, 1);
    EXPECT_TRUE(right) << "the key opened the dialog";
    EXPECT_TRUE(m_frame->IsWindowEnabled()) << "the owner takes input again";
    EXPECT_TRUE(Game().AcceptsInput());
  }
}

TEST_F(ModalDialogsTest, TheStatusDialogsDescriptionBlocksTheStatusDialog) {
  bool nested = false;
  Driver driver(*this, [&](CDialog& d) {
    if (auto* status = dynamic_cast<CStatusDlg*>(&d)) {
      status->SendMessage(WM_COMMAND, MAKEWPARAM(CStatusDlg::IDC_BOMB_INFO, BN_CLICKED), 0);
      EXPECT_TRUE(status->IsWindowEnabled()) << "enabled again after the description";
      d.EndDialog(IDOK);
      return;
    }
    nested = dynamic_cast<CDescriptionDlg*>(&d) != nullptr;
    CWnd* status = d.OwnerWindow();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->IsWindowEnabled());
    EXPECT_FALSE(m_frame->IsWindowEnabled()) << "the frame stays disabled under both";
    const int opened = m_opened;
    SendKey(status->Peer()->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(static_cast<CDialog*>(status)->HasEnded()) << "Escape to the status dialog is not taken";
    SendKey(GameWidget(), Qt::Key_F5);
    EXPECT_EQ(m_opened, opened);
    d.EndDialog(IDOK);
  });
  SendKey(GameWidget(), Qt::Key_F5);
  EXPECT_TRUE(nested);
  EXPECT_EQ(m_opened, 2);
  EXPECT_TRUE(m_frame->IsWindowEnabled());
}

// Returning to town behind the maze choice, then buying, used the floor that the town had
// deleted; closing the game behind it destroyed the view the refiner still ran in.
TEST_F(ModalDialogsTest, TheRefinerOutlivesKeysAndTheCloseBoxSentBehindTheMazeChoice) {
  OnFirstFloor();
  Game().m_data.m_money = 1000000;
  Driver driver(*this, [&](CDialog& d) {
    auto* choice = dynamic_cast<CMazeSelectDlg*>(&d);
    ASSERT_NE(choice, nullptr);
    Quiet();
    SendKey(GameWidget(), Qt::Key_Escape);
    SendKey(GameWidget(), Qt::Key_Y);
    m_boxes->ScriptAnswer(IDYES);
    SendCloseBox(FrameWidget());
    ASSERT_TRUE(FrameAlive());
    EXPECT_EQ(Game().m_data.m_currentFloor, 0) << "still on the floor";
    choice->m_list.UserSelect(BeginnerCandidate);
    choice->OnOK();
  });
  Game().RunRefiner();
  ASSERT_TRUE(FrameAlive());
  EXPECT_EQ(Game().m_data.m_deepestFloor, 1) << "the chosen floor was bought";
  EXPECT_EQ(Game().m_data.m_currentFloor, 0);

  m_boxes->ScriptAnswer(IDYES);
  SendCloseBox(FrameWidget());
  EXPECT_FALSE(FrameAlive()) << "after the dialog the close box ends the game";
}

}  // namespace
