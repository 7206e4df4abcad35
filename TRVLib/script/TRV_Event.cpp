// TRV_Event: registration and the root's answers.
#include "TRVLib/script/TRV_Event.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/Cp932.h"

// Supplies neutral answers, so a command overrides only the queries in which it differs.
IMPLEMENT_SERIAL(TRV_Event, TRV_SmallObject, 1)

void TRV_Event::Serialize(CArchive&) {}

int TRV_Event::Execute(CMapStringToString&, TRV_ResultSet&, TRV_Random*) { return 1; }
int TRV_Event::IsReserved() const { return 0; }
int TRV_Event::IsIf() const { return 0; }
int TRV_Event::TestCondition(CMapStringToString&, TRV_Random*) { return 1; }
int TRV_Event::IsElse() const { return 0; }
int TRV_Event::IsEnd() const { return 0; }
int TRV_Event::IsExit() const { return 0; }
void TRV_Event::GetText(CString& strText) const { strText.Empty(); }

// With one ASCII character followed by two-byte ones, 24 of those fit (49 bytes) and the next,
// which would straddle byte 50, is dropped.
CString TRV_Event::HeadText(const CString& strText) { return CString(afx::Cp932Left(strText.Str(), kHeadBytes)); }
