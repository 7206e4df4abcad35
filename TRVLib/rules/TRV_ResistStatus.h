// TRV_ResistStatus and TRV_ResistPowerStatus: override statuses that carry a resistance roll,
// and also a power roll, as dice.
#pragma once

#include "TRVLib/object/TRV_Power.h"
#include "TRVLib/rules/TRV_OverrideStatus.h"

class TRV_ResistStatus : public TRV_OverrideStatus {
  DECLARE_SERIAL(TRV_ResistStatus)

 public:
  TRV_ResistStatus() = default;
  ~TRV_ResistStatus() override = default;
  // The override status's form, then the resistance dice (four ints).
  void Serialize(CArchive& ar) override;

  int RollResist() override;

  TRV_Power m_resist;  // embedded
};

class TRV_ResistPowerStatus : public TRV_ResistStatus {
  DECLARE_SERIAL(TRV_ResistPowerStatus)

 public:
  TRV_ResistPowerStatus() = default;
  ~TRV_ResistPowerStatus() override = default;
  // The resist status's form, then the power dice (four ints).
  void Serialize(CArchive& ar) override;

  int RollPower() override;

  TRV_Power m_power;  // embedded
};
