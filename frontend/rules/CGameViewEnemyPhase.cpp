// The monsters' part of every turn, and their attacks on the player through the air guard and armour.
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "frontend/rules/RuleHelpers.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// The word for a monster attacking from direction (monster toward player) at a player facing
// heading; the empty word when it stands in front.
const char* SideWord(TRV_Heading direction, TRV_Heading heading) {
  // The monster strikes along direction, so it stands on the opposite side: with the player facing
  // north, an attack going east (his right) comes from his left, and one going north comes from
  // behind.
  if (direction == heading) return "後ろから";
  if (direction == HeadingRight(heading)) return "左から";
  if (direction == HeadingLeft(heading)) return "右から";
  return "";
}

// Actions earned at tick t by a monster of actions actions per period turns.
int ActionsAtTick(int tick, int period, int actions) {
  // A non-positive period earns nothing, which also keeps the modulo below from dividing by zero.
  if (period <= 0) return 0;
  // Taken as unsigned, the phase stays within 0 to period - 1 even after the tick has wrapped to a
  // negative int.
  const int phase = static_cast<int>(static_cast<DWORD>(tick) % static_cast<DWORD>(period));
  int earned = 0;
  // Spreads the actions over the period. With period 3 and actions 5 the passes see left = 5 and
  // then 2: phases 0 and 1 earn two, phase 2 earns one, five in total.
  for (LONGLONG left = actions; left > 0; left -= period) {
    if (phase < left) ++earned;
  }
  return earned;
}

struct AttackTexts {
  const char* hit[3];
  const char* miss[3];
  const char* guard[3];
};

// Rows are indexed by attack kind, so their order must follow the constants from MonsterBlow to
// MonsterAnswer. The null miss lines are not read, because MonsterAttack words a missed
// MonsterAnswer itself.
const AttackTexts kAttackTexts[] = {
    {{"ぐはっ！", "ぎゃーっ！", "いてててっ！！"},
     {"当たるわけがない！", "スカってやんの！", "外しやがった！　バカめ！"},
     {"ノーダメージ！", "弾き返した！", "痛くない……"}},
    {{"ぐえっ！", "うわぁ！", "ぐはっ！"},
     {"避けたぜ！", "当たってたまるか！", "危なかった！"},
     {"防ぎきった……", "跳ね返した！", "皮膚まで届かない！"}},
    {{"うぎゃぁ～っ！", "ぐはっ…！", "あいたっ！！"},
     {"当たるもんかい！", "どこ狙ってんだコラ！", "かわしちゃったよ"},
     {"ノーダメージ！", "弾き返した！", "痛くない……"}},
    {{"いてててっ！", "ぐぁぁっ！", "痛すぎる……"},
     {nullptr, nullptr, nullptr},
     {"ノーダメージ！", "弾き返した！", "痛くない……"}},
};

}  // namespace

