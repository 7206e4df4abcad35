// TRV_IfEvent: registration, answers and display text.
#include "TRVLib/script/TRV_IfEvent.h"

#include "platform/afx/CArchive.h"

// Answers 1 from IsIf so that the interpreter treats the command as the start of a block; the
// inherited TestCondition decides whether the branch opens.
IMPLEMENT_SERIAL(TRV_IfEvent, TRV_NameFormEvent, 1)

int TRV_IfEvent::IsIf() const { return 1; }

void TRV_IfEvent::GetText(CString& strText) const { strText = "if( " + HeadText(m_formula.GetFormula()) + " )"; }
