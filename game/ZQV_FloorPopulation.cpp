// ZQV_FloorCreator::PopulateFloor: draws a floor's finds, buries them or boxes them, and lays their hints.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/object/TRV_Random.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/WeightedRandom.h"
#include "game/ZQV_FloorCreator.h"
#include "game/ZQV_Hint.h"
#include "game/ZQV_Item.h"

// Draw order, once per floor: the parity draw that allows antiques; then per jewel its
// kind, its form (only when more than one form is in play), its level (only when levels
// are in play) and its depth; per antique its kind and depth; per extra its outcome and
// depth; then the plain cells are shuffled, then the finds, then the plain cells again
// for the hints. Every shuffle is ShuffleIndices.

namespace {

// Turns a population request into difficulty figures and spends them on one floor in successive
// passes over its plain cells. MakeFigures sets the ranges, DrawFinds fills a vector of owned
// items from them, and PopulateFloor pairs the shuffled items with shuffled plain cells while
// MakeHints writes the clues. A boxed find takes its cell out of the plain set before the hints
// are laid, and return points get only what the hints leave. The draws follow a fixed order, so
// adding, dropping or moving one changes what later draws give.
struct FloorFigures {
  int G = 2;             // difficulty, 2 to 10
  int jewelKinds = 2;    // mJ
  int antiqueKinds = 4;  // mA
  int jewelPeak = 0;
  int antiquePeak = 0;
  // 0 means that no level is drawn and jewels get level 0; otherwise only this many leading
  // entries of levelWeights take part.
  int levels = 0;        // levels in play: 0, 2 or 3
  int forms = 1;         // jewel forms in play: 1 to 3
  int levelWeights[6] = {};
  int complexity = 0;  // C, in ten-thousandths
};

FloorFigures MakeFigures(const ZQV_PopulationRequest& r) {
  FloorFigures f;
  const int cells = r.width * r.height;
  // Scales floor size to ten-thousandths: 16 cells give 0, and 225 or more give (1125 - 80) * 2000
  // / 209 = 10000. Smaller floors give a negative share, which the max() below replaces with any
  // wall share from 0 up.
  const int sizeShare = (std::min(cells, 225) * 5 - 80) * 2000 / 209;
  f.complexity = (r.bendShare + r.wallShare) / 2;
  f.G = std::clamp(2 + BucketIndex(r.classRate, 9, 10000), 2, 10);
  const int spread = std::max(sizeShare, r.wallShare);
  f.jewelKinds = 2 + BucketIndex(spread, 17, 10000);
  f.antiqueKinds = std::min(4 + BucketIndex(spread, 11, 10000), AntiqueCount);
  f.jewelPeak = BucketIndex(r.enemyShare, f.jewelKinds / 2, 10000);
  f.antiquePeak = BucketIndex(r.enemyShare, f.antiqueKinds / 2, 10000);
  const int t = BucketIndex(r.bendShare, 20, 10000);
  const int base[6] = {1024, 512, 96, 24, 8, 2};
  // Adding the same t everywhere flattens the fall-off, so bends favour the higher levels: with t
  // = 10, weights 1024 and 96 become 1034 and 106.
  for (int i = 0; i < 6; ++i) f.levelWeights[i] = base[i] + t;
  // G 3 and 4 have two levels, 5 and up three. Rings join at G 4 and necklaces at G 6; the ranges
  // in JewelDepth count on these limits.
  f.levels = f.G == 2 ? 0 : f.G <= 4 ? 2 : 3;
  f.forms = f.G < 4 ? 1 : f.G <= 5 ? 2 : 3;
  return f;
}

// The rows of a treasure table in play, most common first, and their weights arranged
// around the peak.
struct KindWeights {
  std::vector<int> rows;
  std::vector<int> weights;
};

// Sorts row numbers, not the table, and keeps table order among equal rarities, so the same
// request gives the same rows. The clamp keeps at least one row and never reads past the table.
KindWeights MakeKindWeights(const ZQV_TreasureDef* table, int tableSize, int kinds, int peak, int complexity) {
  KindWeights k;
  std::vector<int> order(static_cast<std::size_t>(tableSize));
  for (int i = 0; i < tableSize; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [table](int a, int b) { return table[a].rarity > table[b].rarity; });
  kinds = std::clamp(kinds, 1, tableSize);
  k.rows.assign(order.begin(), order.begin() + kinds);
  // The fewer kinds in play, the steeper the weights. With 4 kinds of a 12-row table b is 2.3, and
  // the truncated powers are 12, 5, 2 and 1.
  const double b = (tableSize - kinds) * 0.1 + 1.5;
  double sum = 0;
  for (int e = kinds - 1; e >= 0; --e) {
    const int weight = static_cast<int>(std::trunc(std::pow(b, e)));
    k.weights.push_back(weight);
    sum += weight;
  }
  // Complexity evens out the odds by adding up to 5 % of the sum to each weight. In the example
  // the sum is 20, so full complexity (10000) adds 1 and gives 13, 6, 3 and 2.
  const int addend = static_cast<int>(std::trunc(sum * 0.05 * complexity / 10000));
  for (int& weight : k.weights) weight += addend;
  // Only the weights are rearranged; rows stay in rarity order. Index i must still pair rows[i]
  // with weights[i], because DrawFinds uses the drawn index on rows.
  ArrangeAroundPeak(k.weights.data(), kinds, peak);
  return k;
}

// Returns 0 for an empty range instead of dividing by zero. r must not be negative, since % keeps
// its sign and the depth would fall below its minimum.
int Mod(int r, int d) { return d > 0 ? r % d : 0; }

// Picks a depth from a minimum set by level and form up to G, capped at 5 to 8. The pattern is min
// + r % (cap - min + 1): a level 1 ring at G 6 gets 3 + r % 4, so 3 to 6. For the combinations
// DrawFinds can draw, the depth never exceeds G.
int JewelDepth(int level, int form, int G, int r) {
  const int g5 = std::min(G, 5), g6 = std::min(G, 6), g7 = std::min(G, 7), g8 = std::min(G, 8);
  switch (level) {
    case 0:
      return form == ZQV_FormRing ? 3 + Mod(r, g5 - 2) : form == ZQV_FormNecklace ? 5 : 1 + Mod(r, g5);
    case 1:
      return form == ZQV_FormRing ? 3 + Mod(r, g6 - 2) : form == ZQV_FormNecklace ? 5 + Mod(r, g6 - 4) : 2 + Mod(r, g6 - 1);
    default:
      return form == ZQV_FormRing ? 4 + Mod(r, g7 - 3) : form == ZQV_FormNecklace ? 5 + Mod(r, g8 - 4) : 4 + Mod(r, g8 - 3);
  }
}

struct ExtraFind {
  int weight;
  int kind;
  int index;
};

// The weights add up to 77, so food has weight 10 of 77. The row count 19 is repeated in DrawFinds
// for the weight array, its loop and the draw; all must change together.
const ExtraFind kExtras[19] = {
    {10, ZQV_ItemSupply, SupplyFood},      {6, ZQV_ItemSupply, SupplyArrows},  {6, ZQV_ItemSupply, SupplyPickaxe},
    {10, ZQV_ItemSupply, SupplyLanternFuel}, {10, ZQV_ItemSupply, SupplyBomb},  {2, ZQV_ItemSupply, SupplyMachineFuel},
    {2, ZQV_ItemSupply, SupplyHerb},       {2, ZQV_ItemWeapon, 1},             {2, ZQV_ItemBow, 1},
    {1, ZQV_ItemWeapon, 2},                {1, ZQV_ItemBow, 2},                {1, ZQV_ItemWeapon, 4},
    {1, ZQV_ItemBow, 4},                   {1, ZQV_ItemArmour, 0},             {10, ZQV_ItemSupply, SupplyJelly},
    {4, ZQV_ItemSupply, SupplyAirGuard},   {2, ZQV_ItemSupply, SupplyGrenade}, {4, ZQV_ItemSupply, SupplyCurtain},
    {2, ZQV_ItemSupply, SupplyRepairKit},
};

using Finds = std::vector<std::unique_ptr<ZQV_Item>>;

// One find per six cells, a third of them extras. A 15 x 15 floor has 37 finds: 12 extras, then
// either 7 antiques and 18 jewels, or 25 jewels.
void DrawFinds(const ZQV_PopulationRequest& r, const FloorFigures& f, Finds& finds) {
  const int all = r.width * r.height / 6;
  const int extras = all / 3;
  // Drawn even when G is too low for antiques, so the number of draws does not depend on G here.
  const bool even = theRandom.Next() % 2 == 0;
  const int antiques = even && f.G >= 6 ? all / 5 : 0;
  const int jewels = all - extras - antiques;

  static const int kFormWeights[3] = {4, 2, 1};
  const KindWeights jw = MakeKindWeights(JewelTable, JewelCount, f.jewelKinds, f.jewelPeak, f.complexity);
  for (int i = 0; i < jewels; ++i) {
    const int row = std::max(WeightedRandomIndex(jw.weights.data(), static_cast<int>(jw.weights.size())), 0);
    // The drawn index is itself the form value: rough 0, ring 1, necklace 2. With two forms only
    // the weights 4 and 2 count. max() turns a negative index into the first entry.
    const int form = f.forms > 1 ? std::max(WeightedRandomIndex(kFormWeights, f.forms), 0) : ZQV_FormRough;
    const int level = f.levels > 0 ? std::max(WeightedRandomIndex(f.levelWeights, f.levels), 0) : 0;
    // The random number is drawn even for a level 0 necklace, whose depth is fixed at 5.
    const int depth = JewelDepth(level, form, f.G, theRandom.Next());
    finds.push_back(std::make_unique<ZQV_Item>(ZQV_ItemJewel, jw.rows[row], MakeGrade(form, level), depth));
  }

  const KindWeights aw = MakeKindWeights(AntiqueTable, AntiqueCount, f.antiqueKinds, f.antiquePeak, f.complexity);
  for (int i = 0; i < antiques; ++i) {
    const int row = std::max(WeightedRandomIndex(aw.weights.data(), static_cast<int>(aw.weights.size())), 0);
    // Antiques exist only from G 6, so the divisor is at least 3: depths run from 4 to 6 at G 6
    // and from 4 to 8 at G 8 and above.
    const int depth = 4 + Mod(theRandom.Next(), std::min(f.G, 8) - 3);
    finds.push_back(std::make_unique<ZQV_Item>(ZQV_ItemAntique, aw.rows[row], MakeGrade(ZQV_FormSmall, 0), depth));
  }

  int extraWeights[19];
  for (int i = 0; i < 19; ++i) extraWeights[i] = kExtras[i].weight;
  for (int i = 0; i < extras; ++i) {
    const ExtraFind& e = kExtras[std::max(WeightedRandomIndex(extraWeights, 19), 0)];
    const int depth = 1 + Mod(theRandom.Next(), std::min(f.G, 5));
    finds.push_back(std::make_unique<ZQV_Item>(e.kind, e.index, 0, depth));
  }
}

// Cheap finds are boxed, dear ones buried. PopulateFloor's threshold grows with the floor: 0 at 25
// cells, 3000 at 225, at most 10000. At 3000 a jewel is boxed below 3000, a supply only below
// 1000. The 64-bit value keeps the tripling from overflowing.
bool BecomesBox(const ZQV_Item& find, int threshold) {
  const std::int64_t value = find.GetValue(FALSE);
  switch (find.m_kind) {
    case ZQV_ItemJewel:
    case ZQV_ItemAntique:
    case ZQV_ItemArmour:
      return value < threshold;
    default:
      return 3 * value < threshold;
  }
}

TRV_DLay* DLayAt(const TRV_FieldFloor& floor, int index) {
  return AsDLay(floor.m_cells[index].m_lay);
}

// A small map of size x size cells centred on (x, y) with copies of the floor's edges;
// the row and column just past the floor still give their edges (the far border).
TRV_RecordField* MakePlaceMap(const TRV_FieldFloor& floor, int floorNumber, int x, int y, int size,
                              ZQV_FloorCreator::EdgeCopy copyEdge) {
  auto* map = new TRV_RecordField;
  // The map is given the complement of the floor number, so floor 0 passes -1 and floor 3 passes
  // -4, which no floor index from 0 up can equal.
  map->SetSize(size, size, static_cast<int>(~static_cast<unsigned>(floorNumber)));
  const int w = floor.GetWidth(), h = floor.GetHeight();
  for (int j = 0; j < size; ++j) {
    for (int i = 0; i < size; ++i) {
      const int X = x - size / 2 + i, Y = y - size / 2 + j;
      if (X < 0 || Y < 0) continue;
      TRV_Block* cell = map->GetBlock(i, j);
      const TRV_Block* source = floor.GetBlock(X, Y);
      // A block holds only its north and west edges, so the south border is the north edge of row
      // h and the east border the west edge of column w. On a floor 10 wide, X = 10 therefore
      // copies the west edge alone.
      if (X < w && Y <= h) cell->m_north = copyEdge(source->m_north);
      if (Y < h && X <= w) cell->m_west = copyEdge(source->m_west);
    }
  }
  return map;
}

// A 5 x 5 map centred on (x, y) whose cells inside the floor hold the ground tint only.
TRV_RecordField* MakeGroundMap(const TRV_FieldFloor& floor, int floorNumber, int x, int y) {
  auto* map = new TRV_RecordField;
  map->SetSize(5, 5, static_cast<int>(~static_cast<unsigned>(floorNumber)));
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 5; ++i) {
      const int X = x - 2 + i, Y = y - 2 + j;
      // Cells beyond the floor keep no lay, which shows the border on the map.
      if (!floor.IsInside(X, Y)) continue;
      const auto* source = dynamic_cast<const TRV_DLay*>(floor.GetBlock(X, Y)->m_lay);
      if (!source) continue;
      auto* lay = new TRV_DLay;
      lay->m_mark = source->m_mark;
      lay->m_number = source->m_number;
      lay->m_digDepth = source->m_digDepth;
      lay->m_looseBonus = source->m_looseBonus;
      lay->m_droppingsStamp = source->m_droppingsStamp;
      lay->m_buriedStamp = source->m_buriedStamp;
      lay->m_buriedSpot = source->m_buriedSpot;
      lay->m_bombFuse = source->m_bombFuse;
      // The mask keeps the tint bits alone. Items and hint are not copied either, so the map does
      // not give away what lies on the cells.
      lay->m_kindWord = source->m_kindWord & CellTintMask;
      map->GetBlock(i, j)->m_lay = lay;
    }
  }
  return map;
}

