// The holding rules: which finds and purchases the player can carry, and the lantern's sight.
#include "game/ZQV_Data.h"

#include <algorithm>

namespace {

constexpr int kMaxPendingJewels = 20;
constexpr int kMaxPendingAntiqueWeight = 5;

// Inserts after every element that does not rank above the item, so equal treasures stay
// in the order they came.
void InsertSorted(ZQV_ItemArray& array, ZQV_Item* pItem) {
  if (pItem->m_count < 1) pItem->m_count = 1;
  INT_PTR at = 0;
  while (at < array.GetSize() && array.GetItem(at)->Compare(*pItem) <= 0) ++at;
  array.InsertAt(at, pItem);
}

int AddAntique(ZQV_Data& data, ZQV_Item* pItem) {
  int weight = 0;
  for (INT_PTR i = 0; i < data.m_pendingAntiques.GetSize(); ++i) {
    const ZQV_Item* pending = data.m_pendingAntiques.GetItem(i);
    if (pending->m_kind != ZQV_ItemAntique) continue;
    weight += pending->GetForm() == ZQV_FormLarge ? 2 : 1;
    if (weight >= kMaxPendingAntiqueWeight) {
      delete pItem;
      return 0;
    }
  }
  InsertSorted(data.m_pendingAntiques, pItem);
  return 1;
}

// A second weapon or bow of a kind already held renews the held one when it is worn
// (for weapons also when it was repaired once) and is refused otherwise.
int AddEquipment(ZQV_ItemArray& held, ZQV_Item* pItem, bool repairedCounts) {
  for (INT_PTR i = 0; i < held.GetSize(); ++i) {
    ZQV_Item* same = held.GetItem(i);
    if (same->m_index != pItem->m_index) continue;
    const bool repaired = repairedCounts && (same->m_flags & ZQV_ItemRepaired) != 0;
    delete pItem;
    if (same->m_count == 0 && !repaired) return 0;
    same->m_count = 0;
    if (repairedCounts) same->m_flags &= ~ZQV_ItemRepaired;
    return 1;
  }
  held.Add(pItem);
  return 1;
}

int AddArmour(ZQV_Data& data, ZQV_Item* pItem) {
  ZQV_Item& worn = data.m_armour;
  const int durability = worn.m_kind == ZQV_ItemArmour ? worn.GetDurability() : 0;
  const bool intact = durability > 0 && worn.m_count < durability;
  const int index = pItem->m_index;
  delete pItem;
  if (intact && (index < worn.m_index || (index == worn.m_index && worn.m_count == 0))) return 0;
  worn.m_kind = ZQV_ItemArmour;
  worn.m_index = index;
  worn.m_count = 0;
  return 1;
}

// A supply counter: "raise" adds step up to limit, "set" fills it to limit; either is
// refused once the counter stands at limit or above.
struct SupplyRule {
  int* counter;
  int limit;
  int step;  // 0: set to the limit
  int known;  // entry of m_itemKnown set even when refused, -1 none
};

SupplyRule RuleOf(ZQV_Data& d, int supply) {
  int* counts = d.m_supplyCounts;
  switch (supply) {
    case SupplyBomb: return {&d.m_bombs, 10, 1, KnownBomb};
    case SupplyAcid: return {&d.m_acid, 10, 1, -1};
    case SupplyFood: return {&d.m_food, 5, 1, KnownFood};
    case SupplyArrows: return {&d.m_arrows, 30, 10, KnownArrows};
    case SupplyPickaxe: return {&d.m_pickaxeUses, 20, 0, -1};
    case SupplyLanternFuel: return {&d.m_spareFuel, 5, 1, -1};
    case SupplyMachineFuel: return {&d.m_diggerFuel, 20, 0, -1};
    case SupplyHerb: return {&d.m_herbs, 5, 1, -1};
    case SupplyBirdLime: return {&d.m_birdLime, 5, 1, KnownBirdLime};
    case SupplyMole: return {&counts[SupplyCountMoles], 2, 1, KnownMole};
    case SupplyAirGuard: return {&counts[SupplyCountAirGuards], 10, 1, KnownAirGuard};
    case SupplyJelly: return {&counts[SupplyCountJellies], 10, 1, KnownJelly};
    case SupplyCurtain: return {&counts[SupplyCountCurtains], 10, 1, KnownCurtain};
    case SupplyGrenade: return {&counts[SupplyCountGrenades], 7, 1, KnownGrenade};
    case SupplyHeavyBomb: return {&counts[SupplyCountHeavyBombs], 2, 1, KnownHeavyBomb};
    case SupplyShatterBomb: return {&counts[SupplyCountShatterBombs], 1, 1, KnownShatterBomb};
    case SupplyDouble: return {&counts[SupplyCountDecoys], 2, 1, KnownDecoy};
    case SupplyRepairKit: return {&counts[SupplyCountRepairKits], 3, 1, KnownRepairKit};
    case SupplyDetector: return {&counts[SupplyCountDetectorCharge], 30, 0, KnownDetector};
    default: return {nullptr, 0, 0, -1};
  }
}

int AddSupply(ZQV_Data& data, ZQV_Item* pItem) {
  const SupplyRule rule = RuleOf(data, pItem->m_index);
  delete pItem;
  if (!rule.counter) return 1;
  if (rule.known >= 0) data.m_itemKnown[rule.known] = 1;
  int& count = *rule.counter;
  if (count >= rule.limit) return 0;
  count = rule.step == 0 ? rule.limit : std::min(count + rule.step, rule.limit);
  return 1;
}

}  // namespace

int ZQV_Data::AddItem(ZQV_Item* pItem) {
  ZQV_Data& data = *this;
  switch (pItem->m_kind) {
    case ZQV_ItemJewel:
      if (data.m_pendingJewels.GetSize() >= kMaxPendingJewels) {
        delete pItem;
        return 0;
      }
      InsertSorted(data.m_pendingJewels, pItem);
      return 1;
    case ZQV_ItemAntique: return AddAntique(data, pItem);
    case ZQV_ItemWeapon: return AddEquipment(data.m_weapons, pItem, true);
    case ZQV_ItemBow: return AddEquipment(data.m_bows, pItem, false);
    case ZQV_ItemSupply: return AddSupply(data, pItem);
    case ZQV_ItemArmour: return AddArmour(data, pItem);
    default:
      // A unique find counts as held, but nothing keeps it.
      delete pItem;
      return 1;
  }
}

void ZQV_Data::GetLanternLevel(int& nDepth, int& nSide) const {
  const ZQV_Data& data = *this;
  struct Step {
    int fuelFrom;
    int depth;
    int side;
  };
  static constexpr Step kSteps[] = {{540, 6, 3}, {450, 5, 2}, {300, 4, 2}, {180, 3, 1}, {90, 2, 1}, {1, 1, 1}};
  for (const Step& step : kSteps) {
    if (data.m_lanternFuel >= step.fuelFrom) {
      nDepth = step.depth;
      nSide = step.side;
      return;
    }
  }
  nDepth = 0;
  nSide = 1;
}
