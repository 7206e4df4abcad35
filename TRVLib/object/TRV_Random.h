// TRV_Random: the framework's random generator over the shared C run-time sequence, and theRandom.
#pragma once

#include "platform/afx/CrtRand.h"
#include "TRVLib/object/TRV_SmallObject.h"

// Including this header binds plain rand() and srand() to the same generator.
// Every generator object draws from the one C run-time state of the GUI thread, so all
// of them and every plain rand() share one sequence; the seed field only records what
// was last given.  Constructing a generator seeds that state with the current time.
class TRV_Random : public TRV_SmallObject {
  DECLARE_SERIAL(TRV_Random)

 public:
  TRV_Random();
  ~TRV_Random() override = default;
  // The seed as a 32-bit value; loading stores it without seeding the generator.
  void Serialize(CArchive& ar) override;

  // One draw, 0 to 32767.
  virtual int Next();
  virtual void SetSeed(int nSeed);

  int GetSeed() const { return m_nSeed; }

 private:
  int m_nSeed;
};

// Seeded once with the time at start-up; never reseeded and never saved.
extern TRV_Random theRandom;
