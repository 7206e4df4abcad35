// A maze scene for pictures and benchmarks: a created 12 x 12 floor, part of it walked and
// some of its hints picked up, the player on its up stairs facing south.
#pragma once

#include <cstdlib>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "frontend/view/CGameView.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_FloorCreator.h"

// Replaces the view's floor and map memory; false when the floor could not be made. The
// floor depends only on the seed, so every run paints the same screen.
inline bool PutInCreatedMaze(CGameView& view) {
  theRandom.SetSeed(20261218);
  ZQV_FloorCreator creator;
  creator.m_width = creator.m_height = 12;
  creator.m_variety = 1;
  creator.m_enemyClass = 2;
  creator.m_enemyDensity = 2;
  creator.m_floorNumber = 0;
  creator.m_returnPoint = 1;
  TRV_RecordField* memory = nullptr;
  TRV_FieldFloor* floor = creator.CreateFloor(nullptr, &memory);
  if (!floor || !memory) return false;
  delete view.m_floor;
  delete view.m_mapMemory;
  view.m_floor = view.m_data.m_floor = floor;
  view.m_mapMemory = view.m_data.m_mapMemory = memory;
  view.m_data.m_currentFloor = 0;
  view.m_data.m_position.m_gridPos.Set(creator.m_startX, creator.m_startY, HeadingSouth);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      if (std::abs(x - creator.m_startX) + std::abs(y - creator.m_startY) <= 5) {
        TRV_GridPos pos;
        pos.Set(x, y, HeadingNorth);
        memory->Record(*floor, pos);
      }
      auto* cell = static_cast<TRV_DLay*>(floor->GetBlock(x, y)->m_lay);
      if (cell->m_hint && view.m_data.m_hints.GetSize() < 3) {
        view.m_data.m_hints.Add(cell->m_hint);
        cell->m_hint = nullptr;
      }
    }
  }
  view.m_data.m_lanternFuel = 420;
  view.m_data.m_hitPoints = 11;
  view.m_data.m_displayMode = 3;
  view.m_shownHint = -1;
  return true;
}
