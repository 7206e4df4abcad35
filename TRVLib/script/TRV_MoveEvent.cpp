// TRV_MoveEvent: registration, archive form and the move it appends.
#include "TRVLib/script/TRV_MoveEvent.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/results/TRV_MoveResult.h"
#include "TRVLib/results/TRV_ResultSet.h"

// Calculates a destination from four formulas while the script runs and defers the move itself to
// a result. Later commands of the same run therefore still execute before the move is applied.
IMPLEMENT_SERIAL(TRV_MoveEvent, TRV_Event, 1)

TRV_MoveEvent::~TRV_MoveEvent() = default;

void TRV_MoveEvent::Serialize(CArchive& ar) {
  TRV_SerializeShared(ar, m_place);
  m_floor.Serialize(ar);
  m_x.Serialize(ar);
  m_y.Serialize(ar);
  m_heading.Serialize(ar);
}

int TRV_MoveEvent::Execute(CMapStringToString& locals, TRV_ResultSet& results, TRV_Random* pRandom) {
  auto* move = new TRV_MoveResult;
  TRV_Position& position = move->m_position;
  position.m_floor = m_floor.CalculateFor(nullptr, &locals, pRandom);
  // Separate statements fix the order floor, x, y, heading. As arguments of one call, x and y
  // could be calculated in either order, and formulas drawing on pRandom would then get different
  // numbers.
  const int x = m_x.CalculateFor(nullptr, &locals, pRandom);
  const int y = m_y.CalculateFor(nullptr, &locals, pRandom);
  position.m_gridPos.Set(x, y, m_heading.CalculateFor(nullptr, &locals, pRandom));
  results.Add(move);
  return 1;
}

void TRV_MoveEvent::GetText(CString& strText) const {
  strText = m_place != nullptr ? "移動イベント( " + m_place->GetName() : CString("移動イベント( )");
}
