// TRV_MoveResult: moves the world party to another place and floor.
#pragma once

#include "TRVLib/maze/TRV_Position.h"
#include "TRVLib/results/TRV_Result.h"

class TRV_MoveResult : public TRV_Result {
  DECLARE_SERIAL(TRV_MoveResult)

 public:
  TRV_MoveResult() = default;
  // The position's place, place tag and floor go to theSpace's party; its grid position
  // and heading are not applied.  Answers 1.
  int Apply(TRV_ResultSet* pResults) override;

  TRV_Position m_position;  // not archived
};
