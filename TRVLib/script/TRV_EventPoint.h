// TRV_EventPoint: a named script of commands with its own generator, and its interpreter.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/object/TRV_Object.h"

class TRV_Event;
class TRV_Random;
class TRV_ResultSet;
struct TRV_EventCursor;

// Keeps no run state: the caller's cursor holds it, so one script may be run by several
// cursors at once.  Commands append deferred results to the caller's result set.
class TRV_EventPoint : public TRV_Object {
  DECLARE_SERIAL(TRV_EventPoint)

 public:
  TRV_EventPoint() = default;
  // Deletes every command, then the generator.
  ~TRV_EventPoint() override;
  // The name, the generator as an owned object reference (null stays null), then the
  // commands as CObArray's form.  Loading refuses any class but TRV_Random and TRV_Event's
  // descendants, back-references and null commands, and leaves the shared random sequence
  // where it was.
  void Serialize(CArchive& ar) override;

  // Runs commands from the cursor's index until one pauses, an Exit is reached or the
  // list ends.  Answers 1 when it paused with commands left (the next run goes on after
  // the pausing command), else 0.  An index outside the list answers 0 and runs nothing.
  virtual int Run(TRV_EventCursor& cursor, TRV_ResultSet& results);
  // Moves the cursor past the command at its index, taking If/ElseIf/Else/End into
  // account.  Answers 1 while the index lies in the list, 0 once it reached the end (or
  // was outside the list, which leaves the cursor alone).
  virtual int Step(TRV_EventCursor& cursor);

  // From the If at nIndex, the index after the End that balances it (nested blocks
  // included), or the list's length when there is none.  Iterative: any depth is fine.
  int SkipBlock(int nIndex) const;

  int GetCount() const { return static_cast<int>(m_events.GetSize()); }
  TRV_Event* GetEvent(int nIndex) const;
  // Appends a command; the event point owns it.
  void AddEvent(TRV_Event* pEvent);
  TRV_Random* GetRandom() const { return m_pRandom; }
  // Owns pRandom from now on (deleting the one it held).
  void SetRandom(TRV_Random* pRandom);

 private:
  void DeleteContents();
  // An If (or an ElseIf with no open level) at nIndex: opens its branch when it holds,
  // else looks for the block's next branch to open or its End.
  void EnterBlock(TRV_EventCursor& cursor, int nIndex);
  // From nIndex, the index after the End of the current block, passing its further
  // branches and nested blocks; the list's length when there is none.
  int SkipToBlockEnd(int nIndex) const;
  static void OpenLevel(TRV_EventCursor& cursor);

  CObArray m_events;              // TRV_Event pointers, owned, in script order
  TRV_Random* m_pRandom = nullptr;  // owned; null means theRandom's sequence
};
