// TRV_Party: the adventuring party, an ordered list of owned members and a position.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/TRV_GenerateObject.h"
#include "TRVLib/TRV_Position.h"

class TRV_Party : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_Party)

 public:
  TRV_Party() = default;
  // Deletes every member.
  ~TRV_Party() override;
  // Name, the member array (count, then each member), then the position (its place as
  // an index into theSpace's place list).
  void Serialize(CArchive& ar) override;

  void DeleteMembers();

  CObArray m_members;  // TRV_PartyMember objects, owned
  TRV_Position m_position;  // feeds theSpace's PLACE, FLOOR, XPOS, YPOS and DIR
};
