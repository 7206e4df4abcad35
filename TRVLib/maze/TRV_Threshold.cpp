// TRV_Threshold family: run-time class records and registration.
#include "TRVLib/maze/TRV_Threshold.h"

#include "platform/afx/CArchive.h"

// Registers each edge class under its own run-time class record. Both archiving and Duplicate
// depend on these records to recreate the right kind of edge.
IMPLEMENT_SERIAL(TRV_Threshold, TRV_SmallObject, 1)
IMPLEMENT_SERIAL(TRV_Wall, TRV_Threshold, 1)
IMPLEMENT_SERIAL(TRV_Door, TRV_Threshold, 1)
IMPLEMENT_SERIAL(TRV_WallDoor, TRV_Threshold, 1)
IMPLEMENT_SERIAL(TRV_OneAwayWall, TRV_Threshold, 1)
IMPLEMENT_SERIAL(TRV_OneAwayBothWall, TRV_OneAwayWall, 1)
IMPLEMENT_SERIAL(TRV_OneAwayDoor, TRV_OneAwayWall, 1)
IMPLEMENT_SERIAL(TRV_OneAwayRevWall, TRV_Threshold, 1)
IMPLEMENT_SERIAL(TRV_OneAwayRevBothWall, TRV_OneAwayRevWall, 1)
IMPLEMENT_SERIAL(TRV_OneAwayRevDoor, TRV_OneAwayRevWall, 1)

TRV_Threshold* TRV_Threshold::Duplicate() const {
  // GetRuntimeClass is virtual, so a TRV_Door held through a TRV_Threshold pointer yields another
  // TRV_Door.
  return static_cast<TRV_Threshold*>(GetRuntimeClass()->CreateObject());
}
