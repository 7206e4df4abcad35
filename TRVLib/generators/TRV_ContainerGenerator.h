// TRV_ContainerGenerator: a generator of containers with formula limits and generated contents.
#pragma once

#include "TRVLib/generators/TRV_GeneratorNesting.h"
#include "TRVLib/generators/TRV_ItemGenerator.h"
#include "TRVLib/formula/TRV_StatusObForm.h"
#include "TRVLib/object/TRV_SharedObjects.h"

class TRV_Container;

class TRV_ContainerGenerator : public TRV_ItemGenerator {
  DECLARE_SERIAL(TRV_ContainerGenerator)

 public:
  // Each limit formula "-1" (no limit), no content generators, the number 0.
  TRV_ContainerGenerator();
  // Deletes the entries; the content generators are shared and only released.
  ~TRV_ContainerGenerator() override;
  // The item generator's form, size-limit, weight-limit and count-limit formulas, content
  // generator array, the number (32-bit).  A content generator may be a back-reference to
  // one saved before, but not to a container generator still being read (a cycle), which
  // raises CArchiveException (badIndex).
  void Serialize(CArchive& ar) override;

  // Makes a TRV_Container; fills any container.  After the item layer, with "VOLUME" naming
  // LastRolledVolume and each formula's current object the container: the count, size and
  // weight limits in that order; the number; then what each content generator makes,
  // added with AddContent (CanAdd is not asked; what the container refuses is deleted).
  // Contents nested deeper than kMaxContentDepth generations (of contents, equipment and
  // inventories together) are not made, so a content list that reaches its own generator ends.
  CObject* Generate(TRV_Random* pRandom, CObject* pObject) override;

  // Appends a shared content generator (null ignored).
  void AddContentGenerator(TRV_Generator* pGenerator);
  const CObArray& GetContentGenerators() const { return m_contentGenerators; }

  static constexpr int kMaxContentDepth = TRV_GenerationLevel::kMaxGenerationDepth;

  TRV_StatusObForm m_sizeLimitFormula;
  TRV_StatusObForm m_weightLimitFormula;
  TRV_StatusObForm m_countLimitFormula;
  int m_nGeneratorValue = 0;  // copied into each container made

 protected:
  TRV_SharedArray m_contentGenerators;  // TRV_Generator

 private:
  void ReleaseContentGenerators();
};
