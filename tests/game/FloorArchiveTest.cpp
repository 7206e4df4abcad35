// A fully populated floor and its map memory written to an archive and read back.
#include <gtest/gtest.h>

#include <memory>

#include "FloorChecks.h"

namespace {

using game_test::LayOf;

// Puts a generated floor and its map memory through one in-memory archive and compares what comes
// back with what went in. WriteFloor and ReadFloor are a pair: both take the floor first and the
// map second, so their order must change together. One test compares eight seeded floors cell by
// cell and then by the bytes of a second writing; the other feeds ReadFloor shortened byte runs
// and expects CArchiveException. Both tests seed the shared generator theRandom before creating a
// floor, which makes their runs repeatable.
std::vector<BYTE> WriteFloor(const TRV_FieldFloor* floor, const TRV_FieldFloor* map) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  ar.WriteObject(floor);
  ar.WriteObject(map);
  // Closing flushes what the archive still buffers, so the bytes have to be taken after it.
  ar.Close();
  return file.GetData();
}

void ReadFloor(const std::vector<BYTE>& bytes, std::unique_ptr<TRV_FieldFloor>& floor,
               std::unique_ptr<TRV_FieldFloor>& map) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  // The caller's pointer owns the floor before the map is read, so a throw from the second read
  // does not leak the first object.
  floor.reset(ar.ReadOwned<TRV_FieldFloor>());
  map.reset(ar.ReadOwned<TRV_FieldFloor>());
}

// Null stands for a missing edge, so two missing edges compare equal and a missing one differs
// from any real one.
const CRuntimeClass* ClassOf(const CObject* ob) { return ob ? ob->GetRuntimeClass() : nullptr; }

