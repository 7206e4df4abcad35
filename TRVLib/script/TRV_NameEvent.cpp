// TRV_NameEvent: registration and archive form.
#include "TRVLib/script/TRV_NameEvent.h"

#include "platform/afx/CArchive.h"

IMPLEMENT_SERIAL(TRV_NameEvent, TRV_Event, 1)

void TRV_NameEvent::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << m_name;
  else ar >> m_name;
}
