// TRV_PartyMember: one member of a party, wrapping the creature it owns.
#pragma once

#include "TRVLib/TRV_GenerateObject.h"

class TRV_PartyMember : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_PartyMember)

 public:
  TRV_PartyMember() = default;
  ~TRV_PartyMember() override;
  // Name, creature (an owned object), row, position.
  void Serialize(CArchive& ar) override;

  // TODO: typed as TRV_Creature (and read as one) when the creature classes land; the
  // member then answers the object protocol on its creature's behalf.
  TRV_GenerateObject* m_creature = nullptr;  // owned
  int m_nRow = 0;       // 0 is the first row
  int m_nPosition = 0;  // 1 when the member takes part in the formation
};
