// The fixture of the turn, needs and digging tests: a fresh game on a small floor of plain
// cells, with the player fed, guidance off and no message waiting.
#pragma once

#include <string>
#include <vector>

#include "tests/frontend/GameViewTestSupport.h"
#include "TRVLib/object/TRV_Random.h"

constexpr LONGLONG kStart = 1000;

// A fresh game on a 5 x 4 floor of plain cells, the player at (2, 1) facing north, fed at
// the current turn, guidance off and no message waiting.
class TurnsTest : public GameViewTest {
 protected:
  void SetUp() override {
    GameViewTest::SetUp();
    theRandom.SetSeed(1);  // the same new game every time
    CGameView& view = View();
    m_floor = PutOnFloor(view, 5, 4, 0);
    view.m_data.m_position.m_gridPos.Set(2, 1, HeadingNorth);
    view.m_data.m_turn = kStart;
    view.m_data.m_lastMealTurn = kStart;
    view.m_data.m_guidance = 0;
    view.m_messageQueue.RemoveAll();
    view.m_message.Empty();
    view.m_dirty = 0;
    theRandom.SetSeed(1);
  }

  TRV_DLay* Here() { return Cell(m_floor, 2, 1); }
  std::vector<std::string> Queue() {
    std::vector<std::string> texts;
    for (INT_PTR i = 0; i < View().m_messageQueue.GetSize(); ++i) texts.emplace_back(View().m_messageQueue[i]);
    return texts;
  }
  void ClearMessages() {
    View().m_messageQueue.RemoveAll();
    View().m_message.Empty();
  }
  // The value theRandom's next draw will give, without using it up.
  static int PeekRandom(int seed) {
    theRandom.SetSeed(seed);
    const int value = theRandom.Next();
    theRandom.SetSeed(seed);
    return value;
  }
  static CString Text(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
  }

  TRV_FieldFloor* m_floor = nullptr;
};

using Texts = std::vector<std::string>;
