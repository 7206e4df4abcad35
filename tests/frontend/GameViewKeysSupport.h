// The key tests' fixture: the view inside a frame that shows the title, keys, answered dialogs.
#pragma once

#include <functional>

#include "GameViewTestSupport.h"
#include "frontend/view/TownFacility.h"
#include "platform/wnd/CDialog.h"

// Keys the window layer names only by range.
inline constexpr UINT kF7 = VK_F1 + 6;
inline constexpr UINT kF8 = VK_F1 + 7;
inline constexpr UINT kNumpad(int d) { return VK_NUMPAD0 + d; }

// Answers every modal dialog opened while it lives with `driver`.
class DialogAnswer {
 public:
  explicit DialogAnswer(CDialog::ModalDriver driver) : m_previous(CDialog::SetModalDriver(std::move(driver))) {}
  ~DialogAnswer() { CDialog::SetModalDriver(std::move(m_previous)); }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

 private:
  CDialog::ModalDriver m_previous;
};

class GameViewKeysTest : public GameViewTest {
 protected:
  void SetUp() override {
    GameViewTest::SetUp();
    ASSERT_TRUE(m_frame.Create(nullptr, "Gravelorn", WS_OVERLAPPEDWINDOW, CRect(0, 0, 640, 480), nullptr, 0));
    CGameView& view = View();
    ASSERT_TRUE(view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 480), &m_frame,
                            AFX_IDW_PANE_FIRST));
    m_boxes->Clear();
  }
  void TearDown() override {
    GameViewTest::TearDown();
    m_frame.DestroyWindow();
  }

  void Key(UINT key) { View().OnKeyDown(key, 1, 0); }
  void Keys(std::initializer_list<UINT> keys) {
    for (UINT key : keys) Key(key);
  }
  CString Title() const {
    CString title;
    m_frame.GetWindowText(title);
    return title;
  }
  // No message current, none queued.
  void Quiet() {
    View().m_messageQueue.RemoveAll();
    View().m_message.Empty();
    View().m_boxShown = 0;
  }
  // The view on floor 0 of the new game at its up stairs, heading south, nothing to read.
  TRV_FieldFloor* OnFirstFloor() {
    CGameView& view = View();
    TRV_FieldFloor* floor = LoadFirstFloor(view);
    view.m_data.m_position.m_gridPos.m_heading = HeadingSouth;
    Quiet();
    return floor;
  }
  std::vector<CString> BoxTexts() const {
    std::vector<CString> texts;
    for (const auto& box : m_boxes->Records()) texts.push_back(box.text);
    return texts;
  }

  CWnd m_frame;
};
