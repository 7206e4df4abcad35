// ZQV_Item: names, values, fame, sort order, list rows and the archive form of one item.
#include "game/ZQV_Item.h"

#include "game/Cp932Pad.h"
#include "platform/afx/CArchive.h"

// Answers what an item is called, what it is worth and where it sorts, by looking up the
// definition for its kind and index and applying the level and form held in the grade. Treasures
// (jewels and antiques) go through the two price and fame formulas; equipment and supplies have
// fixed prices and no fame. Unknown kinds or indexes end in an empty or default answer.
IMPLEMENT_SERIAL(ZQV_Item, CObject, 1)

DWORD CalcAppraisal(DWORD base, DWORD level, int form) {
  // The level counts by its cube: base 100 at level 2 gives 100 * 9 = 900, then 1350 as a ring,
  // 3600 as a necklace and 9000 in the large form. Unsigned arithmetic wraps on overflow.
  DWORD value = base * (level * level * level + 1u);
  switch (form) {
    // The product is formed before the shift, so this is one and a half times, rounded down: 101
    // gives 151.
    case ZQV_FormRing: return value * 3u >> 1;
    case ZQV_FormNecklace: return value * 4u;
    case ZQV_FormLarge: return value * 10u;
    default: return value;
  }
}

DWORD CalcFame(DWORD base, DWORD level, int form) {
  // Fame grows in step with the level, not its cube: base 10 at level 2 gives 30, a ring 45, the
  // large form 150.
  DWORD fame = base * (level + 1u);
  switch (form) {
    case ZQV_FormRing: return fame * 3u >> 1;
    case ZQV_FormNecklace: return fame * 4u;
    case ZQV_FormLarge: return fame * 5u;
    default: return fame;
  }
}

ZQV_Item::ZQV_Item(int kind, int index, int grade, int burialDepth)
    : m_burialDepth(burialDepth), m_kind(kind), m_index(index), m_grade(grade) {}

// A jewel that is neither ring nor necklace shows its bare name here, while GetBaseName adds a
// suffix. An unknown jewel or antique index gives an empty string.
CString ZQV_Item::GetName() const {
  switch (m_kind) {
    case ZQV_ItemJewel: {
      int form = GetForm();
      if (form == ZQV_FormRing || form == ZQV_FormNecklace) return GetBaseName();
      const ZQV_TreasureDef* def = GetJewelDef(m_index);
      return def ? CString(def->name) : CString();
    }
    case ZQV_ItemAntique: {
      const ZQV_TreasureDef* def = GetAntiqueDef(m_index);
      if (!def) return CString();
      int form = GetForm();
      if (form == ZQV_FormSmall) return CString("小さい") + def->name;
      if (form == ZQV_FormLarge) return CString("大きい") + def->name;
      return CString(def->name);
    }
    case ZQV_ItemWeapon:
    case ZQV_ItemBow:
    case ZQV_ItemSupply:
    case ZQV_ItemArmour:
      return GetBaseName();
    default:
      return CString();
  }
}

// An antique yields just its category, not its own name. Whatever finds no definition leaves the
// switch and gets the word for none.
CString ZQV_Item::GetBaseName() const {
  switch (m_kind) {
    case ZQV_ItemJewel: {
      const ZQV_TreasureDef* def = GetJewelDef(m_index);
      if (!def) break;
      int form = GetForm();
      LPCSTR suffix = form == ZQV_FormRing ? "の指輪" : form == ZQV_FormNecklace ? "の首飾り" : "の原石";
      return CString(def->name) + suffix;
    }
    case ZQV_ItemAntique:
      return CString(AntiqueCategoryNames[m_index & 3]);
    case ZQV_ItemWeapon:
    case ZQV_ItemBow:
    case ZQV_ItemArmour:
      if (const ZQV_EquipDef* def = GetEquipDef(m_kind, m_index)) return CString(def->name);
      break;
    case ZQV_ItemSupply:
      if (m_index >= 0 && m_index < SupplyKindCount) return CString(SupplyNames[m_index]);
      break;
    default:
      break;
  }
  return CString("なし");
}

