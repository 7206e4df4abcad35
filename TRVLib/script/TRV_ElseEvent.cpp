// TRV_ElseEvent: registration and answers.
#include "TRVLib/script/TRV_ElseEvent.h"

#include "platform/afx/CArchive.h"

// Marks a block's unconditional branch: IsIf stays 0, so TRV_EventPoint enters it untested.
IMPLEMENT_SERIAL(TRV_ElseEvent, TRV_Event, 1)

int TRV_ElseEvent::IsElse() const { return 1; }
void TRV_ElseEvent::GetText(CString& strText) const { strText = "else"; }
