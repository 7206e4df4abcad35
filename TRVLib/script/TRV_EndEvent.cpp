// TRV_EndEvent: registration and answers.
#include "TRVLib/script/TRV_EndEvent.h"

#include "platform/afx/CArchive.h"

// Marks where TRV_EventPoint closes a block level or stops skipping untaken branches.
IMPLEMENT_SERIAL(TRV_EndEvent, TRV_Event, 1)

int TRV_EndEvent::IsEnd() const { return 1; }
void TRV_EndEvent::GetText(CString& strText) const { strText = "end"; }
