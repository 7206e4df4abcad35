// TRV_NameNameFormEvent: registration and archive form.
#include "TRVLib/script/TRV_NameNameFormEvent.h"

#include "platform/afx/CArchive.h"

// Puts a second name behind the base's name and formula in the archive; commands deriving from it
// append their own fields after that.
IMPLEMENT_SERIAL(TRV_NameNameFormEvent, TRV_NameFormEvent, 1)

void TRV_NameNameFormEvent::Serialize(CArchive& ar) {
  TRV_NameFormEvent::Serialize(ar);
  if (ar.IsStoring()) ar << m_secondName;
  else ar >> m_secondName;
}
