// TRV_Enemy: the kind of battle creature that enemies are.
#pragma once

#include "TRVLib/rules/TRV_BattleCreature.h"

// The battle creature's layout, behaviour and archive form under a class of its own.
class TRV_Enemy : public TRV_BattleCreature {
  DECLARE_SERIAL(TRV_Enemy)

 public:
  TRV_Enemy() = default;
  ~TRV_Enemy() override = default;
};