// Counts sides with nothing on them; a door counts as closed. Two open sides give 2 for a corner
// and 5 for a straight road: north and east open is 2, north and south open is 5. The result
// indexes kRoadPhrases.
int RoadShape(const TRV_FieldFloor& floor, int x, int y) {
  const bool n = floor.GetThresholdKind(x, y, HeadingNorth) == ThresholdNothing;
  const bool e = floor.GetThresholdKind(x, y, HeadingEast) == ThresholdNothing;
  const bool s = floor.GetThresholdKind(x, y, HeadingSouth) == ThresholdNothing;
  const bool w = floor.GetThresholdKind(x, y, HeadingWest) == ThresholdNothing;
  const int open = n + e + s + w;
  if (open == 2 && n == s) return 5;
  return open;
}

int DoorCount(const TRV_FieldFloor& floor, int x, int y) {
  int doors = 0;
  for (TRV_Heading side : {HeadingNorth, HeadingEast, HeadingSouth, HeadingWest}) {
    if (floor.GetThresholdKind(x, y, side) == ThresholdDoor) ++doors;
  }
  return doors;
}

using Hints = std::vector<std::unique_ptr<ZQV_Hint>>;

// Hands the map to the hint, which owns it from then on. Finds other than jewels and antiques
// leave the grade at 0.
void AddHint(Hints& hints, int kind, const ZQV_Item& find, int x, int y, int floorNumber, int number, int value,
             TRV_FieldFloor* map = nullptr) {
  auto hint = std::make_unique<ZQV_Hint>();
  hint->m_hintKind = kind;
  hint->m_itemKind = find.m_kind;
  hint->m_itemIndex = find.m_index;
  if (find.m_kind == ZQV_ItemJewel || find.m_kind == ZQV_ItemAntique) hint->m_grade = find.m_grade;
  hint->m_x = x;
  hint->m_y = y;
  hint->m_floor = floorNumber;
  hint->m_number = number;
  hint->m_value = value;
  hint->SetSmallMap(map);
  hints.push_back(std::move(hint));
}

