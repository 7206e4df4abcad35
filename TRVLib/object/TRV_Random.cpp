// TRV_Random: registration, drawing and seeding, and the global theRandom.
#include "TRVLib/object/TRV_Random.h"

#include <ctime>

#include "platform/afx/CArchive.h"
#include "platform/afx/CrtRand.h"

IMPLEMENT_SERIAL(TRV_Random, TRV_SmallObject, 1)

TRV_Random theRandom;

// The seed is the time in seconds truncated to 32 bits, as the run-time's own seeding takes it.
TRV_Random::TRV_Random() : m_nSeed(static_cast<int>(static_cast<unsigned int>(std::time(nullptr)))) {
  afx::CrtSrand(static_cast<unsigned int>(m_nSeed));
}

void TRV_Random::Serialize(CArchive& ar) {
  if (ar.IsStoring())
    ar << m_nSeed;
  else
    ar >> m_nSeed;
}

int TRV_Random::Next() { return afx::CrtRand(); }

void TRV_Random::SetSeed(int nSeed) {
  m_nSeed = nSeed;
  afx::CrtSrand(static_cast<unsigned int>(nSeed));
}
