// The player's attacks (the charge, the bow and the blow), their wear, knock-back and killing.
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "frontend/rules/RuleHelpers.h"
#include "game/TRV_DLay.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_MonsterKind.h"

namespace {

// Carries out the player's attacks. Charge and ShootBow find a target cell and pass it with its
// distance to ResolveAttack, which uses the chosen weapon at distance 1 and the chosen bow beyond
// that. ResolveAttack rolls the hits, adds the damage, then calls KillEnemy or KnockBack and
// finally handles wear. Its result tells Charge whether the monster strikes back. Texts, with
// their sound tags, go to the message queue in the order things happen.
constexpr int kKnockBackUnlimited = 15;

// The entry choice of items, or null when the array does not reach it.
ZQV_Item* ChosenItem(const ZQV_ItemArray& items, int choice) {
  if (choice < 0 || choice >= items.GetSize()) return nullptr;
  return items.GetItem(choice);
}

// 0 means that the bow is not loaded beforehand and takes a single arrow per shot, if it needs
// arrows at all.
int ArrowsPerLoading(const ZQV_EquipDef& def) { return def.flags & ZQV_EquipArrowsMask; }

// Neither the block nor the type of its content is checked, so x and y must already be wrapped
// into the floor.
TRV_DLay* LayAt(const TRV_FieldFloor& floor, int x, int y) { return static_cast<TRV_DLay*>(floor.GetBlock(x, y)->m_lay); }

// One more wear on item, when it wears at all.
void Wear(ZQV_Item& item, const ZQV_EquipDef& def) {
  // Added as unsigned, so that a count at the largest int wraps instead of overflowing.
  if (def.durability > 0) item.m_count = static_cast<int>(static_cast<DWORD>(item.m_count) + 1);
}

bool WornOut(const ZQV_Item& item) {
  const int durability = item.GetDurability();
  // A durability of 0 or less means the item never wears out.
  return durability > 0 && item.m_count >= durability;
}

// Deletes the chosen entry of items when it is worn out and not the starting one.
void DropWornOut(ZQV_ItemArray& items, int& choice) {
  ZQV_Item* item = ChosenItem(items, choice);
  // Entry 0 always stays, so there is something to fall back on when the choice is reset to 0.
  if (!item || choice == 0 || !WornOut(*item)) return;
  delete item;
  items.RemoveAt(choice);
  choice = 0;
}

}  // namespace

