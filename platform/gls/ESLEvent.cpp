// ESLEvent over a mutex and a condition variable.
#include "platform/gls/ESLEvent.h"

#include <chrono>

// Signals waiting threads through a flag guarded by the mutex; Set notifies after unlocking, so a
// woken thread need not block on it.
void ESLEvent::Set() {
  {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_set = true;
  }
  m_changed.notify_all();
}

void ESLEvent::Reset() {
  std::lock_guard<std::mutex> guard(m_mutex);
  m_set = false;
}

bool ESLEvent::Wait(DWORD milliseconds) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const auto isSet = [this] { return m_set; };
  if (milliseconds == Infinite) m_changed.wait(lock, isSet);
  else if (!m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), isSet)) return false;
  // Still under the lock, so one Set lets one waiter through, though all wake.
  if (!m_manualReset) m_set = false;
  return true;
}

bool ESLEvent::IsSet() {
  std::lock_guard<std::mutex> guard(m_mutex);
  return m_set;
}
