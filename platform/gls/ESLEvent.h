// A Windows-style event (manual or automatic reset) with timed waits; any thread.
#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/gls/ESLTypes.h"

class ESLEvent {
 public:
  static constexpr DWORD Infinite = 0xFFFFFFFFu;

  ESLEvent(bool manualReset, bool initiallySet) : m_manualReset(manualReset), m_set(initiallySet) {}
  ESLEvent(const ESLEvent&) = delete;
  ESLEvent& operator=(const ESLEvent&) = delete;

  void Set();
  void Reset();
  // True when the event was set within milliseconds; an automatic-reset event is
  // cleared again by the wait that sees it.
  bool Wait(DWORD milliseconds);
  bool IsSet();

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  const bool m_manualReset;
  bool m_set;
};
