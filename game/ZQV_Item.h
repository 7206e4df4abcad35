// ZQV_Item: one treasure, weapon, bow, armour or supply, with its names, value and fame.
#pragma once

#include "game/ZQV_ItemTables.h"
#include "platform/afx/CObject.h"
#include "platform/afx/CString.h"

// The grade word of jewels and antiques: the form in bits 24 to 30, the void mark
// (a false find) in bit 31; the level is the word with only the form bits cleared.
enum ZQV_ItemForm {
  ZQV_FormRough = 0,
  ZQV_FormRing = 1,
  ZQV_FormNecklace = 2,
  ZQV_FormSmall = 3,
  ZQV_FormLarge = 4,
};
inline constexpr DWORD ZQV_GradeFormMask = 0x7F000000u;
inline constexpr DWORD ZQV_GradeVoidMark = 0x80000000u;

inline int GradeForm(int grade) { return static_cast<int>((static_cast<DWORD>(grade) & ZQV_GradeFormMask) >> 24); }
inline DWORD GradeLevel(int grade) { return static_cast<DWORD>(grade) & ~ZQV_GradeFormMask; }
inline int MakeGrade(int form, int level) {
  return static_cast<int>(((static_cast<DWORD>(form) << 24) & ZQV_GradeFormMask) | GradeLevel(level));
}

// Both wrap in unsigned 32-bit arithmetic; the callers read the result as an int.
DWORD CalcAppraisal(DWORD base, DWORD level, int form);
DWORD CalcFame(DWORD base, DWORD level, int form);

class ZQV_Item : public CObject {
  DECLARE_SERIAL(ZQV_Item)

 public:
  ZQV_Item() = default;
  ZQV_Item(int kind, int index, int grade = 0, int burialDepth = 0);

  CString GetName() const;
  CString GetBaseName() const;
  // With bCount, a jewel's or antique's value (fame) is multiplied by its count.
  int GetValue(BOOL bCount = FALSE) const;
  int GetFame(BOOL bCount = FALSE) const;
  int GetFlags() const;
  int GetDurability() const;
  // The sort order of treasure arrays; 0 means the same treasure (the count is raised).
  int Compare(const ZQV_Item& other) const;
  // One row of the treasure and sale lists; empty for anything but a jewel or antique.
  CString FormatListRow(BOOL bLongForm) const;

  int GetForm() const { return GradeForm(m_grade); }
  DWORD GetLevel() const { return GradeLevel(m_grade); }

  void Serialize(CArchive& ar) override;

  int m_burialDepth = 0;  // dig depth at which a buried find is reached
  int m_kind = ZQV_ItemNone;
  int m_index = 0;  // row of the kind's table; a SupplyKind for supplies
  int m_grade = 0;
  int m_flags = 0;  // weapons, bows, armour: bit 0 loaded, bit 1 protected, bit 2 repaired once
  int m_count = 0;  // jewels, antiques: how many; weapons, bows, armour: the wear
};

// The flags of ZQV_Item::m_flags.
enum ZQV_ItemFlags {
  ZQV_ItemLoaded = 1,
  ZQV_ItemProtected = 2,
  ZQV_ItemRepaired = 4,
};
