// TRV_WalkEvent: the script command that steps the party's position at once.
#pragma once

#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/script/TRV_Event.h"

class TRV_WalkEvent : public TRV_Event {
  DECLARE_SERIAL(TRV_WalkEvent)

 public:
  TRV_WalkEvent() = default;
  ~TRV_WalkEvent() override = default;
  // The x-step, y-step and third formulas' texts.
  void Serialize(CArchive& ar) override;

  // At once, x and y of theSpace's party position grow by the two steps (calculated with
  // no current object; the sums wrap as 32-bit values); then a TRV_MoveResult carries the
  // position's place, place tag and floor.  Without a party nothing happens.  Answers 1.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "歩行イベント".
  void GetText(CString& strText) const override;

  TRV_StatusObForm m_xStep;
  TRV_StatusObForm m_yStep;
  TRV_StatusObForm m_third;  // archived, never calculated
};
