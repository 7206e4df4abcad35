// TRV_Party: the adventuring party, an ordered list of owned members.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/TRV_GenerateObject.h"

class TRV_Party : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_Party)

 public:
  TRV_Party() = default;
  // Deletes every member.
  ~TRV_Party() override;
  // Name, then the member array (count, then each member).
  // TODO: the party's position (an embedded TRV_Position, archived after the members)
  // joins when the position class lands; theSpace then takes PLACE, FLOOR, XPOS, YPOS
  // and DIR from it and its Clear drops the position's place with the place list.
  void Serialize(CArchive& ar) override;

  void DeleteMembers();

  CObArray m_members;  // TRV_PartyMember objects, owned
};
