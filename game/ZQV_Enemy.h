// ZQV_Enemy: one monster standing in a cell, with its fight state and archive form.
#pragma once

#include "TRVLib/maze/TRV_GridPos.h"
#include "platform/afx/CObject.h"

class TRV_FieldFloor;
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

  // Movement. These only choose a step; the enemy phase carries it out. Every cell of the
  // floor holds a TRV_DLay, and this monster stands in the cell under m_position.
  // Whether the monster may step one cell from (from.x, from.y) in from's heading.
  bool CanStep(const TRV_FieldFloor& floor, const TRV_GridPos& from) const;
  // Each result is that heading relative to position's heading when CanStep allows it, else 0.
  bool GetOpenDirections(const TRV_FieldFloor& floor, const TRV_GridPos& position, TRV_Heading& ahead,
                         TRV_Heading& back, TRV_Heading& left, TRV_Heading& right) const;
  // The first step of a path from current to the target's cell, or 0 (also when current is
  // already there). Uses the top bit of each lay's m_mark and leaves it clear.
  TRV_Heading FindPath(TRV_FieldFloor& floor, const TRV_GridPos& target, const TRV_GridPos& current) const;
  // The ambusher's step, choosing or dropping m_ambushGoal; true when decided, and then
  // result holds the heading (0: wait) with the x and y after it.
  bool StepToward(TRV_GridPos& result, TRV_FieldFloor& floor, const TRV_GridPos& player);
  // The next step: its heading with the x and y after it; heading 0 with m_position's x and y
  // is no step. A step onto the player's cell is the enemy phase's charge.
  TRV_GridPos TakeTurn(TRV_FieldFloor& floor, const TRV_GridPos& player);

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
