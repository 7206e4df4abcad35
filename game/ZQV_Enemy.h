// ZQV_Enemy: one monster standing in a cell, with its fight state and archive form.
#pragma once

#include "TRVLib/TRV_GridPos.h"
#include "platform/afx/CObject.h"

class ZQV_Hint;

// The flags of ZQV_Enemy::m_flags.
enum ZQV_EnemyFlags {
  ZQV_EnemyProvoked = 1,
  ZQV_EnemyActed = 2,    // acted in this enemy phase
  ZQV_EnemyHeld = 4,     // held by bird-lime
};

// The cell's content object (TRV_DLay) owns the monster standing in it.
class ZQV_Enemy : public CObject {
  DECLARE_SERIAL(ZQV_Enemy)

 public:
  ZQV_Enemy();
  ~ZQV_Enemy() override;
  ZQV_Enemy(const ZQV_Enemy&) = delete;
  ZQV_Enemy& operator=(const ZQV_Enemy&) = delete;

  void Serialize(CArchive& ar) override;

  TRV_GridPos m_position;
  int m_monsterKind = 0;  // row of MonsterKindTable
  int m_damage = 0;       // damage taken so far
  int m_tick = 0;         // tick counter of the action rate
  int m_budget = 0;       // actions left in this phase
  int m_flags = 0;        // ZQV_EnemyFlags
  // Owned; no rule sets one, but a loaded file may carry it.
  ZQV_Hint* m_carriedHint = nullptr;
  // The cell an ambusher walks to; x = y = -1 is none.
  TRV_GridPos m_ambushGoal;
};
