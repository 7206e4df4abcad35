// TRV_SetRefResult: registration and the change it makes.
#include "TRVLib/results/TRV_SetRefResult.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/world/TRV_Space.h"

IMPLEMENT_SERIAL(TRV_SetRefResult, TRV_Result, 1)

int TRV_SetRefResult::Apply(TRV_ResultSet*) {
  if (!m_name.IsEmpty()) theSpace.m_references.SetAt(m_name, m_object);
  return 1;
}
