// TRV_Event: the root of the script commands that an event point runs.
#pragma once

#include "platform/afx/CMapStringToString.h"
#include "platform/afx/CString.h"
#include "TRVLib/object/TRV_SmallObject.h"

class TRV_Random;
class TRV_ResultSet;

// A command of an event point's script.  The root has no data and stands for a command
// that does nothing: every query answers as an ordinary command would, and the condition
// holds.  The generator handed in may be null (the formulas then draw from theRandom's).
class TRV_Event : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Event)

 public:
  TRV_Event() = default;
  ~TRV_Event() override = default;
  // Archives nothing.
  void Serialize(CArchive& ar) override;

  // Appends the command's deferred results; answers 1 to go on, 0 to pause after it.
  virtual int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom);
  // A query without arguments that every command answers 0 to.
  virtual int IsReserved() const;
  // If and ElseIf open a block level when their condition holds.
  virtual int IsIf() const;
  // Nonzero when the condition holds; asked of If and ElseIf only.
  virtual int TestCondition(CMapStringToString& locals, TRV_Random* pRandom);
  // Else and ElseIf.
  virtual int IsElse() const;
  virtual int IsEnd() const;
  virtual int IsExit() const;
  // The command's display text for script editors.
  virtual void GetText(CString& strText) const;

  // How much of a formula or message a display text shows, in CP932 bytes.
  static constexpr int kHeadBytes = 50;
  // The first kHeadBytes CP932 bytes of the text, cut between characters.
  static CString HeadText(const CString& strText);
};
