// Guards of generators that refer to generators: reading a cycle of references, and making
// objects nested without end.
#pragma once

#include "platform/afx/CArchive.h"
#include "platform/afx/CObject.h"

// Marks a generator whose archive form is being read, for as long as it lives.  A
// reference field that resolves to a generator so marked closes a cycle (a generator that
// would make itself, or a chain of them), which loading refuses.  GUI thread only.
class TRV_GeneratorReading {
 public:
  explicit TRV_GeneratorReading(const CObject* pGenerator);
  ~TRV_GeneratorReading();
  TRV_GeneratorReading(const TRV_GeneratorReading&) = delete;
  TRV_GeneratorReading& operator=(const TRV_GeneratorReading&) = delete;

  // Whether the object's form is being read now.
  static bool IsBeingRead(const CObject* pObject);
};

// Reads a reference to a generator of class pClass (null and back-references allowed) and
// takes a keeper share of it (TRV_ReadShared).  A generator still being read is released
// again and raises CArchiveException (badIndex).
CObject* TRV_ReadGeneratorShare(CArchive& ar, const CRuntimeClass* pClass);

// One level of generation inside another: what a container generator makes for its
// contents, a creature generator for its equipment and inventory.  Past
// kMaxGenerationDepth levels no further nested objects are made, so generators that reach
// themselves end.  GUI thread only.
class TRV_GenerationLevel {
 public:
  static constexpr int kMaxGenerationDepth = 16;

  TRV_GenerationLevel();
  ~TRV_GenerationLevel();
  TRV_GenerationLevel(const TRV_GenerationLevel&) = delete;
  TRV_GenerationLevel& operator=(const TRV_GenerationLevel&) = delete;

  // False when this level lies deeper than kMaxGenerationDepth: make nothing nested here.
  bool Allowed() const { return m_bAllowed; }

 private:
  bool m_bAllowed;
};