// Returns 1 when the monster was killed or pushed back, and 0 when it still stands where it was or
// no attack was possible.
int CGameView::ResolveAttack(TRV_DLay* cell, int distance) {
  if (!cell || !cell->m_enemy || !m_floor || !m_floor->HasCells()) return 0;
  ZQV_Enemy* enemy = cell->m_enemy;
  const ZQV_MonsterKind& kind = GetMonsterKind(enemy->m_monsterKind);
  // Set before the equipment is checked, so even an attack that misses provokes the monster.
  enemy->m_flags |= ZQV_EnemyProvoked;

  const bool shot = distance > 1;
  ZQV_Item* item = shot ? ChosenItem(m_data.m_bows, m_data.m_bowChoice)
                        : ChosenItem(m_data.m_weapons, m_data.m_weaponChoice);
  const ZQV_EquipDef* def = item ? GetEquipDef(item->m_kind, item->m_index) : nullptr;
  if (!def) return 0;
  m_dirty = 1;

  int shots = 1;
  CString attackTag;
  CString hitTag;
  if (shot) {
    attackTag = "SE{se\\attack_range.ogg}";
    hitTag = "SE{se\\hit_range.ogg}";
    const int n = ArrowsPerLoading(*def);
    if (n > 0) {
      // The arrows of a loaded bow were paid for in ShootBow when it was loaded. Firing only
      // clears the flag, and the next volley needs a new loading.
      if (item->m_flags & ZQV_ItemLoaded) shots = n;
      item->m_flags &= ~ZQV_ItemLoaded;
    } else if (!(def->flags & ZQV_EquipNoArrows) && m_data.m_arrows > 0) {
      --m_data.m_arrows;
    }
  } else {
    hitTag = theRandom.Next() % 2 == 0 ? "SE{se\\hit1.ogg}" : "SE{se\\hit2.ogg}";
  }

  int hitChance = def->accuracy - kind.evasion;
  // Accuracy 60 against evasion 70 would give -10; the lower bound still leaves 5 chances in 100.
  if (hitChance < 5) hitChance = 5;
  if (hitChance > 95) hitChance = 90;

  m_messageQueue.Add(attackTag + item->GetName() + "で攻撃！");

  int hits = 0;
  int pierced = 0;
  LONGLONG damage = 0;
  for (int i = 0; i < shots; ++i) {
    if (theRandom.Next() % 100 >= hitChance) continue;
    ++hits;
    // One hit in ten ignores defence. With attack 30 and defence 20, three hits of which one
    // pierces do 30 + 10 + 10 = 50. A plain hit against defence equal to or above the attack
    // counts as a hit but adds nothing.
    if (theRandom.Next() % 100 < 10) {
      ++pierced;
      damage += def->attack;
    } else if (def->attack - kind.defence > 0) {
      damage += def->attack - kind.defence;
    }
  }

  int result = 0;
  if (hits == 0) {
    static const char* const kMisses[] = {"SE{se\\miss1.ogg}スカっ……", "SE{se\\miss2.ogg}スカっちまったい！",
                                          "SE{se\\miss3.ogg}ちっ、外したか！"};
    m_messageQueue.Add(PickOf(kMisses));
    // A bow wears even when every shot misses; a hand weapon wears only when it hits.
    if (shot) Wear(*item, *def);
  } else {
    CString text = hitTag;
    if (pierced > 0 && hits > 1) {
      text.AppendFormat("%d発ヒット！　うち%d発貫通！！", hits, pierced);
    } else if (pierced > 0) {
      text += "貫通！！！";
    } else if (hits > 1) {
      text.AppendFormat("%d発ヒット！！", hits);
    } else {
      text += "ヒット！！";
    }
    m_messageQueue.Add(text);

    // m_damage counts up towards the kind's hit points. The sum is made in 64 bits and then cut to
    // the int range.
    const LONGLONG taken = static_cast<LONGLONG>(enemy->m_damage) + damage;
    enemy->m_damage = taken > 0x7FFFFFFF ? 0x7FFFFFFF : taken < -0x7FFFFFFF ? -0x7FFFFFFF : static_cast<int>(taken);
    if (enemy->m_damage >= kind.hitPoints) {
      KillEnemy(cell);
      result = 1;
    } else {
      if (damage == 0) m_messageQueue.Add("しかし硬すぎて弾き返された……");
      result = KnockBack(cell, (def->flags & ZQV_EquipKnockBackMask) >> 4);
    }
    Wear(*item, *def);
  }

  if (!(def->flags & ZQV_EquipNeverWears) && WornOut(*item)) {
    m_messageQueue.Add(item->GetName() + "が壊れた！");
    // A repair kit saves the item once: the flag is used up and the wear count is set back to two
    // fifths of the durability, for example to 20 of 50.
    if (item->m_flags & ZQV_ItemProtected) {
      m_messageQueue.Add("しかし修理具材によってある程度修復された！");
      item->m_count = 2 * def->durability / 5;
      item->m_flags = (item->m_flags & ~ZQV_ItemProtected) | ZQV_ItemRepaired;
    } else {
      // May delete item, so item must not be used after this point.
      DropWornOut(m_data.m_bows, m_data.m_bowChoice);
      DropWornOut(m_data.m_weapons, m_data.m_weaponChoice);
    }
  }
  return result;
}

