// CCriticalSection and CSingleLock: a recursive lock and its scoped holder.
#pragma once

#include <mutex>

#include "platform/afx/AfxTypes.h"

// Recursive, as a Windows critical section is: the thread that holds it may take it again.
class CCriticalSection {
 public:
  CCriticalSection() = default;
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  BOOL Lock() {
    m_mutex.lock();
    return TRUE;
  }
  BOOL Unlock() {
    m_mutex.unlock();
    return TRUE;
  }

 private:
  std::recursive_mutex m_mutex;
};

// Holds the lock from Lock (or construction with bInitialLock) until Unlock or its end.
class CSingleLock {
 public:
  explicit CSingleLock(CCriticalSection* pObject, BOOL bInitialLock = FALSE) : m_pObject(pObject) {
    if (bInitialLock) Lock();
  }
  ~CSingleLock() { Unlock(); }
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

  BOOL Lock() {
    if (!m_bLocked) m_bLocked = m_pObject->Lock();
    return m_bLocked;
  }
  BOOL Unlock() {
    if (m_bLocked) {
      m_pObject->Unlock();
      m_bLocked = FALSE;
    }
    return TRUE;
  }
  BOOL IsLocked() const { return m_bLocked; }

 private:
  CCriticalSection* m_pObject;
  BOOL m_bLocked = FALSE;
};
