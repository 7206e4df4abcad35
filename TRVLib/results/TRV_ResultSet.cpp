// TRV_ResultSet: registration, ownership of the results and archive form.
#include "TRVLib/results/TRV_ResultSet.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/results/TRV_Result.h"

// Owns its results as raw pointers, so the destructor and loading both go through DeleteAll.
IMPLEMENT_SERIAL(TRV_ResultSet, CObArray, 1)

TRV_ResultSet::~TRV_ResultSet() { DeleteAll(); }

void TRV_ResultSet::DeleteAll() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  // The loop leaves dangling pointers in the array; emptying it keeps a later DeleteAll from
  // deleting them twice.
  RemoveAll();
}

void TRV_ResultSet::Serialize(CArchive& ar) {
  if (ar.IsLoading()) DeleteAll();
  SerializeOwned(ar, RUNTIME_CLASS(TRV_Result));
  if (ar.IsStoring())
    ar << m_text1 << m_text2;
  else
    ar >> m_text1 >> m_text2;
}
