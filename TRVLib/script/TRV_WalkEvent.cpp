// TRV_WalkEvent: registration, archive form and the step it takes.
#include "TRVLib/script/TRV_WalkEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/results/TRV_MoveResult.h"
#include "TRVLib/results/TRV_ResultSet.h"
#include "TRVLib/rules/TRV_Item.h"
#include "TRVLib/rules/TRV_Party.h"
#include "TRVLib/world/TRV_Space.h"

// Moves the party by two calculated steps, writing the grid coordinates directly and queuing a
// result for the rest of the position.
IMPLEMENT_SERIAL(TRV_WalkEvent, TRV_Event, 1)

void TRV_WalkEvent::Serialize(CArchive& ar) {
  // The same order serves loading and storing; the third formula must stay, because its text is
  // part of the archive form.
  m_xStep.Serialize(ar);
  m_yStep.Serialize(ar);
  m_third.Serialize(ar);
}

int TRV_WalkEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  if (theSpace.m_party == nullptr) return 1;
  // A reference, so the additions below change the party itself.
  TRV_Position& position = theSpace.m_party->m_position;
  const int dx = m_xStep.CalculateFor(nullptr, &locals, pRandom);
  const int dy = m_yStep.CalculateFor(nullptr, &locals, pRandom);
  // The sum wraps: 2147483647 plus 1 gives -2147483648.
  position.m_gridPos.m_x = TRV_WrapAdd(position.m_gridPos.m_x, dx);
  position.m_gridPos.m_y = TRV_WrapAdd(position.m_gridPos.m_y, dy);
  auto* move = new TRV_MoveResult;
  // The new coordinates are not copied into the result; they already stand in the party.
  move->m_position.m_place = position.m_place;
  move->m_position.m_placeTag = position.m_placeTag;
  move->m_position.m_floor = position.m_floor;
  results.Add(move);
  return 1;
}

void TRV_WalkEvent::GetText(CString& strText) const { strText = "歩行イベント"; }