TEST(FloorArchiveTest, PopulatedFloorRoundTrips) {
  for (int seed = 0; seed < 8; ++seed) {
    theRandom.SetSeed(seed + 77);
    ZQV_FloorCreator c;
    c.m_width = 12;
    // Heights run through 10, 11 and 12, which gives 120, 132 or 144 cells and so 20, 22 or 24
    // finds for the count near the end.
    c.m_height = 10 + seed % 3;
    c.m_variety = 1;
    c.m_enemyClass = seed % 5;
    c.m_enemyDensity = 4;
    c.m_returnPoint = 1;
    c.m_floorNumber = seed;
    TRV_RecordField* rawMap = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &rawMap));
    std::unique_ptr<TRV_RecordField> map(rawMap);
    ASSERT_TRUE(floor);
    TRV_GridPos pos;
    pos.Set(c.m_startX, c.m_startY, HeadingNorth);
    // Recording the start fills part of the map memory, so the round trip has content to keep; the
    // last check of the loop looks for it.
    map->Record(*floor, pos);

    const std::vector<BYTE> bytes = WriteFloor(floor.get(), map.get());
    std::unique_ptr<TRV_FieldFloor> floorBack, mapBack;
    ReadFloor(bytes, floorBack, mapBack);
    ASSERT_TRUE(floorBack && mapBack);
    ASSERT_EQ(ClassOf(mapBack.get()), RUNTIME_CLASS(TRV_RecordField));
    EXPECT_EQ(WriteFloor(floorBack.get(), mapBack.get()), bytes) << "writing again gives the same bytes";

    // CheckCreatedFloor demands an empty map memory, which the recorded one no longer is, so an
    // empty map of the same size and number takes its place.
    TRV_RecordField fresh;
    fresh.SetSize(c.m_width, c.m_height, floorBack->m_floorNumber);
    fresh.FillEmptyLays();
    const auto faults = game_test::CheckCreatedFloor(c, *floorBack, fresh);
    ASSERT_TRUE(faults.empty()) << faults.front();
    ASSERT_EQ(floorBack->m_floorNumber, floor->m_floorNumber);
    int enemies = 0, hints = 0, items = 0;
    for (int i = 0; i < c.m_width * c.m_height; ++i) {
      const TRV_Block& a = floor->m_cells[i];
      const TRV_Block& b = floorBack->m_cells[i];
      ASSERT_EQ(ClassOf(a.m_north), ClassOf(b.m_north)) << "cell " << i;
      ASSERT_EQ(ClassOf(a.m_west), ClassOf(b.m_west)) << "cell " << i;
      const TRV_DLay* la = LayOf(*floor, i);
      const TRV_DLay* lb = LayOf(*floorBack, i);
      ASSERT_NE(lb, nullptr);
      EXPECT_EQ(la->m_kindWord, lb->m_kindWord);
      EXPECT_EQ(la->m_mark, lb->m_mark);
      EXPECT_EQ(la->m_number, lb->m_number);
      ASSERT_EQ(la->m_items.GetSize(), lb->m_items.GetSize());
      for (INT_PTR k = 0; k < la->m_items.GetSize(); ++k) {
        EXPECT_EQ(la->m_items.GetItem(k)->Compare(*lb->m_items.GetItem(k)), 0);
        EXPECT_EQ(la->m_items.GetItem(k)->m_burialDepth, lb->m_items.GetItem(k)->m_burialDepth);
        ++items;
      }
      ASSERT_EQ(la->m_hint != nullptr, lb->m_hint != nullptr);
      if (la->m_hint) {
        ++hints;
        EXPECT_EQ(la->m_hint->GetText(), lb->m_hint->GetText());
        ASSERT_EQ(la->m_hint->m_smallMap != nullptr, lb->m_hint->m_smallMap != nullptr);
        if (la->m_hint->m_smallMap) {
          const TRV_FieldFloor& ma = *la->m_hint->m_smallMap;
          const TRV_FieldFloor& mb = *lb->m_hint->m_smallMap;
          ASSERT_EQ(ma.m_width * ma.m_height, mb.m_width * mb.m_height);
          for (int k = 0; k < ma.m_width * ma.m_height; ++k) {
            EXPECT_EQ(ClassOf(ma.m_cells[k].m_north), ClassOf(mb.m_cells[k].m_north));
            EXPECT_EQ(ClassOf(ma.m_cells[k].m_west), ClassOf(mb.m_cells[k].m_west));
          }
        }
      }
      ASSERT_EQ(la->m_enemy != nullptr, lb->m_enemy != nullptr);
      if (la->m_enemy) {
        ++enemies;
        EXPECT_EQ(la->m_enemy->m_monsterKind, lb->m_enemy->m_monsterKind);
        EXPECT_EQ(la->m_enemy->m_position.m_x, lb->m_enemy->m_position.m_x);
        EXPECT_EQ(la->m_enemy->m_ambushGoal.m_x, -1);
      }
    }
    // Without these counts the comparisons above would also pass on a floor that holds no monsters
    // or hints.
    EXPECT_GT(enemies, 0);
    EXPECT_GT(hints, 0);
    EXPECT_EQ(items, c.m_width * c.m_height / 6);
    const TRV_DLay* seen = LayOf(*mapBack, c.m_startX + c.m_width * c.m_startY);
    EXPECT_EQ(seen->GetCellKind(), CellUpStairs) << "the map memory kept what it recorded";
  }
}

TEST(FloorArchiveTest, TruncatedFloorIsDamageAtEveryCut) {
  theRandom.SetSeed(5);
  ZQV_FloorCreator c;
  c.m_width = c.m_height = 6;
  c.m_enemyDensity = 2;
  TRV_RecordField* rawMap = nullptr;
  std::unique_ptr<TRV_FieldFloor> floor(c.CreateFloor(nullptr, &rawMap));
  std::unique_ptr<TRV_RecordField> map(rawMap);
  const std::vector<BYTE> bytes = WriteFloor(floor.get(), map.get());
  // Cuts fall at 0, 7, 14 and so on, below the full size, so the complete archive is not among
  // them.
  for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
    std::vector<BYTE> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
    std::unique_ptr<TRV_FieldFloor> a, b;
    EXPECT_THROW(ReadFloor(part, a, b), CArchiveException) << "cut at " << cut;
  }
}

}  // namespace
