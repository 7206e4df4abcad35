// TRV_Party: the adventuring party, an ordered list of owned members and a position.
#pragma once

#include "platform/afx/CObArray.h"
#include "TRVLib/maze/TRV_Position.h"
#include "TRVLib/object/TRV_GenerateObject.h"

class TRV_PartyMember;

class TRV_Party : public TRV_GenerateObject {
  DECLARE_SERIAL(TRV_Party)

 public:
  TRV_Party() = default;
  // Deletes every member.
  ~TRV_Party() override;
  // Name, the member array (count, then each member), then the position (its place as
  // an index into theSpace's place list).  Loading makes the party the members' holder.
  void Serialize(CArchive& ar) override;

  void DeleteMembers();

  // The content operations act on the member list.
  CObject* GetContent(int nIndex) override;
  // Appends a party member, taking it out of an earlier holder first, and becomes its
  // holder (the creature's); answers its index.  -1 for anything that is not a member.
  int AddContent(CObject* pObject) override;
  // Take the member out (not deleted) and clear its holder; 1, or 0 when absent.
  int RemoveContentAt(int nIndex) override;
  // The first member whose creature is the object, or that is the object itself.
  int RemoveContent(CObject* pObject) override;
  int GetContentCount() override { return static_cast<int>(m_members.GetSize()); }

  // Who deletes a creature that a keeper (the creature stock) gives up or takes: when
  // bTakeOver, the first member referring to it owns it from now on, unless one does
  // already; otherwise no member owns it any more.  Either way it is deleted once.
  void SetCreatureOwned(CObject* pCreature, BOOL bTakeOver);

  CObArray m_members;  // TRV_PartyMember objects, owned
  TRV_Position m_position;  // feeds theSpace's PLACE, FLOOR, XPOS, YPOS and DIR

 private:
  TRV_PartyMember* MemberAt(INT_PTR i) const;
};
