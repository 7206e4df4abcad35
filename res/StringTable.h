// The string table behind CString::LoadString, numbered apart from the bitmaps and dialogs.
#pragma once

#include <vector>

#include "platform/afx/CString.h"

// Numbers the shell shows by name; the rest are loaded by their number where shown.
enum StringTableId : UINT {
  IDS_MAINFRAME_TITLE = 128,
  IDS_GUIDANCE_WELCOME = 246,
  IDS_GUIDANCE_FIRST_STEPS = 247,
  IDS_GUIDANCE_SUPPRESS = 254,
};

// The text of number nID; false, with rText untouched, when the table has none.
bool LookupStringTableText(UINT nID, CString& rText);
// Every number the table holds, ascending.
std::vector<UINT> StringTableIds();
// Makes this table the one CString::LoadString reads.
void InstallStringTable();
