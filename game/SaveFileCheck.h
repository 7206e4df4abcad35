// SaveFileCheck: what loading refuses as damaged beyond the archive's own checks.
#pragma once

class TRV_FieldFloor;
class TRV_Lay;
class TRV_RecordField;
class ZQV_Data;
class ZQV_Hint;
class ZQV_Item;

// Everything the rules and screens index tables by is checked, so that a loaded game
// holds only values the game itself could have written: item kinds and table rows,
// the weapon and bow in use, cell kinds, tint indices, hint kinds and monster kinds.
// Counters and coordinates are taken as read.
class SaveFileCheck {
 public:
  // The fields read from a game file (its hints with their small maps included; its
  // persons are not looked at).
  static bool IsValidGame(const ZQV_Data& data);
  // Every cell holds a valid TRV_DLay; the floor's unused object list is empty.
  static bool IsValidWalkingFloor(const TRV_FieldFloor& floor);
  // Same size as the floor, every cell's lay null or a valid TRV_DLay.
  static bool IsValidMapMemory(const TRV_RecordField& map, const TRV_FieldFloor& floor);

  // A kind the game makes (not -1, not 5) with its table row, where the kind has a table.
  static bool IsValidItem(const ZQV_Item& item);
  static bool IsValidHint(const ZQV_Hint& hint);
  // A lay that is a TRV_DLay must hold valid contents; other lays and null pass.
  static bool IsValidLay(const TRV_Lay* lay);
  // The unused object list is empty and every lay passes IsValidLay.
  static bool IsValidFloorContents(const TRV_FieldFloor& floor);
};
