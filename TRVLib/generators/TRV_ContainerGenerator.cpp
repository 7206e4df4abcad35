// TRV_ContainerGenerator: the limits and contents layer of container generators.
#include "TRVLib/generators/TRV_ContainerGenerator.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CMapStringToString.h"
#include "TRVLib/generators/TRV_GeneratorNesting.h"
#include "TRVLib/object/TRV_SharedObjects.h"
#include "TRVLib/rules/TRV_Container.h"

// Builds a container in three steps: the item layer, the limits worked out by formula, then the
// contents made by other generators. The limits depend on the volume that the item layer has just
// rolled, and the contents are made last, inside a TRV_GenerationLevel that counts together with
// those of creature generators.
IMPLEMENT_SERIAL(TRV_ContainerGenerator, TRV_ItemGenerator, 1)

TRV_ContainerGenerator::TRV_ContainerGenerator() {
  m_sizeLimitFormula.SetFormula("-1");
  m_weightLimitFormula.SetFormula("-1");
  m_countLimitFormula.SetFormula("-1");
}

TRV_ContainerGenerator::~TRV_ContainerGenerator() { ReleaseContentGenerators(); }

void TRV_ContainerGenerator::ReleaseContentGenerators() {
  m_contentGenerators.RemoveAll();
}

void TRV_ContainerGenerator::AddContentGenerator(TRV_Generator* pGenerator) {
  if (pGenerator == nullptr) return;
  m_contentGenerators.Add(pGenerator);
}

void TRV_ContainerGenerator::Serialize(CArchive& ar) {
  TRV_ItemGenerator::Serialize(ar);
  m_sizeLimitFormula.Serialize(ar);
  m_weightLimitFormula.Serialize(ar);
  m_countLimitFormula.Serialize(ar);
  if (ar.IsStoring()) {
    m_contentGenerators.Store(ar);
    ar << static_cast<DWORD>(m_nGeneratorValue);
    return;
  }
  {
    // The block ends the mark as soon as the references are read. Marks are taken off last in,
    // first out, so they have to nest as scopes do.
    TRV_GeneratorReading reading(this);
    m_contentGenerators.Load(ar, RUNTIME_CLASS(TRV_Generator), TRV_ReadGeneratorShare);
  }
  DWORD value = 0;
  ar >> value;
  // The casts keep negative numbers: -1 is saved as 4294967295 and comes back as -1.
  m_nGeneratorValue = static_cast<int>(value);
}

CObject* TRV_ContainerGenerator::Generate(TRV_Random* pRandom, CObject* pObject) {
  auto* container = TakeOrMake<TRV_Container>(pObject);
  if (container == nullptr) return nullptr;
  FillItem(container, pRandom);
  CMapStringToString names(10);
  // This must follow FillItem, which sets LastRolledVolume to this container's roll, and come
  // before the contents, whose item generators overwrite it. A roll of 12 makes VOLUME read as
  // "12" in all three limit formulas.
  TRV_SetVolumeName(names, LastRolledVolume);
  container->m_nMaxCount = m_countLimitFormula.CalculateFor(container, &names, pRandom);
  container->m_nMaxSize = m_sizeLimitFormula.CalculateFor(container, &names, pRandom);
  container->m_nMaxWeight = m_weightLimitFormula.CalculateFor(container, &names, pRandom);
  container->m_nGeneratorValue = m_nGeneratorValue;
  TRV_GenerationLevel level;
  // The outermost level opens at depth 0, so sixteen levels nested in each other may make
  // contents; the seventeenth container is returned with its limits but nothing added.
  if (!level.Allowed()) return container;
  for (INT_PTR i = 0; i < m_contentGenerators.GetSize(); ++i) {
    auto* generator = static_cast<TRV_Generator*>(m_contentGenerators[i]);
    if (generator == nullptr) continue;
    CObject* content = generator->Generate(pRandom, nullptr);
    if (content != nullptr && container->AddContent(content) < 0) delete content;
  }
  return container;
}
