// A populated 12 x 12 floor built by ZQV_FloorCreator from a fixed seed, for the rendered map
// and the map's benchmark.
#pragma once

#include <memory>

#include "TRVLib/object/TRV_Random.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_FloorCreator.h"

namespace map_test {

// Monsters of class 2, doors and detours, a return point; the map memory is dropped.
inline std::unique_ptr<TRV_FieldFloor> MakeCreatedFloor(int seed, int enemyDensity) {
  theRandom.SetSeed(seed);
  ZQV_FloorCreator creator;
  creator.m_width = creator.m_height = 12;
  creator.m_variety = 1;
  creator.m_enemyClass = 2;
  creator.m_enemyDensity = enemyDensity;
  creator.m_floorNumber = 3;
  creator.m_returnPoint = 1;
  TRV_RecordField* memory = nullptr;
  std::unique_ptr<TRV_FieldFloor> floor(creator.CreateFloor(nullptr, &memory));
  delete memory;
  return floor;
}

}  // namespace map_test
