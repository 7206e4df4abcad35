// Golden floors of the floor creator from a fixed seed, one per digger kind: the carved
// floor with its stairs, finds, hints and monsters, written out as text.
//
// Every draw of the creator, the digger, the enemy placement and the population is fixed by
// their rules, so from a fixed seed the whole floor is fixed. A wrong weight, constant, bound
// or draw order changes it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/TRVLib/diggers/FloorText.h"
#include "TRVLib/object/TRV_Random.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Enemy.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_Hint.h"
#include "game/ZQV_Item.h"

namespace {

using maze_test::FloorText;

const TRV_DLay* DLay(const TRV_Block& c) { return dynamic_cast<const TRV_DLay*>(c.m_lay); }

// Cell kind (hexadecimal), tint, number of buried finds, 'm' when a monster stands there.
std::string CellText(const TRV_Block& c) {
  const TRV_DLay* lay = DLay(c);
  if (!lay) return "----";
  char cell[8];
  std::snprintf(cell, sizeof cell, "%X%d%d%c", lay->GetCellKind() & 0xF, lay->GetTint() % 10,
                static_cast<int>(lay->m_items.GetSize()) % 10, lay->m_enemy ? 'm' : ' ');
  return cell;
}

// The tint of a ground-colour map cell, or its absence.
std::string TintText(const TRV_Block& c) {
  const TRV_DLay* lay = DLay(c);
  if (!lay) return "    ";
  char cell[8];
  std::snprintf(cell, sizeof cell, "t%d%02X", lay->GetTint() % 10, lay->GetCellKind() & 0xFF);
  return cell;
}

std::string Format(const char* format, auto... values) {
  char line[256];
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

// Per row, each cell's mark and step number as the digger left them ("3.07").
std::string MarksText(const TRV_FieldFloor& f) {
  std::string s;
  for (int y = 0; y < f.m_height; ++y) {
    s += "marks";
    for (int x = 0; x < f.m_width; ++x) s += " " + maze_test::MarkAndNumber(*f.GetBlock(x, y));
    s += "\n";
  }
  return s;
}

// The floor's grid and marks, then per cell in row-major order its finds, its hint (with the
// hint's small map) and its monster.
std::string PopulatedFloorText(const TRV_FieldFloor& f) {
  std::string s = FloorText(f, CellText) + MarksText(f);
  for (int i = 0; i < f.m_width * f.m_height; ++i) {
    const TRV_DLay* lay = DLay(f.m_cells[i]);
    if (!lay) continue;
    const int x = i % f.m_width, y = i / f.m_width;
    for (int k = 0; k < lay->m_items.GetSize(); ++k) {
      const ZQV_Item* item = lay->m_items.GetItem(k);
      s += Format("find %d,%d kind %d index %d grade %08X depth %d flags %d count %d\n", x, y, item->m_kind,
                  item->m_index, static_cast<unsigned>(item->m_grade), item->m_burialDepth, item->m_flags,
                  item->m_count);
    }
    if (const ZQV_Hint* h = lay->m_hint) {
      s += Format("hint %d,%d kind %d of %d/%d grade %08X at %d,%d floor %d number %08X value %d\n", x, y,
                  h->m_hintKind, h->m_itemKind, h->m_itemIndex, static_cast<unsigned>(h->m_grade), h->m_x, h->m_y,
                  h->m_floor, static_cast<unsigned>(h->m_number), h->m_value);
      if (h->m_smallMap) {
        s += Format("map %dx%d floor %d\n", h->m_smallMap->m_width, h->m_smallMap->m_height,
                    h->m_smallMap->m_floorNumber);
        s += FloorText(*h->m_smallMap, TintText);
      }
    }
    if (const ZQV_Enemy* e = lay->m_enemy) {
      s += Format("monster %d,%d kind %d heading %d at %d,%d\n", x, y, e->m_monsterKind,
                  static_cast<int>(e->m_position.m_heading), e->m_position.m_x, e->m_position.m_y);
    }
  }
  return s;
}

struct Golden {
  const char* name;
  int seed;
  int width, height, variety, enemyClass, enemyDensity, floorNumber, returnPoint;
  int wantDigger;
  const char* want;
};

const Golden kGoldens[] = {
#include "FloorGoldens.inc"
};

TEST(FloorGolden, OneFloorPerDiggerKind) {
  for (const Golden& g : kGoldens) {
    theRandom.SetSeed(g.seed);
    ZQV_FloorCreator c;
    c.m_width = g.width, c.m_height = g.height, c.m_variety = g.variety;
    c.m_enemyClass = g.enemyClass, c.m_enemyDensity = g.enemyDensity;
    c.m_floorNumber = g.floorNumber, c.m_returnPoint = g.returnPoint;
    TRV_RecordField* memory = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &memory));
    std::unique_ptr<TRV_RecordField> map(memory);
    ASSERT_TRUE(floor) << g.name;
    const std::string head = Format("start %d,%d goal %d,%d\n", c.m_startX, c.m_startY, c.m_goalX, c.m_goalY);
    // The generator's next value tells how many draws the floor took.
    const std::string text = head + PopulatedFloorText(*floor) + Format("next draw %d\n", theRandom.Next());
    EXPECT_EQ(c.m_digger, g.wantDigger) << g.name;
    EXPECT_EQ(text, g.want) << g.name;
  }
}

}  // namespace
