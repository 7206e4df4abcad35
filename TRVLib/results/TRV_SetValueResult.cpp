// TRV_SetValueResult: registration and the change it makes.
#include "TRVLib/results/TRV_SetValueResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_Reference.h"
#include "TRVLib/world/TRV_Space.h"

// Stores the number, formatted by FormatInt, among the variables of theSpace; an empty name stores
// nothing and still answers 1.
IMPLEMENT_SERIAL(TRV_SetValueResult, TRV_Result, 1)

int TRV_SetValueResult::Apply(TRV_ResultSet*) {
  if (!m_name.IsEmpty()) theSpace.m_variables.SetAt(m_name, FormatInt(m_nValue));
  return 1;
}
