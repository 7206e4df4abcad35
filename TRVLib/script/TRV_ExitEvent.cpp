// TRV_ExitEvent: registration and answers.
#include "TRVLib/script/TRV_ExitEvent.h"

#include "platform/afx/CArchive.h"

// Ends a run purely by answering 1 from IsExit; it has no Execute or archive form of its own.
IMPLEMENT_SERIAL(TRV_ExitEvent, TRV_Event, 1)

int TRV_ExitEvent::IsExit() const { return 1; }
void TRV_ExitEvent::GetText(CString& strText) const { strText = "イベント終了"; }
