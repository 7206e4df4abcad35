// TRV_Enemy: registration.
#include "TRVLib/rules/TRV_Enemy.h"

#include "platform/afx/CArchive.h"

// Registers the class, so archives can create enemies by name.
IMPLEMENT_SERIAL(TRV_Enemy, TRV_BattleCreature, 1)
