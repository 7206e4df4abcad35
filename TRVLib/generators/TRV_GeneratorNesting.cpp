// The generators being read and the depth of nested generation.
#include "TRVLib/generators/TRV_GeneratorNesting.h"

#include <algorithm>
#include <vector>

#include "TRVLib/object/TRV_SharedObjects.h"

namespace {

// The generators whose archive form is being read, outermost first.
std::vector<const CObject*> g_reading;
// How many nested generation levels are open.
int g_depth = 0;

}  // namespace

TRV_GeneratorReading::TRV_GeneratorReading(const CObject* pGenerator) { g_reading.push_back(pGenerator); }

TRV_GeneratorReading::~TRV_GeneratorReading() { g_reading.pop_back(); }

bool TRV_GeneratorReading::IsBeingRead(const CObject* pObject) {
  return pObject != nullptr && std::find(g_reading.begin(), g_reading.end(), pObject) != g_reading.end();
}

CObject* TRV_ReadGeneratorShare(CArchive& ar, const CRuntimeClass* pClass) {
  TRV_SharedRef<CObject> generator;
  generator.Adopt(TRV_ReadShared(ar, pClass));
  // The share goes with the refusal.
  if (TRV_GeneratorReading::IsBeingRead(generator)) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  return generator.Detach();
}

TRV_GenerationLevel::TRV_GenerationLevel() : m_bAllowed(g_depth < kMaxGenerationDepth) { ++g_depth; }

TRV_GenerationLevel::~TRV_GenerationLevel() { --g_depth; }
