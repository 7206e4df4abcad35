// Timed waits of the kit's events.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/gls/ESLEvent.h"

namespace {

// The first constructor argument chooses manual reset and the second the initial state, so manual
// starts unset and automatic starts set. Wait(0) tests the event without blocking.
TEST(ESLEventTest, ManualResetStaysSetAutomaticResetClearsOnWait) {
  ESLEvent manual(true, false);
  ESLEvent automatic(false, true);
  EXPECT_FALSE(manual.Wait(0));
  manual.Set();
  EXPECT_TRUE(manual.Wait(0));
  EXPECT_TRUE(manual.Wait(0)) << "a manual-reset event stays set";
  EXPECT_TRUE(automatic.Wait(0));
  EXPECT_FALSE(automatic.Wait(0)) << "an automatic-reset event is cleared by the wait that saw it";
}

TEST(ESLEventTest, TimedWaitEndsAtItsTimeOrWhenSetFromAnotherThread) {
  ESLEvent event(true, false);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(event.Wait(30));
  // Only the lower bound is checked, because the scheduler may wake the thread later.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  std::thread setter([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    event.Set();
  });
  EXPECT_TRUE(event.Wait(ESLEvent::Infinite));
  // The setter thread uses event by reference, so it must finish before event is destroyed.
  setter.join();
}

}  // namespace