// Rolls for a hit first; a miss ends the attack at once. Otherwise the air guard or the armour may
// reduce the damage, and what is left decides between the hit and the guard message.
void CGameView::MonsterAttack(int kind, int hitChance, int damage) {
  const AttackTexts& texts = kAttackTexts[kind >= MonsterBlow && kind <= MonsterAnswer ? kind : MonsterBlow];
  // The roll runs from 0 to 99: a hitChance of 30 hits on 0 to 29, 0 misses every time and 100
  // hits every time.
  if (theRandom.Next() % 100 >= hitChance) {
    if (kind == MonsterAnswer) {
      const char* text = PickOfTwo("うまくかわした！", "おっと、危ない！");
      const char* tag = PickOfTwo("SE{se\\miss2.ogg}", "SE{se\\miss3.ogg}");
      m_messageQueue.Add(CString(tag) + text);
    } else {
      const char* tag = kind == MonsterMissile ? PickOfTwo("SE{se\\miss1.ogg}", "SE{se\\miss2.ogg}")
                                               : PickOfTwo("SE{se\\miss1.ogg}", "SE{se\\miss3.ogg}");
      m_messageQueue.Add(CString(tag) + PickOf(texts.miss));
    }
    return;
  }

  int left = damage;
  // The air guard is tested before the armour, so an attack it stops causes no wear.
  if (m_data.m_airGuardTurns > 0 || left <= 0) {
    left = 0;
  } else {
    ZQV_Item& armour = m_data.m_armour;
    const bool equipKind =
        armour.m_kind == ZQV_ItemWeapon || armour.m_kind == ZQV_ItemBow || armour.m_kind == ZQV_ItemArmour;
    const ZQV_EquipDef* def = equipKind ? GetEquipDef(armour.m_kind, armour.m_index) : nullptr;
    // For armour, m_count is the wear so far, accuracy the percentage chance to block and attack
    // the points taken off. Damage 7 against attack 3 leaves 4; damage 2 leaves 0 and ends in the
    // guard message. A block costs one point of wear, and at full wear the armour stops blocking.
    if (def && def->durability > 0 && armour.m_count < def->durability && theRandom.Next() % 100 < def->accuracy) {
      left = left - def->attack > 0 ? left - def->attack : 0;
      ++armour.m_count;
      if (armour.m_count >= def->durability) m_messageQueue.Add(armour.GetName() + "が壊れた！");
    }
  }

  if (left > 0) {
    const char* tag = kind == MonsterMissile ? "SE{se\\enemy_hit_range.ogg}"
                                             : PickOfTwo("SE{se\\enemy_hit1.ogg}", "SE{se\\enemy_hit2.ogg}");
    m_messageQueue.Add(CString(tag) + PickOf(texts.hit));
    m_data.Damage(left);
  } else {
    static const char* const kGuardTags[] = {"SE{se\\guard1.ogg}", "SE{se\\guard2.ogg}", "SE{se\\guard3.ogg}"};
    const char* tag = PickOf(kGuardTags);
    m_messageQueue.Add(CString(tag) + PickOf(texts.guard));
  }
}

