// TRV_PCMakingScenario and TRV_PCMakingFactor: construction, ownership and archive forms.
#include "TRVLib/frame/TRV_PCMakingScenario.h"

#include "platform/afx/CArchive.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/script/TRV_EventPoint.h"

// Stores the factors of character making, with two kinds of ownership. A factor holds keeper
// shares of its listed objects and gives them back through TRV_ReleaseShared, while a scenario
// deletes its factors outright. Both let go of their old contents before loading new ones.
IMPLEMENT_SERIAL(TRV_PCMakingFactor, CObArray, 1)
IMPLEMENT_SERIAL(TRV_PCMakingScenario, CObArray, 1)

TRV_PCMakingFactor::TRV_PCMakingFactor() { m_firstFormula.SetFormula("1"); }

TRV_PCMakingFactor::~TRV_PCMakingFactor() { ReleaseObjects(); }

void TRV_PCMakingFactor::ReleaseObjects() {
  for (INT_PTR i = 0; i < GetSize(); ++i) TRV_ReleaseShared(GetAt(i));
  RemoveAll();
}

void TRV_PCMakingFactor::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CObArray::Serialize(ar);
    ar << m_name;
    ar.WriteObject(m_pEventPoint);
    ar << m_nValue;
  } else {
    ReleaseObjects();
    // The count is read by hand, not by CObArray::Serialize, so that each object comes through
    // TRV_ReadShared and matches the release in ReleaseObjects.
    const DWORD_PTR nCount = ar.ReadCount();
    ar.CheckCount(nCount, 2);  // every object tag takes at least a WORD
    for (DWORD_PTR i = 0; i < nCount; ++i) Add(TRV_ReadShared(ar, nullptr));
    ar >> m_name;
    m_pEventPoint.Load(ar);
    ar >> m_nValue;
  }
  m_firstFormula.Serialize(ar);
  m_secondFormula.Serialize(ar);
}

TRV_PCMakingScenario::~TRV_PCMakingScenario() { DeleteFactors(); }

void TRV_PCMakingScenario::DeleteFactors() {
  // Null slots, which loading may leave, are harmless to delete.
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  RemoveAll();
}

void TRV_PCMakingScenario::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CObArray::Serialize(ar);
    ar << m_name << m_nValue;
    return;
  }
  DeleteFactors();
  SerializeOwned(ar, RUNTIME_CLASS(TRV_PCMakingFactor));
  ar >> m_name >> m_nValue;
}
