// TRV_NameNameEvent: registration and archive form.
#include "TRVLib/script/TRV_NameNameEvent.h"

#include "platform/afx/CArchive.h"

// Extends the single-name archive form by a second name, written after the base's field and read
// back in that order.
IMPLEMENT_SERIAL(TRV_NameNameEvent, TRV_NameEvent, 1)

void TRV_NameNameEvent::Serialize(CArchive& ar) {
  TRV_NameEvent::Serialize(ar);
  if (ar.IsStoring()) ar << m_secondName;
  else ar >> m_secondName;
}
