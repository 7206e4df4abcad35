// TRV_PlaceObject: registration and archive form.
#include "TRVLib/TRV_Place.h"

#include "platform/afx/CArchive.h"

// Archives a place after its base part; loading names no expected class for the view and
// overwrites the old pointer without deleting it.
IMPLEMENT_SERIAL(TRV_PlaceObject, TRV_GenerateObject, 1)

void TRV_PlaceObject::Serialize(CArchive& ar) {
  TRV_GenerateObject::Serialize(ar);
  if (ar.IsStoring()) {
    ar.WriteObject(m_view);
  } else {
    m_view = ar.ReadObject(nullptr);
  }
  m_condition.Serialize(ar);
}
