// TRV_Character: the battle creature that player characters are, with a block of extra saved fields.
#pragma once

#include "platform/afx/CMapStringToOb.h"
#include "TRVLib/rules/TRV_BattleCreature.h"

// The framework gives the extra fields no meaning: it builds, saves and loads them.  The
// three maps keep their keys as given and own none of their objects, except those that an
// archive made while loading them (TRV_SharedObjects.h).
class TRV_Character : public TRV_BattleCreature {
  DECLARE_SERIAL(TRV_Character)

 public:
  static constexpr int kMapCount = 3;
  static constexpr int kFirstNumberCount = 3;
  static constexpr int kRealCount = 2;
  static constexpr int kSecondNumberCount = 6;

  TRV_Character() = default;
  // Empties the maps, deleting only what belongs to them through loading.
  ~TRV_Character() override;
  // The creature's form, the slots, the three maps, the two texts, the three numbers, the
  // two reals (8 bytes each), the six numbers.
  void Serialize(CArchive& ar) override;

  CString m_texts[2];
  int m_nFirstNumbers[kFirstNumberCount] = {0, 0, 0};
  double m_dReals[kRealCount] = {0.0, 0.0};
  int m_nSecondNumbers[kSecondNumberCount] = {0, 0, 0, 0, 0, 0};
  CMapStringToOb m_maps[kMapCount];

 private:
  void ReleaseMaps();
};
