// TRV_PCMakingEvent: the script command that asks a making service for a new character.
#pragma once

#include "TRVLib/frame/TRV_Service.h"
#include "TRVLib/script/TRV_ServiceEvent.h"

class TRV_PCMakingEvent : public TRV_ServiceEvent<TRV_PCMakingService> {
  DECLARE_SERIAL(TRV_PCMakingEvent)

 public:
  TRV_PCMakingEvent() = default;
  ~TRV_PCMakingEvent() override = default;

  // With a service: appends a TRV_PCMakingResult with the service, the name, the run's
  // generator and the run's local variables (which must outlive the result).  Answers 0
  // always: the run waits for the character.
  int Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) override;
  // "PC作成( " + the service's name (nothing without one) + " )".
  void GetText(CString& strText) const override;
};