// The count multiplies treasures only; equipment and supplies return the price of one piece
// whatever bCount says.
int ZQV_Item::GetValue(BOOL bCount) const {
  if (const ZQV_TreasureDef* def = GetTreasureDef(m_kind, m_index)) {
    DWORD value = CalcAppraisal(static_cast<DWORD>(def->basePrice), GetLevel(), GetForm());
    if (bCount) value *= static_cast<DWORD>(m_count);
    return static_cast<int>(value);
  }
  if (const ZQV_EquipDef* def = GetEquipDef(m_kind, m_index)) return def->price;
  if (m_kind == ZQV_ItemSupply) return GetSupplyPrice(m_index);
  return 0;
}

int ZQV_Item::GetFame(BOOL bCount) const {
  const ZQV_TreasureDef* def = GetTreasureDef(m_kind, m_index);
  if (!def) return 0;
  DWORD fame = CalcFame(static_cast<DWORD>(def->fameBase), GetLevel(), GetForm());
  if (bCount) fame *= static_cast<DWORD>(m_count);
  return static_cast<int>(fame);
}

// Reads the flags of the definition, not the item's own m_flags.
int ZQV_Item::GetFlags() const {
  if (const ZQV_TreasureDef* def = GetTreasureDef(m_kind, m_index)) return def->flags;
  if (const ZQV_EquipDef* def = GetEquipDef(m_kind, m_index)) return def->flags;
  return 0;
}

int ZQV_Item::GetDurability() const {
  const ZQV_EquipDef* def = GetEquipDef(m_kind, m_index);
  return def ? def->durability : 0;
}

namespace {

int CompareUnsigned(DWORD a, DWORD b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

// Jewels come before antiques. Jewels then sort by level, form and index; antiques put small
// before large and otherwise go by index. When neither rule applies the index alone decides, so 0
// does not mean the items are identical.
int ZQV_Item::Compare(const ZQV_Item& other) const {
  if (m_kind == ZQV_ItemJewel && other.m_kind == ZQV_ItemAntique) return -1;
  if (m_kind == ZQV_ItemAntique && other.m_kind == ZQV_ItemJewel) return 1;
  if (m_kind == ZQV_ItemAntique) {
    int form = GetForm(), otherForm = other.GetForm();
    if (form == ZQV_FormSmall && otherForm == ZQV_FormLarge) return -1;
    if (form == ZQV_FormLarge && otherForm == ZQV_FormSmall) return 1;
  } else if (m_kind == ZQV_ItemJewel) {
    if (int c = CompareUnsigned(GetLevel(), other.GetLevel())) return c;
    if (int c = CompareUnsigned(GetForm(), other.GetForm())) return c;
  }
  return CompareUnsigned(static_cast<DWORD>(m_index), static_cast<DWORD>(other.m_index));
}

CString ZQV_Item::FormatListRow(BOOL bLongForm) const {
  const ZQV_TreasureDef* def = GetTreasureDef(m_kind, m_index);
  if (!def) return CString();
  CString value;
  // The price of one piece; the count stands in its own column.
  value.Format("$%d", static_cast<int>(CalcAppraisal(static_cast<DWORD>(def->basePrice), GetLevel(), GetForm())));
  CString count;
  count.Format("%d", m_count);
  CString tail = " " + PadLeftCp932(value, 11) + " × " + count;
  if (m_kind == ZQV_ItemAntique) return PadRightCp932(GetName(), bLongForm ? 37 : 34) + tail;

  // A level beyond the six words (a void find keeps its mark in the level) has no word.
  int level = GetLevel() < static_cast<DWORD>(LevelWordCount) ? static_cast<int>(GetLevel()) : -1;
  CString classWord;
  if (bLongForm) {
    classWord = GetLevelWordJapanese(level);
    // Added only to a real word, so a level without one leaves the column blank.
    if (!classWord.IsEmpty()) classWord += "級";
  } else {
    classWord = GetLevelWordEnglish(level);
  }
  return PadRightCp932(classWord, bLongForm ? 14 : 9) + " " + PadRightCp932(GetName(), 22) + tail;
}

// Both branches must list the fields in the same order, which is the saved format.
void ZQV_Item::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_burialDepth << m_kind << m_index << m_grade << m_count << m_flags;
  } else {
    ar >> m_burialDepth >> m_kind >> m_index >> m_grade >> m_count >> m_flags;
  }
}
