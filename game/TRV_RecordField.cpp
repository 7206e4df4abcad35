// TRV_RecordField: recording what the player sees of the walking floor.
#include "game/TRV_RecordField.h"

#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_DLay.h"
#include "platform/afx/CArchive.h"

// Copies what a walking floor shows at one cell into the player's map: Record replaces the cell's
// four edges outright but updates its contents only when there is something to remember, and
// FillEmptyLays supplies cell objects where none exist.
IMPLEMENT_SERIAL(TRV_RecordField, TRV_FieldFloor, 1)

void TRV_RecordField::Record(const TRV_FieldFloor& floor, const TRV_GridPos& pos) {
  const int x = pos.m_x, y = pos.m_y;
  for (TRV_Heading side : {HeadingNorth, HeadingWest, HeadingSouth, HeadingEast}) {
    const int kind = floor.GetThresholdKind(x, y, side);
    TRV_Threshold** slot = GetThresholdSlot(x, y, side);
    // The field owns its edge objects, so the old one is freed before the slot is overwritten.
    delete *slot;
    if (kind & ThresholdDoor) {
      *slot = new TRV_Door;
    } else if (kind & ThresholdWall) {
      *slot = new TRV_Wall;
    } else {
      *slot = nullptr;
    }
  }

  const auto* seen = dynamic_cast<const TRV_DLay*>(floor.GetBlock(x, y)->m_lay);
  if (!seen || (seen->m_digDepth == 0 && seen->m_looseBonus == 0 && seen->m_kindWord == 0)) return;
  TRV_Block* cell = GetBlock(x, y);
  auto* memory = dynamic_cast<TRV_DLay*>(cell->m_lay);
  // Null means no cell object or one of another class; the delete covers both, since deleting null
  // does nothing.
  if (!memory) {
    delete cell->m_lay;
    memory = new TRV_DLay;
    cell->m_lay = memory;
  }
  memory->m_digDepth = seen->m_digDepth;
  memory->m_looseBonus = seen->m_looseBonus;
  memory->m_kindWord = seen->m_kindWord;
}

void TRV_RecordField::FillEmptyLays() {
  for (int i = 0; i < m_width * m_height; ++i) {
    if (!m_cells[i].m_lay) m_cells[i].m_lay = new TRV_DLay;
  }
}
