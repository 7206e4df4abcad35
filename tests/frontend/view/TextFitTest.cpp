// The remembered fitted size: measured again exactly when what it depends on changes.
#include <gtest/gtest.h>

#include <string>

#include "tests/frontend/GameViewTestSupport.h"
#include "frontend/view/TextFit.h"

namespace {

// The view's fixture for the application that text needs.
class FitMemoTest : public GameViewTest {
 protected:
  void SetUp() override {
    GameViewTest::SetUp();
    ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
  }

  // The size for a text fitted to width, counting the measurements taken.
  int Fit(FitMemo& memo, const char* text, int width, int tenths = 400, std::string extra = {}) {
    const CString s = text;
    return memo.Size(m_dc, "Sans", tenths, std::to_string(width) + ',' + text + extra, [&] {
      ++m_measured;
      return WrappedHeight(m_dc, s, width, DT_WORDBREAK) <= 40;
    });
  }
  int Fresh(const char* text, int width, int tenths = 400) {
    const CString s = text;
    return FittingPointSize(m_dc, "Sans", tenths,
                            [&] { return WrappedHeight(m_dc, s, width, DT_WORDBREAK) <= 40; });
  }

  CDC m_dc;
  int m_measured = 0;
};

TEST_F(FitMemoTest, KeepsItsSizeWhileTheKeyStaysAndMeasuresAgainWhenAnyPartChanges) {
  FitMemo memo;
  const char* text = "a text of several words that has to wrap";
  const int first = Fit(memo, text, 120);
  EXPECT_EQ(first, Fresh(text, 120));
  ASSERT_GT(m_measured, 1);
  m_measured = 0;
  EXPECT_EQ(Fit(memo, text, 120), first);
  EXPECT_EQ(m_measured, 0);

  struct Case {
    const char* text;
    int width;
    int tenths;
  } cases[] = {
      {text, 60, 400},           // a narrower room
      {"a shorter text", 60, 400},  // another text
      {"a shorter text", 60, 300},  // another starting size
  };
  for (const Case& c : cases) {
    m_measured = 0;
    EXPECT_EQ(Fit(memo, c.text, c.width, c.tenths), Fresh(c.text, c.width, c.tenths)) << c.text << c.width;
    EXPECT_GT(m_measured, 0) << c.text << c.width;
  }
}

TEST_F(FitMemoTest, AKeyOverItsBoundIsMeasuredEveryTime) {
  FitMemo memo;
  const std::string long_tail(FitMemo::kMaxKeyBytes, 'x');
  const int first = Fit(memo, "some words", 80, 400, long_tail);
  m_measured = 0;
  EXPECT_EQ(Fit(memo, "some words", 80, 400, long_tail), first);
  EXPECT_GT(m_measured, 0);
}

}  // namespace