// Pushes the monster in a straight line away from the player, by at most cells cells, and returns
// 1 if it moved at all. A count of 15 or more means no limit, and a held monster does not move.
int CGameView::KnockBack(TRV_DLay* cell, int cells) {
  ZQV_Enemy* enemy = cell->m_enemy;
  if (cells == 0 || !enemy || (enemy->m_flags & ZQV_EnemyHeld)) return 0;
  const TRV_GridPos& player = m_data.m_position.m_gridPos;
  TRV_GridPos pos = enemy->m_position;
  m_floor->WrapPos(pos);
  TRV_Heading away = HeadingNone;
  // Smaller y is north. A monster in neither the player's row nor his column keeps HeadingNone and
  // is not pushed.
  if (pos.m_x == player.m_x && pos.m_y != player.m_y) {
    away = pos.m_y < player.m_y ? HeadingNorth : HeadingSouth;
  } else if (pos.m_y == player.m_y && pos.m_x != player.m_x) {
    away = pos.m_x > player.m_x ? HeadingEast : HeadingWest;
  } else if (pos.IsSameXY(player)) {
    away = player.m_heading;
  }
  if (!IsHeading(away)) return 0;

  // Without a limit the monster still stops before its own cell, so the walk ends.
  const LONGLONG limit = cells >= kKnockBackUnlimited ? static_cast<LONGLONG>(m_floor->GetWidth()) * m_floor->GetHeight()
                                                      : cells;
  int x = pos.m_x;
  int y = pos.m_y;
  int moved = 0;
  for (LONGLONG i = 0; i < limit; ++i) {
    // The edge is tested from the cell being left, before the step, so a wall stops the monster on
    // the near side.
    if (m_floor->GetThresholdKind(x, y, away) != 0) break;
    const int nx = m_floor->WrapX(x + HeadingDX(away));
    const int ny = m_floor->WrapY(y + HeadingDY(away));
    const TRV_DLay* next = LayAt(*m_floor, nx, ny);
    // A wrapped floor can bring the line round to the player: the monster stops before him.
    if (!next || next->m_enemy || (nx == player.m_x && ny == player.m_y)) break;
    x = nx;
    y = ny;
    ++moved;
  }
  if (moved == 0) return 0;
  enemy->m_position.Set(x, y, away);
  // The old cell lets go before the new one takes over, so the monster stands in just one cell.
  // Callers must not expect it in cell afterwards.
  cell->m_enemy = nullptr;
  LayAt(*m_floor, x, y)->SetEnemy(enemy);
  m_messageQueue.Add(CString(GetMonsterKind(enemy->m_monsterKind).name) + "を奧へふっ飛ばした！");
  return 1;
}

void CGameView::KillEnemy(TRV_DLay* cell) {
  if (!cell || !cell->m_enemy) return;
  ZQV_Enemy* enemy = cell->m_enemy;
  const ZQV_MonsterKind& kind = GetMonsterKind(enemy->m_monsterKind);
  // Bird lime that was holding the monster is used up with its death. The flag has to be read
  // before the monster is removed below.
  if (cell->GetCellKind() == CellBirdLime && (enemy->m_flags & ZQV_EnemyHeld)) cell->SetCellKind(CellPlain);
  const char* tag = theRandom.Next() % 2 == 0 ? "SE{se\\enemy_dead1.ogg}" : "SE{se\\enemy_dead2.ogg}";
  m_messageQueue.Add(CString(tag) + kind.name + "を排除した！！！");
  m_data.m_killReward = static_cast<int>(static_cast<DWORD>(m_data.m_killReward) + static_cast<DWORD>(kind.killReward));
  // The monster must not be used after this. SelectBgm follows, so it chooses the music for a
  // floor without this monster.
  cell->SetEnemy(nullptr);
  m_dirty = 1;
  SelectBgm();
}

