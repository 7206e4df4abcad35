// TRV_StatusObGenerator: the capacity and status layer of generators, and copying statuses.
#include "TRVLib/generators/TRV_StatusObGenerator.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "TRVLib/rules/TRV_CapacitySet.h"
#include "TRVLib/rules/TRV_ParamObject.h"
#include "TRVLib/rules/TRV_Status.h"
#include "TRVLib/rules/TRV_StatusSet.h"

// Fills a parameter object from two owned lists, rolled capacities and conditional statuses.
// Generate takes or makes the object and passes it to FillParams, which runs the entries in list
// order. Loading empties both lists through DeleteEntries, the helper the destructor also uses,
// before it reads new ones. CloneStatus uses none of this and copies through an archive in memory.
IMPLEMENT_SERIAL(TRV_StatusObGenerator, TRV_Generator, 1)

CObject* CloneStatus(const TRV_Status* pStatus) {
  if (pStatus == nullptr) return nullptr;
  CMemFile file(1024);
  {
    // The inner scope ends the storing archive before the file is rewound, so no buffered bytes
    // are missing when the load begins.
    CArchive ar(&file, CArchive::store, 4096);
    ar.WriteObject(pStatus);
    ar.Close();
  }
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load, 4096);
  CObject* copy = ar.ReadObject(nullptr);
  ar.Close();
  return copy;
}

TRV_StatusObGenerator::~TRV_StatusObGenerator() { DeleteEntries(); }

void TRV_StatusObGenerator::DeleteEntries() {
  for (INT_PTR i = 0; i < m_capacitySets.GetSize(); ++i) delete m_capacitySets[i];
  for (INT_PTR i = 0; i < m_statusSets.GetSize(); ++i) delete m_statusSets[i];
  m_capacitySets.RemoveAll();
  m_statusSets.RemoveAll();
}

void TRV_StatusObGenerator::AddCapacitySet(CObject* pEntry) {
  if (pEntry != nullptr) m_capacitySets.Add(pEntry);
}

void TRV_StatusObGenerator::AddStatusSet(CObject* pEntry) {
  if (pEntry != nullptr) m_statusSets.Add(pEntry);
}

void TRV_StatusObGenerator::Serialize(CArchive& ar) {
  TRV_Generator::Serialize(ar);
  if (!ar.IsStoring()) DeleteEntries();
  m_capacitySets.SerializeOwned(ar, RUNTIME_CLASS(TRV_CapacitySet));
  m_statusSets.SerializeOwned(ar, RUNTIME_CLASS(TRV_StatusSet));
}

void TRV_StatusObGenerator::FillParams(TRV_ParamObject* pObject, TRV_Random* pRandom) const {
  pObject->SetName(GetName());
  for (INT_PTR i = 0; i < m_capacitySets.GetSize(); ++i) {
    if (m_capacitySets[i] != nullptr) static_cast<TRV_CapacitySet*>(m_capacitySets[i])->AddTo(pObject, pRandom);
  }
  // Statuses come after the capacities, so each condition is tested on an object that already has
  // the capacities added above.
  for (INT_PTR i = 0; i < m_statusSets.GetSize(); ++i) {
    if (m_statusSets[i] != nullptr) static_cast<TRV_StatusSet*>(m_statusSets[i])->AddTo(pObject);
  }
}

CObject* TRV_StatusObGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  auto* object = TakeOrMake<TRV_ParamObject>(pObject);
  if (object != nullptr) FillParams(object, pRandom);
  return object;
}
