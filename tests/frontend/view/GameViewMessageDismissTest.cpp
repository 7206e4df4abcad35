// Which keys dismiss a message after a question took a boxed one away: any key dismisses a
// one-line message, whatever was on screen before it.
#include "tests/frontend/GameViewKeysSupport.h"

namespace {

class MessageDismissTest : public GameViewKeysTest {
 protected:
  void Repaint() {
    View().m_dirty = 1;
    View().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
};

struct AnswerRow {
  int prompt;
  UINT answer;
  const char* why;
};

TEST_F(MessageDismissTest, AOneLineMessageAfterABoxedQuestionGoesWithAnyKey) {
  const AnswerRow rows[] = {
      {PromptEscape, 'N', "N cancels the question"},
      {PromptEscape, VK_ESCAPE, "Esc cancels the question"},
      {PromptRefiner, 'X', "any key clears the refiner's message"},
  };
  for (const AnswerRow& row : rows) {
    OnFirstFloor();
    CGameView& view = View();
    view.m_message = "一行目\n二行目";
    view.m_prompt = row.prompt;
    Repaint();
    ASSERT_EQ(view.m_boxShown, 1) << row.why << ": the question's text is boxed";
    Key(row.answer);
    ASSERT_TRUE(view.m_message.IsEmpty()) << row.why;
    view.m_prompt = PromptNone;

    view.m_messageQueue.Add("一行だけのお知らせ");
    Key(VK_LEFT);  // shows the queued message
    ASSERT_EQ(view.m_message, "一行だけのお知らせ") << row.why;
    Key('X');
    EXPECT_TRUE(view.m_message.IsEmpty()) << row.why << ": a key other than 0 or Shift dismisses it";
    EXPECT_EQ(view.m_boxShown, 0) << row.why;
    delete view.m_floor;
    delete view.m_mapMemory;
    view.m_floor = view.m_data.m_floor = nullptr;
    view.m_mapMemory = view.m_data.m_mapMemory = nullptr;
  }
}

}  // namespace
