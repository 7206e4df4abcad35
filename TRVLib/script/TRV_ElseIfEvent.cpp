// TRV_ElseIfEvent: registration, answers and display text.
#include "TRVLib/script/TRV_ElseIfEvent.h"

#include "platform/afx/CArchive.h"

// Answers both IsIf and IsElse, so TRV_EventPoint tests its condition yet treats it as continuing
// a block, not nesting one.
IMPLEMENT_SERIAL(TRV_ElseIfEvent, TRV_NameFormEvent, 1)

int TRV_ElseIfEvent::IsIf() const { return 1; }
int TRV_ElseIfEvent::IsElse() const { return 1; }

void TRV_ElseIfEvent::GetText(CString& strText) const { strText = "else if( " + HeadText(m_formula.GetFormula()) + " )"; }
