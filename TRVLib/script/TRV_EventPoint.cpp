// TRV_EventPoint: ownership, the archive form and the block-structured interpreter.
#include "TRVLib/script/TRV_EventPoint.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CrtRand.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/script/TRV_Event.h"
#include "TRVLib/script/TRV_EventCursor.h"

// Owns a list of commands and a generator, archives both, and interprets the list as nested
// blocks. Run executes the command at the cursor, then Step chooses the next index; EnterBlock
// finds the branch to take, and the skip methods jump over the others. Position, depth and locals
// live in the caller's cursor, while the generator is shared by all runs.
IMPLEMENT_SERIAL(TRV_EventPoint, TRV_Object, 1)

namespace {

// An If proper starts a nested block; an ElseIf answers IsIf too but continues one.
bool StartsBlock(const TRV_Event* e) { return e->IsIf() && !e->IsElse(); }

}  // namespace

TRV_EventPoint::~TRV_EventPoint() { DeleteContents(); }

void TRV_EventPoint::DeleteContents() {
  for (INT_PTR i = 0; i < m_events.GetSize(); ++i) delete m_events.GetAt(i);
  m_events.RemoveAll();
  delete m_pRandom;
  m_pRandom = nullptr;
}

void TRV_EventPoint::Serialize(CArchive& ar) {
  TRV_Object::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_pRandom);
    m_events.Serialize(ar);
    return;
  }
  // This also nulls m_pRandom, so if the read below throws, the destructor finds no stale pointer.
  DeleteContents();
  // Making a generator seeds the shared sequence with the time; a loaded one must not.
  const unsigned int state = afx::CrtRandState();
  try {
    m_pRandom = ar.ReadOwned<TRV_Random>();
  } catch (...) {
    afx::CrtSrand(state);
    throw;
  }
  afx::CrtSrand(state);
  m_events.SerializeOwned(ar, RUNTIME_CLASS(TRV_Event));
  // The interpreter asks every command of the list; a null one would be called through.
  for (INT_PTR i = 0; i < m_events.GetSize(); ++i) {
    if (m_events.GetAt(i) == nullptr) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  }
}

TRV_Event* TRV_EventPoint::GetEvent(int nIndex) const {
  return static_cast<TRV_Event*>(m_events.GetAt(nIndex));
}

// The list owns the command from here on and deletes it.
void TRV_EventPoint::AddEvent(TRV_Event* pEvent) { m_events.Add(pEvent); }

void TRV_EventPoint::SetRandom(TRV_Random* pRandom) {
  // Setting the same generator again must not delete it.
  if (pRandom == m_pRandom) return;
  delete m_pRandom;
  m_pRandom = pRandom;
}

// Answers 1 when a command paused the run and more remain; calling again with the same cursor
// resumes there. At an exit command the cursor stays put, so further calls answer 0.
int TRV_EventPoint::Run(TRV_EventCursor& cursor, TRV_ResultSet& results) {
  const int n = GetCount();
  if (cursor.m_index < 0 || cursor.m_index >= n) return 0;
  if (GetEvent(cursor.m_index)->IsExit()) return 0;
  for (;;) {
    // Stepping before the return keeps the pausing command from running twice.
    if (!GetEvent(cursor.m_index)->Execute(cursor.m_locals, results, m_pRandom)) return Step(cursor);
    if (!Step(cursor)) return 0;
    if (GetEvent(cursor.m_index)->IsExit()) return 0;
  }
}

int TRV_EventPoint::Step(TRV_EventCursor& cursor) {
  const int n = GetCount();
  const int i = cursor.m_index;
  if (i < 0 || i >= n) return 0;
  TRV_Event* e = GetEvent(i);
  const int depth = cursor.m_depth;
  if (e->IsEnd()) {
    if (depth > 0) --cursor.m_depth;
    cursor.m_index = i + 1;
  } else if (e->IsElse() && depth > 0 && depth <= cursor.m_branchFlags.GetSize() &&
             cursor.m_branchFlags[depth - 1] != 0) {
    // Reached by running off the end of a taken branch. This case precedes IsIf because an ElseIf
    // answers both and would otherwise be tested again.
    --cursor.m_depth;
    cursor.m_index = SkipToBlockEnd(i + 1);
  } else if (e->IsIf()) {
    EnterBlock(cursor, i);
  } else {
    cursor.m_index = i + 1;
  }
  return cursor.m_index < n ? 1 : 0;
}

void TRV_EventPoint::OpenLevel(TRV_EventCursor& cursor) {
  // Level 1 uses entry 0, matching the depth - 1 that Step reads.
  cursor.m_branchFlags.SetAtGrow(cursor.m_depth, 1);
  ++cursor.m_depth;
}

// Example: If(0) A(1) ElseIf(2) B(3) Else(4) C(5) End(6) with only the ElseIf true sets the index
// to 3 at depth 1; after B, Step meets the Else and jumps to 7 at depth 0.
void TRV_EventPoint::EnterBlock(TRV_EventCursor& cursor, int nIndex) {
  const int n = GetCount();
  if (GetEvent(nIndex)->TestCondition(cursor.m_locals, m_pRandom)) {
    OpenLevel(cursor);
    cursor.m_index = nIndex + 1;
    return;
  }
  int j = nIndex + 1;
  while (j < n) {
    TRV_Event* e = GetEvent(j);
    if (StartsBlock(e)) {
      // Skipped whole, so that a nested Else or End is not taken for this block's own.
      j = SkipBlock(j);
    } else if (e->IsElse()) {
      if (!e->IsIf() || e->TestCondition(cursor.m_locals, m_pRandom)) {
        OpenLevel(cursor);
        cursor.m_index = j + 1;
        return;
      }
      ++j;
    } else if (e->IsEnd()) {
      // No level was opened, so the depth stays as it is.
      cursor.m_index = j + 1;
      return;
    } else {
      ++j;
    }
  }
  cursor.m_index = n;
}

// Expects an index inside the block, past its opening command; without an End it answers the
// list's size, which ends the run.
int TRV_EventPoint::SkipToBlockEnd(int nIndex) const {
  const int n = GetCount();
  int j = nIndex;
  while (j < n) {
    TRV_Event* e = GetEvent(j);
    if (StartsBlock(e)) {
      j = SkipBlock(j);
    } else if (e->IsEnd()) {
      return j + 1;
    } else {
      ++j;
    }
  }
  return n;
}

// nIndex must be the opening If itself, which raises the count to 1. If If End End from index 4
// counts 1, 2, 1, 0 and answers 8.
int TRV_EventPoint::SkipBlock(int nIndex) const {
  const int n = GetCount();
  int nested = 0;
  for (int j = nIndex; j < n; ++j) {
    TRV_Event* e = GetEvent(j);
    if (StartsBlock(e)) {
      ++nested;
    } else if (e->IsEnd() && --nested <= 0) {
      return j + 1;
    }
  }
  return n;
}