// Returns 0 only when the monster withstood the attack and struck back; an empty cell ahead also
// gives 1. It does not advance the turn itself, unlike ShootBow.
int CGameView::Charge() {
  if (!m_floor || !m_floor->HasCells()) return 1;
  const TRV_GridPos& player = m_data.m_position.m_gridPos;
  TRV_Block* block = m_floor->GetBlockAhead(player.m_x, player.m_y, player.m_heading, 1);
  TRV_DLay* cell = block ? static_cast<TRV_DLay*>(block->m_lay) : nullptr;
  if (!cell || !cell->m_enemy) return 1;
  const ZQV_MonsterKind& kind = GetMonsterKind(cell->m_enemy->m_monsterKind);
  m_dirty = 1;
  m_messageQueue.Add(CString("SE{se\\charge.ogg}") + kind.name + "に突撃した！");
  // A killed or pushed-back monster cannot answer.
  if (ResolveAttack(cell, 1)) return 1;
  m_messageQueue.Add("敵の反撃だ！");
  MonsterAttack(MonsterAnswer, kind.meleeHit, kind.meleeDamage);
  if (m_data.IsDead()) Die();
  return 0;
}

void CGameView::UseBow() { ShootBow(0); }

// Looks along the player's heading for the first monster, no further than the bow's range and the
// lantern's depth. A nonzero ignoreEdges lets the search pass walls. Returns the result of
// ResolveAttack, or 0 when nothing was shot.
int CGameView::ShootBow(int ignoreEdges) {
  m_dirty = 1;
  ZQV_Item* bow = ChosenItem(m_data.m_bows, m_data.m_bowChoice);
  const ZQV_EquipDef* def = bow ? GetEquipDef(bow->m_kind, bow->m_index) : nullptr;
  if (!def || !m_floor || !m_floor->HasCells()) return 0;
  int depth = 0;
  int side = 0;
  m_data.GetLanternLevel(depth, side);
  const int range = def->range;
  const TRV_GridPos& player = m_data.m_position.m_gridPos;

  int i = 0;
  bool blocked = false;
  TRV_DLay* target = nullptr;
  int x = player.m_x;
  int y = player.m_y;
  // i counts the cells passed without finding a monster, so a target stands at distance i + 1.
  while (i < range && i < depth) {
    if (!ignoreEdges && m_floor->GetThresholdKind(x, y, player.m_heading) != 0) {
      blocked = true;
      break;
    }
    x = m_floor->WrapX(x + HeadingDX(player.m_heading));
    y = m_floor->WrapY(y + HeadingDY(player.m_heading));
    TRV_DLay* cell = LayAt(*m_floor, x, y);
    if (cell && cell->m_enemy) {
      target = cell;
      break;
    }
    ++i;
  }

  const int n = ArrowsPerLoading(*def);
  // A volley bow must be loaded first, and loading takes the whole command: with 3 arrows per
  // loading and 7 left, 4 remain, the turn passes and the shot needs another command. With a
  // monster directly ahead and no wall between, loading is skipped, since ResolveAttack then uses
  // the hand weapon.
  if (n > 0 && !(bow->m_flags & ZQV_ItemLoaded) &&
      (i > 0 || m_floor->GetThresholdKind(player.m_x, player.m_y, player.m_heading) != 0)) {
    if (m_data.m_arrows >= n) {
      bow->m_flags |= ZQV_ItemLoaded;
      m_data.m_arrows -= n;
      m_messageQueue.Add(bow->GetName() + "に矢をセットしました。");
      AdvanceTurn();
    } else {
      m_messageQueue.Add("矢が不足していて、" + bow->GetName() + "の準備が行えません。");
    }
    return 0;
  }
  if (!target) {
    // The first text means that the full range was searched; the second that a wall or the
    // lantern's depth ended the search sooner. Neither costs a turn.
    m_messageQueue.Add(!blocked && i == range ? "射程内に敵がいません。" : "視界内に敵がいません。");
    return 0;
  }
  // An adjacent target needs no arrow, because it is struck with the hand weapon.
  if (i + 1 >= 2 && n == 0 && !(def->flags & ZQV_EquipNoArrows) && m_data.m_arrows <= 0) {
    m_messageQueue.Add("射程内に敵がいますが、矢がありません。");
    return 0;
  }
  const int result = ResolveAttack(target, i + 1);
  // The turn passes whether the shot hit or missed.
  AdvanceTurn();
  return result;
}
