// ZQV_MonsterKind and MonsterKindTable: the 28 monster kinds and their strength predicates.
#pragma once

#include "platform/afx/AfxTypes.h"

// Movement and aggression bits of ZQV_MonsterKind::moveFlags.
enum ZQV_MonsterMove {
  ZQV_MoveWander = 0x1,
  ZQV_MoveAmbush = 0x2,
  ZQV_MoveHunt = 0x4,
  ZQV_MoveHuntWhenProvoked = 0x10,
  ZQV_MoveDroppingsGoal = 0x40,
  ZQV_MoveAvoidDroppings = 0x80,
  ZQV_MoveNeverPlaced = 0x100,
};

// Passage bits of ZQV_MonsterKind::passage.
enum ZQV_MonsterPassage {
  ZQV_PassDoors = 0x1,
  ZQV_PassWalls = 0x2,  // also attacks through the one edge next to its cell
  ZQV_PassDiesAfterCharge = 0x20,
  ZQV_PassIgnoresBirdLime = 0x40,
};

struct ZQV_MonsterKind {
  LPCSTR name;        // null only in the row that ends the table
  int imageBitmap;    // bitmap resource numbers of the picture and its mask
  int maskBitmap;
  int hitPoints;
  int period;         // turns of one action cycle
  int actions;        // actions within one cycle
  int meleeDamage;
  int evasion;        // percentage points off the player's accuracy
  int defence;        // taken off each ordinary hit
  int rangedDamage;
  int rangedHit;      // percent
  int reach;          // cells in a straight line; 1 adjacent only
  int meleeHit;       // percent
  LPCSTR rangedAttackName;  // null when it has no missile
  int territory;      // radius in cells of the square it watches
  int reserved;
  int killReward;
  int moveFlags;      // ZQV_MonsterMove
  int passage;        // ZQV_MonsterPassage

  bool IsWeak() const;
  bool IsMild() const;
  bool IsQuick() const;
  bool IsHardHitting() const;
  bool IsTough() const;
  bool IsStrong() const;
};

inline constexpr int MonsterKindCount = 28;

// The 28 kinds, then a row of zeros (null name) that ends every walk of the table.
extern const ZQV_MonsterKind MonsterKindTable[MonsterKindCount + 1];

// The row of that kind; a kind outside the table (it may come from a file) answers a
// row of zeros whose name is the empty text.
const ZQV_MonsterKind& GetMonsterKind(int kind);