// Spreads the clue types by find number: 0, 3, 6 get the exact cell, 2, 5, 8 a place map, and 1,
// 4, 7 six partial clues meant to be combined. Three buried finds thus yield eight hints, and 37
// yield 97.
void MakeHints(const TRV_FieldFloor& floor, int floorNumber, int digger, const ZQV_Item& find, int x, int y, int j,
               ZQV_FloorCreator::EdgeCopy copyEdge, Hints& hints) {
  const int w = floor.GetWidth(), h = floor.GetHeight();
  switch (j % 3) {
    case 0:
      AddHint(hints, ZQV_HintPosition, find, x, y, floorNumber, j, 0);
      break;
    case 2: {
      const int size = digger == ZQV_DiggerComplex || w >= 14 ? 7 : 5;
      AddHint(hints, ZQV_HintPlace, find, x, y, floorNumber, j, 0, MakePlaceMap(floor, floorNumber, x, y, size, copyEdge));
      break;
    }
    default: {
      AddHint(hints, ZQV_HintCategory, find, x, y, floorNumber, j, 0);
      if (digger == ZQV_DiggerComplex) {
        AddHint(hints, ZQV_HintGround, find, x, y, floorNumber, j, 0, MakeGroundMap(floor, floorNumber, x, y));
      } else {
        const bool east = x >= w / 2, south = y >= h / 2;
        // Values run clockwise from the north-west, matching kQuadrantWords. The middle column of
        // an odd width counts as east: with w = 15, x = 7 is east.
        AddHint(hints, ZQV_HintQuadrant, find, x, y, floorNumber, j, south ? (east ? 2 : 3) : (east ? 1 : 0));
      }
      AddHint(hints, ZQV_HintParity, find, x, y, floorNumber, j, 0);
      AddHint(hints, ZQV_HintDepth, find, x, y, floorNumber, j, find.m_burialDepth);
      AddHint(hints, ZQV_HintDoors, find, x, y, floorNumber, j, DoorCount(floor, x, y));
      AddHint(hints, ZQV_HintRoads, find, x, y, floorNumber, j, RoadShape(floor, x, y));
      break;
    }
  }
}

