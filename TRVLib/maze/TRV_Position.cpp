// TRV_Position: the archive form, six 32-bit values with the place as a list index.
#include "TRVLib/maze/TRV_Position.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/maze/TRV_Place.h"
#include "TRVLib/world/TRV_Space.h"

// Converts between a place pointer and its index in theSpace.m_places. The place list must
// therefore be filled, in the same order as when storing, before a position is loaded.
IMPLEMENT_SERIAL(TRV_Position, CObject, 1)

void TRV_Position::Serialize(CArchive& ar) {
  CObArray& places = theSpace.m_places;
  if (ar.IsStoring()) {
    int index = -1;
    // Testing m_place in the condition skips the search for a null place, so index stays -1.
    for (int i = 0; m_place && i < places.GetSize(); ++i) {
      if (places.GetAt(i) == m_place) {
        index = i;
        break;
      }
    }
    ar << m_placeTag << m_gridPos.m_x << m_gridPos.m_y << m_gridPos.m_heading << m_floor << index;
  } else {
    int index = -1;
    ar >> m_placeTag >> m_gridPos.m_x >> m_gridPos.m_y >> m_gridPos.m_heading >> m_floor >> index;
    m_place = nullptr;
    // An index of 5 in a list of 3 fails this test and leaves the place null.
    if (index >= 0 && index < places.GetSize()) {
      m_place = static_cast<TRV_PlaceObject*>(places.GetAt(index));
    }
  }
}
