// TRV_MoveResult: registration and the change it makes.
#include "TRVLib/results/TRV_MoveResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_Space.h"

// Relocates the world party by overwriting part of its position in place.
IMPLEMENT_SERIAL(TRV_MoveResult, TRV_Result, 1)

int TRV_MoveResult::Apply(TRV_ResultSet*) {
  if (theSpace.m_party == nullptr) return 1;
  TRV_Position& position = theSpace.m_party->m_position;
  // Copied field by field, since assigning the whole position would also overwrite the party's
  // grid position and heading.
  position.m_place = m_position.m_place;
  position.m_placeTag = m_position.m_placeTag;
  position.m_floor = m_position.m_floor;
  return 1;
}