TRV_Threshold* DuplicateEdge(const TRV_Threshold* edge) { return edge ? edge->Duplicate() : nullptr; }

}  // namespace

ZQV_FloorCreator::EdgeCopy ZQV_FloorCreator::s_edgeCopy = DuplicateEdge;

void ZQV_FloorCreator::SetEdgeCopy(EdgeCopy copy) { s_edgeCopy = copy ? copy : DuplicateEdge; }

// Expects the floor's cell kinds to be set already, since they decide which cells are plain. A
// floor without cells returns before any draw.
void ZQV_FloorCreator::PopulateFloor(TRV_FieldFloor* floor, int floorNumber, const ZQV_PopulationRequest& request) {
  if (!floor->HasCells()) return;
  const FloorFigures figures = MakeFigures(request);
  Finds finds;
  DrawFinds(request, figures, finds);

  const int w = floor->GetWidth(), cells = w * floor->GetHeight();
  std::vector<int> plain;
  for (int i = 0; i < cells; ++i) {
    const TRV_DLay* lay = DLayAt(*floor, i);
    // Only cells with a lay enter the list, so the later passes use DLayAt without a null check.
    if (lay && lay->GetCellKind() == CellPlain) plain.push_back(i);
  }
  std::vector<int> places = plain;
  ShuffleIndices(places);
  std::vector<int> order(finds.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  ShuffleIndices(order);

  // Finds beyond the plain cells are not buried; they die with the vector.
  const int threshold = std::min((request.width * request.height - 25) * 15, 10000);
  Hints hints;
  // Stops at the shorter of finds and cells. j numbers the finds from 0 without gaps, and their
  // hints share it.
  for (std::size_t j = 0; j < order.size() && j < places.size(); ++j) {
    std::unique_ptr<ZQV_Item>& find = finds[order[j]];
    const int x = places[j] % w, y = places[j] / w;
    TRV_DLay* lay = DLayAt(*floor, places[j]);
    const int number = static_cast<int>(j);
    if (BecomesBox(*find, threshold)) {
      lay->SetCellKind(CellTreasureBox);
      // The box depth is 0 because nothing has to be dug. A buried find leaves its cell plain, so
      // a hint may lie above it.
      find->m_burialDepth = 0;
      AddHint(hints, ZQV_HintBox, *find, x, y, floorNumber, number, 0);
    } else {
      MakeHints(*floor, floorNumber, request.digger, *find, x, y, number, s_edgeCopy, hints);
    }
    // Ownership passes to the cell here, after the hints have read the find.
    lay->m_items.Add(find.release());
  }

  // Hints beyond the free cells are not laid; they die with the vector.
  std::vector<int> spots = plain;
  ShuffleIndices(spots);
  std::size_t next = 0;
  // Shared by hints and return points: next only moves forward, so no cell is offered twice, and
  // boxes are skipped. Null means the plain cells are used up.
  auto nextPlain = [&]() -> TRV_DLay* {
    while (next < spots.size()) {
      TRV_DLay* lay = DLayAt(*floor, spots[next++]);
      if (lay->GetCellKind() == CellPlain) return lay;
    }
    return nullptr;
  };
  for (std::unique_ptr<ZQV_Hint>& hint : hints) {
    TRV_DLay* lay = nextPlain();
    if (!lay) break;
    lay->SetCellKind(CellHint);
    lay->SetHint(hint.release());
  }
  // A return point goes only on a cell that is still plain.
  for (int i = 0; i < request.returnPoints; ++i) {
    TRV_DLay* lay = nextPlain();
    if (!lay) break;
    lay->SetCellKind(CellReturnPoint);
  }
}
