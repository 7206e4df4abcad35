// Floors built from fixed seeds stay the same objects: the direct edge copy of the hint maps
// against the archive round trip, and whole floors against digests of their archive bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "TRVLib/object/CloneBySerialization.h"
#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "TRVLib/TrvArchiveBytes.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_Hint.h"

namespace {

// Builds floors from fixed seeds and compares them by their archive bytes in two ways. Build seeds
// the shared generator theRandom, runs a ZQV_FloorCreator and returns floor, map memory, digger
// kind and one further draw as a Built. The round-trip test builds each case and seed twice, the
// second time with CloneEdgesWhileAlive switching the creator to archive copies of edges, and
// compares both results. The digest test hashes a Built with Digest and looks for the value
// recorded in kDigests. Since Build seeds anew on each call, neither test depends on what was
// drawn before it.
struct FloorCase {
  const char* name;
  int width, height;
  int variety, enemyClass, enemyDensity, returnPoint, floorNumber;
};

// Every digger kind appears among the seeds of each case; 16 columns bring the complex digger.
const FloorCase kCases[] = {
    {"5x5 beginner", 5, 5, 0, 0, 0, 1, 0},     {"8x6 plain", 8, 6, 0, 1, 2, 0, 4},
    {"9x9 varied", 9, 9, 1, 2, 3, 1, 12},      {"12x12 late", 12, 12, 1, 4, 4, 1, 60},
    {"12x12 hunters", 12, 12, 1, 3, 2, 0, 30}, {"16x16 complex", 16, 16, 1, 2, 2, 1, 7},
};
// Only the round-trip test uses this: 6 cases times 12 seeds give 72 pairs of floors. The digest
// rows carry their own seeds, so changing it neither adds nor drops a digest.
constexpr int kSeedsPerCase = 12;

// A floor and its map memory as the creator builds them; seed and case fix every draw.
struct Built {
  // Floor and map memory are owned here, so a Built can be moved but not copied.
  std::unique_ptr<TRV_FieldFloor> floor;
  std::unique_ptr<TRV_RecordField> map;
  int digger = -1;
  int nextDraw = 0;  // the generator's next value afterwards: the number of draws made
};

Built Build(const FloorCase& c, int seed) {
  // Seeding comes before the creator is constructed, so whatever is drawn from here on belongs to
  // the fixed sequence.
  theRandom.SetSeed(static_cast<unsigned>(seed));
  ZQV_FloorCreator creator;
  creator.m_width = c.width;
  creator.m_height = c.height;
  creator.m_variety = c.variety;
  creator.m_enemyClass = c.enemyClass;
  creator.m_enemyDensity = c.enemyDensity;
  creator.m_returnPoint = c.returnPoint;
  creator.m_floorNumber = c.floorNumber;
  TRV_RecordField* map = nullptr;
  Built built;
  // The map memory comes back through the second argument; both raw pointers go straight into
  // their owners.
  built.floor.reset(creator.CreateFloor(nullptr, &map));
  built.map.reset(map);
  built.digger = creator.m_digger;
  // Must stay after CreateFloor: a draw taken earlier would shift those of the floor. The number
  // it uses up does not matter, as the next Build seeds again.
  built.nextDraw = theRandom.Next();
  return built;
}

// Takes the hash so far and returns it advanced, so calls can be chained: hashing two blocks in
// turn equals hashing them joined, and an empty block leaves the hash as it was. The product wraps
// modulo 2^64, which unsigned arithmetic defines.
std::uint64_t Fnv1a(std::uint64_t hash, const std::vector<BYTE>& bytes) {
  for (BYTE b : bytes) hash = (hash ^ b) * 1099511628211ull;
  return hash;
}

// The order floor, map memory, digger, next draw is part of every recorded digest; swapping two
// steps would change the rows without any change in the floors.
std::uint64_t Digest(const Built& b) {
  std::uint64_t hash = 14695981039346656037ull;
  hash = Fnv1a(hash, WrittenObjectBytes(b.floor.get()));
  hash = Fnv1a(hash, WrittenObjectBytes(b.map.get()));
  const int tail[2] = {b.digger, b.nextDraw};
  // Hashes the two ints as they lie in memory, 8 bytes with 4-byte ints, so the digests also rest
  // on the byte order and int size of the machine.
  const auto* p = reinterpret_cast<const BYTE*>(tail);
  return Fnv1a(hash, std::vector<BYTE>(p, p + sizeof tail));
}

TRV_Threshold* CloneEdge(const TRV_Threshold* edge) { return CloneBySerialization(edge); }

// Restores the direct edge copy even when an assertion leaves the test early.
struct CloneEdgesWhileAlive {
  // The edge copy is set on the class, not on one creator, so the guard's scope should enclose
  // just the Build that is to use it.
  CloneEdgesWhileAlive() { ZQV_FloorCreator::SetEdgeCopy(CloneEdge); }
  // Goes back to the default and not to the function set before, so an inner guard would end the
  // effect of an outer one.
  ~CloneEdgesWhileAlive() { ZQV_FloorCreator::SetEdgeCopy(nullptr); }
};

// Absent edges get a name of their own, so two missing edges compare equal and a missing one
// against a wall fails with readable text.
std::string ClassOf(const CObject* object) { return object ? object->GetRuntimeClass()->m_lpszClassName : "null"; }

// The small maps of every hint lying on the floor, in cell order.
std::vector<const TRV_FieldFloor*> HintMaps(const TRV_FieldFloor& floor) {
  std::vector<const TRV_FieldFloor*> maps;
  for (int i = 0; i < floor.m_width * floor.m_height; ++i) {
    // The cast gives null both for a cell without a lay and for a lay of another class, so one
    // test skips both. The collected pointers still belong to the floor, which must outlive the
    // list.
    const auto* lay = dynamic_cast<const TRV_DLay*>(floor.m_cells[i].m_lay);
    if (lay && lay->m_hint && lay->m_hint->m_smallMap) maps.push_back(lay->m_hint->m_smallMap);
  }
  return maps;
}

TEST(FloorCreationIdentity, HintMapEdgesMatchTheArchiveRoundTripObjectByObject) {
  int mapsCompared = 0;
  for (const FloorCase& c : kCases) {
    for (int seed = 1; seed <= kSeedsPerCase; ++seed) {
      const Built direct = Build(c, seed);
      // Declared outside the block so that it survives the guard, which ends before anything is
      // compared.
      Built cloned;
      {
        CloneEdgesWhileAlive clone;
        cloned = Build(c, seed);
      }
      const std::string where = std::string(c.name) + " seed " + std::to_string(seed);
      ASSERT_TRUE(direct.floor && cloned.floor) << where;
      // Copying an edge must not draw: one extra or missing draw would leave the generator at
      // another place.
      EXPECT_EQ(direct.nextDraw, cloned.nextDraw) << where;
      const auto directMaps = HintMaps(*direct.floor), clonedMaps = HintMaps(*cloned.floor);
      // Stops here on a mismatch, because the loop indexes both lists with the same m.
      ASSERT_EQ(directMaps.size(), clonedMaps.size()) << where;
      for (std::size_t m = 0; m < directMaps.size(); ++m) {
        const TRV_FieldFloor& a = *directMaps[m];
        const TRV_FieldFloor& b = *clonedMaps[m];
        ASSERT_EQ(a.GetSize(), b.GetSize()) << where;
        // One cell count, taken from a, serves both maps; the size check above makes that valid
        // for b.
        for (int i = 0; i < a.m_width * a.m_height; ++i) {
          const TRV_Block& x = a.m_cells[i];
          const TRV_Block& y = b.m_cells[i];
          // Only north and west are stored per cell; the south and east sides are edges of the
          // neighbours. The class names locate a difference by cell, which the comparison of whole
          // floors further down cannot.
          EXPECT_EQ(ClassOf(x.m_north), ClassOf(y.m_north)) << where << " map " << m << " cell " << i;
          EXPECT_EQ(ClassOf(x.m_west), ClassOf(y.m_west)) << where << " map " << m << " cell " << i;
          EXPECT_EQ(WrittenObjectBytes(x.m_lay), WrittenObjectBytes(y.m_lay)) << where << " map " << m;
        }
        ++mapsCompared;
      }
      EXPECT_EQ(WrittenObjectBytes(direct.floor.get()), WrittenObjectBytes(cloned.floor.get())) << where;
      EXPECT_EQ(WrittenObjectBytes(direct.map.get()), WrittenObjectBytes(cloned.map.get())) << where;
    }
  }
  // Without a single map the inner loops would not run and the test would pass on nothing. More
  // than 100 maps from 72 floors means over one per floor on average.
  EXPECT_GT(mapsCompared, 100);  // the comparison saw the place hints it is about
}

TEST(FloorCreationIdentity, DirectEdgeCopyGivesAnEdgeOfTheSameClass) {
  // Filled by a lambda because a braced list would have to copy its elements, and unique_ptr
  // cannot be copied.
  const std::vector<std::unique_ptr<TRV_Threshold>> edges = [] {
    std::vector<std::unique_ptr<TRV_Threshold>> v;
    v.emplace_back(new TRV_Threshold);
    v.emplace_back(new TRV_Wall);
    v.emplace_back(new TRV_Door);
    v.emplace_back(new TRV_WallDoor);
    v.emplace_back(new TRV_OneAwayWall);
    v.emplace_back(new TRV_OneAwayBothWall);
    v.emplace_back(new TRV_OneAwayDoor);
    v.emplace_back(new TRV_OneAwayRevWall);
    v.emplace_back(new TRV_OneAwayRevBothWall);
    v.emplace_back(new TRV_OneAwayRevDoor);
    return v;
  }();
  for (const auto& edge : edges) {
    std::unique_ptr<TRV_Threshold> direct(edge->Duplicate());
    std::unique_ptr<TRV_Threshold> cloned(CloneBySerialization(edge.get()));
    ASSERT_NE(direct, nullptr);
    // A copy must be a new object: handing back the edge itself would give it two owners.
    EXPECT_NE(direct.get(), edge.get());
    // Catches a derived edge that inherits Duplicate from its base and so comes back as the base
    // class.
    EXPECT_EQ(ClassOf(direct.get()), ClassOf(cloned.get()));
    EXPECT_EQ(WrittenObjectBytes(direct.get()), WrittenObjectBytes(cloned.get())) << ClassOf(edge.get());
  }
}

// Digests of the archive bytes of floor and map memory, the digger kind and the next draw,
// recorded from the floors this creator made before its speed work; any change of a draw,
// an edge, a lay, a monster, a find or a hint changes them.
struct DigestRow {
  // Position in kCases, so a new case belongs at the end of that table; inserting or reordering
  // would pair the digests with other floors.
  int caseIndex;
  int seed;
  std::uint64_t digest;
};

const DigestRow kDigests[] = {
    {0, 1, 0x2b5dad917c2cdf8full},
    {0, 2, 0x8958802fb1b994cdull},
    {0, 3, 0x0d159115871b3ff3ull},
    {0, 4, 0xe9cf67143a21c149ull},
    {0, 5, 0x764b7e196dacedc6ull},
    {0, 6, 0xa0ea69c6a0bf63bcull},
    {0, 7, 0x1fe1a35941d44c6bull},
    {0, 8, 0xd0dbb3a8ce92f3e0ull},
    {0, 9, 0x45ade820f2aaa6f0ull},
    {0, 10, 0x79b09c817a705b0aull},
    {0, 11, 0x21f94df36294dd06ull},
    {0, 12, 0xa9ffaa0dd57360bdull},
    {1, 1, 0xe9c2b578f146c2fdull},
    {1, 2, 0x4e845132808fa233ull},
    {1, 3, 0x076ce51dac481734ull},
    {1, 4, 0x6f45ce7db9c8a5dbull},
    {1, 5, 0xc018301ca223a63aull},
    {1, 6, 0x39cb0c9dc4f8dbd6ull},
    {1, 7, 0x6f7a0e218cdc232aull},
    {1, 8, 0x902c9719eeb1632cull},
    {1, 9, 0x0884129e2f81e242ull},
    {1, 10, 0xa257418b6782b29dull},
    {1, 11, 0x9a7dcf6f372eca04ull},
    {1, 12, 0x0325c69c3035e88aull},
    {2, 1, 0xb6b4467caeae61bcull},
    {2, 2, 0x6d3cb4e954daec4cull},
    {2, 3, 0x7162b5714ba3d7c2ull},
    {2, 4, 0xf6d805e61132e3d1ull},
    {2, 5, 0xb7082ae915d0d2a8ull},
    {2, 6, 0x1340e4fe188359ddull},
    {2, 7, 0xcf3260faf97dfc4cull},
    {2, 8, 0xc389ae107a6086d4ull},
    {2, 9, 0x2b3842d1993c969aull},
    {2, 10, 0x2e2e8942e8054b91ull},
    {2, 11, 0xc2f09375bf28a7b9ull},
    {2, 12, 0xe2cb47df639a9180ull},
    {3, 1, 0x08cd69a81fc4f6bdull},
    {3, 2, 0x7401ec036c97f72aull},
    {3, 3, 0xedf605c415628f22ull},
    {3, 4, 0x2d71481a40efb0ecull},
    {3, 5, 0x0bbb61dff33a709cull},
    {3, 6, 0x4e46a6545b83062full},
    {3, 7, 0xedf23b5f3d988958ull},
    {3, 8, 0x4bd68061ecd84981ull},
    {3, 9, 0x26c0f5005dac3abcull},
    {3, 10, 0xb53798dba8e91cc6ull},
    {3, 11, 0x05eea8a24f1422cfull},
    {3, 12, 0xf54bb4d5dfa9b84dull},
    {4, 1, 0x1602874255bab6bfull},
    {4, 2, 0xd6f90fd3babbb8c3ull},
    {4, 3, 0x347634d76445f9a8ull},
    {4, 4, 0x96740d69d566e012ull},
    {4, 5, 0x43833388852dfcb2ull},
    {4, 6, 0x76ad7227ec2a8677ull},
    {4, 7, 0x144a5101d1f5a100ull},
    {4, 8, 0xd2382b4d3d7d8162ull},
    {4, 9, 0x49470b238f90ac36ull},
    {4, 10, 0x7a8ecb939ca1d97aull},
    {4, 11, 0xa6611de22854b063ull},
    {4, 12, 0xcdffb2e3466ebc0bull},
    {5, 1, 0x3c63629d9af18198ull},
    {5, 2, 0x387ac12df0b4c7e9ull},
    {5, 3, 0xb40a23bc8218d464ull},
    {5, 4, 0x6f720f5dd3fb70d1ull},
    {5, 5, 0x60b263298758591cull},
    {5, 6, 0x89cc6a902419b6f7ull},
    {5, 7, 0x5d8d586d47798271ull},
    {5, 8, 0xb5e2aadef9ec0631ull},
    {5, 9, 0x3519eb407f76288full},
    {5, 10, 0x181389723fe87abbull},
    {5, 11, 0x419b7e185ed709f3ull},
    {5, 12, 0x10b1a4beff3f583bull},
};

TEST(FloorCreationIdentity, FloorsFromFixedSeedsKeepTheirDigests) {
  std::set<int> diggers;
  for (const DigestRow& row : kDigests) {
    const FloorCase& c = kCases[row.caseIndex];
    const Built built = Build(c, row.seed);
    ASSERT_TRUE(built.floor) << c.name;
    diggers.insert(built.digger);
    // Only an expectation, so a run goes on and lists every row that changed; the digger in the
    // message shows whether the changes keep to one kind.
    EXPECT_EQ(Digest(built), row.digest) << c.name << " seed " << row.seed << " digger " << built.digger;
  }
  // Equality of the sets demands each of the four kinds at least once and no other value, so the
  // table cannot quietly lose coverage of a digger.
  EXPECT_EQ(diggers, (std::set<int>{ZQV_DiggerSingleRoad, ZQV_DiggerDivRoom, ZQV_DiggerWarehouse, ZQV_DiggerComplex}));
}

}  // namespace