void CGameView::RunEnemyPhase() {
  if (!m_floor || !m_floor->HasCells()) return;
  const TRV_GridPos& player = m_data.m_position.m_gridPos;
  const int cellCount = m_floor->GetWidth() * m_floor->GetHeight();
  static const TRV_Heading kLooks[] = {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest};

  for (int index = 0; index < cellCount; ++index) {
    TRV_DLay* cell = static_cast<TRV_DLay*>(m_floor->GetBlockAt(index)->m_lay);
    if (!cell || !cell->m_enemy) continue;
    ZQV_Enemy* enemy = cell->m_enemy;
    // A monster that stepped into a cell with a higher index is met again later in this same scan;
    // the mark keeps it from acting twice.
    if (enemy->m_flags & ZQV_EnemyActed) continue;
    const ZQV_MonsterKind& kind = GetMonsterKind(enemy->m_monsterKind);
    const CString name = kind.name;

    // New actions are earned once the budget is used up. A monster stopped with one action left
    // starts its next turn with that one, and its tick stands still for that turn.
    if (enemy->m_budget <= 0) {
      enemy->m_tick = static_cast<int>(static_cast<DWORD>(enemy->m_tick) + 1);
      enemy->m_budget += ActionsAtTick(enemy->m_tick, kind.period, kind.actions);
    }

    bool gone = false;
    // A pass either spends one action or breaks out, so the loop ends.
    while (enemy->m_budget > 0) {
      // Attack search along the four straight lines; off-floor positions never match.
      int attack = -1;
      TRV_Heading from = HeadingNone;
      const bool hunts = (kind.moveFlags & (ZQV_MoveHunt | ZQV_MoveAmbush)) ||
                         ((kind.moveFlags & ZQV_MoveHuntWhenProvoked) && (enemy->m_flags & ZQV_EnemyProvoked));
      if (hunts) {
        const int ex = m_floor->WrapX(enemy->m_position.m_x);
        const int ey = m_floor->WrapY(enemy->m_position.m_y);
        for (TRV_Heading look : kLooks) {
          int x = ex;
          int y = ey;
          for (int step = 1; step <= kind.reach; ++step) {
            // Passing through walls helps with the neighbouring cell alone; from the second step
            // on, a threshold kind other than 0 blocks the line.
            const bool throughWall = step == 1 && (kind.passage & ZQV_PassWalls);
            if (!throughWall && m_floor->GetThresholdKind(x, y, look) != 0) break;
            x += HeadingDX(look);
            y += HeadingDY(look);
            if (!m_floor->IsInside(x, y)) break;
            if (x == player.m_x && y == player.m_y) {
              // Beside the player a blow is the one choice, further off a missile. If the monster
              // lacks the fitting attack, from is set but attack stays -1, and it goes on to move
              // instead.
              if (step == 1) {
                if (kind.meleeDamage > 0) attack = MonsterBlow;
              } else if (kind.rangedAttackName) {
                attack = MonsterMissile;
              }
              from = look;
              break;
            }
          }
          if (from != HeadingNone) break;
        }
      }

      int struck = -1;
      if (attack == MonsterBlow) {
        --enemy->m_budget;
        m_messageQueue.Add(SideWord(from, player.m_heading) + name + "が" + "殴ってきた！");
        MonsterAttack(MonsterBlow, kind.meleeHit, kind.meleeDamage);
        struck = MonsterBlow;
      } else if (attack == MonsterMissile) {
        --enemy->m_budget;
        m_messageQueue.Add("SE{se\\enemy_attack_range.ogg}" + name + "が" + SideWord(from, player.m_heading) +
                           kind.rangedAttackName + "を飛ばしてきた！");
        MonsterAttack(MonsterMissile, kind.rangedHit, kind.rangedDamage);
      } else {
        // A held monster can still attack, as the search comes before this test, but it takes no
        // steps.
        if (enemy->m_flags & ZQV_EnemyHeld) break;
        TRV_GridPos step = enemy->TakeTurn(*m_floor, player);
        if (!IsHeading(step.m_heading)) break;
        m_floor->WrapPos(step);
        // A step onto the player's cell becomes a charge; the monster is not entered in that cell.
        if (step.IsSameXY(player)) {
          --enemy->m_budget;
          m_messageQueue.Add("SE{se\\enemy_charge.ogg}" + (SideWord(step.m_heading, player.m_heading) + name) +
                             "が突撃してきた！");
          MonsterAttack(MonsterCharge, kind.meleeHit, kind.meleeDamage);
          if (kind.passage & ZQV_PassDiesAfterCharge) {
            m_messageQueue.Add(name + "はそのまま力尽きた！");
            KillEnemy(cell);
            gone = true;
            break;
          }
          struck = MonsterCharge;
        } else {
          TRV_DLay* next = static_cast<TRV_DLay*>(m_floor->GetBlockOf(step)->m_lay);
          if (!next || (next->m_enemy && next->m_enemy != enemy)) break;  // the cell is taken
          enemy->m_position = step;
          // The old cell is cleared before the new one is filled. If wrapping leads back to the
          // same cell, the reverse order would drop the monster from the floor.
          cell->m_enemy = nullptr;
          next->m_enemy = enemy;
          cell = next;
          if (cell->GetCellKind() == CellBirdLime && !(kind.passage & ZQV_PassIgnoresBirdLime)) {
            enemy->m_flags |= ZQV_EnemyHeld;
            m_messageQueue.Add(name + "がトリモチにかかった！");
          }
          --enemy->m_budget;
        }
      }

      // Blows and charges can be countered; a missile leaves struck at -1. A player without hit
      // points does not strike back.
      if (struck >= 0 && m_data.m_hitPoints > 0) {
        const ZQV_Item* weapon = m_data.m_weaponChoice >= 0 && m_data.m_weaponChoice < m_data.m_weapons.GetSize()
                                     ? m_data.m_weapons.GetItem(m_data.m_weaponChoice)
                                     : nullptr;
        const ZQV_EquipDef* def = weapon ? GetEquipDef(weapon->m_kind, weapon->m_index) : nullptr;
        if (def && (def->flags & ZQV_EquipCounter)) {
          if (m_data.m_reliefPressesLeft > 0) {
            m_messageQueue.Add("反撃したいが排便中なので出来ない！");
          } else {
            m_messageQueue.Add("反撃だー");
            // A monster thrown back lands in another cell; it is marked so as not to act again.
            enemy->m_flags |= ZQV_EnemyActed;
            if (ResolveAttack(cell, 1)) {
              gone = true;
              break;
            }
          }
        }
      }
    }
    if (!gone) enemy->m_flags |= ZQV_EnemyActed;
  }

  // The marks hold for one phase; left set, they would make the monsters sit out the next one.
  for (int index = 0; index < cellCount; ++index) {
    TRV_DLay* cell = static_cast<TRV_DLay*>(m_floor->GetBlockAt(index)->m_lay);
    if (cell && cell->m_enemy) cell->m_enemy->m_flags &= ~ZQV_EnemyActed;
  }
  if (m_data.m_hitPoints <= 0) Die();
  m_dirty = 1;
}
