// Save and load of a late-game state and of a 12 x 12 floor, with the bytes each file takes;
// and a save in the maze beside a durable raw write of the very bytes it put on disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "platform/afx/CrtRand.h"
#include "platform/afx/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// Runs the benchmarks in a private working folder holding "data".
class WorkFolder {
 public:
  // Remembers the old folder before moving, so the destructor can return to it. The relative
  // "data/..." paths used by the benchmarks resolve inside the new folder, so a WorkFolder must
  // exist before anything is saved or loaded.
  WorkFolder() : m_previous(fs::current_path()) {
    std::string pattern = (fs::temp_directory_path() / "gravelorn-bench-XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters in place, which is why the pattern
    // is a modifiable string.
    if (!::mkdtemp(pattern.data())) std::abort();
    m_folder = pattern;
    fs::current_path(m_folder);
    fs::create_directory("data");
  }
  ~WorkFolder() {
    fs::current_path(m_previous);
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_folder, ignored);
  }

 private:
  fs::path m_previous;
  fs::path m_folder;
};

// Forty hints, every fourth with a 5 x 5 small map, twenty pending finds of each kind,
// full refiner and collections, every weapon and bow.
void MakeLateGame(ZQV_Data& data) {
  data.m_gameId = 1234;
  data.m_currentFloor = TownFloor;
  data.m_deepestFloor = 60;
  // Gives floors 0, 2, 4 and so on up to 58, all above the deepest floor, 60.
  for (int i = 0; i < 30; ++i) data.m_returnFloors.Add(i * 2);
  for (int i = 0; i < 40; ++i) {
    auto* hint = new ZQV_Hint;
    hint->m_hintKind = i % 4 == 0 ? ZQV_HintPlace : i % 7;
    // Four hints share each floor: numbers 0 to 3 are on floor 0, and 36 to 39 on floor 9.
    hint->m_floor = i / 4;
    hint->m_number = i;
    if (i % 4 == 0) {
      auto* map = new TRV_RecordField;
      map->SetSize(5, 5, -1);
      map->FillEmptyLays();
      hint->SetSmallMap(map);
    }
    data.m_hints.Add(hint);
  }
  for (ZQV_ItemArray* jewels : {&data.m_pendingJewels, &data.m_refiningJewels, &data.m_ownedJewels}) {
    // The remainder keeps the jewel number below JewelCount however many are added. As 3 divides
    // 6, the grade arguments repeat after six pairs: item 7 gets (1, 1) and item 10 gets (1, 4).
    for (int i = 0; i < 20; ++i) jewels->Add(new ZQV_Item(ZQV_ItemJewel, i % JewelCount, MakeGrade(i % 3, i % 6)));
  }
  for (ZQV_ItemArray* antiques : {&data.m_pendingAntiques, &data.m_refiningAntiques, &data.m_ownedAntiques}) {
    for (int i = 0; i < 20; ++i) antiques->Add(new ZQV_Item(ZQV_ItemAntique, i % AntiqueCount, MakeGrade(3, i % 6)));
  }
  for (int i = 0; i < WeaponCount; ++i) data.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, i));
  for (int i = 0; i < BowCount; ++i) data.m_bows.Add(new ZQV_Item(ZQV_ItemBow, i));
}

struct Floor12 {
  // CreateFloor returns the floor and hands the map back through mapOut. Both go into unique_ptrs
  // here, so mapOut remains a mere alias of map and must not be deleted.
  Floor12() {
    afx::CrtSrand(3);
    ZQV_FloorCreator creator;
    creator.m_width = 12;
    creator.m_height = 12;
    creator.m_variety = 1;
    creator.m_enemyClass = 2;
    creator.m_enemyDensity = 4;
    floor.reset(creator.CreateFloor(nullptr, &mapOut));
    map.reset(mapOut);
  }
  TRV_RecordField* mapOut = nullptr;
  std::unique_ptr<TRV_FieldFloor> floor;
  std::unique_ptr<TRV_RecordField> map;
};

void BM_SaveLateGame(benchmark::State& state) {
  WorkFolder folder;
  ZQV_Data data;
  MakeLateGame(data);
  for (auto _ : state) {
    if (!data.SaveBase()) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size("data/base.dat"));
}

void BM_LoadLateGame(benchmark::State& state) {
  WorkFolder folder;
  {
    // The block destroys the state that was written before timing starts, leaving the loop only
    // the file to work from.
    ZQV_Data data;
    MakeLateGame(data);
    data.SaveBase();
  }
  for (auto _ : state) {
    // A new object for each pass means that no load meets the contents of an earlier one; its
    // construction and destruction count in the measured time.
    ZQV_Data data;
    if (!data.LoadBase()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(data.m_hints.GetSize());
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size("data/base.dat"));
}

void BM_SaveFloor12(benchmark::State& state) {
  WorkFolder folder;
  Floor12 f;
  ZQV_Data data;
  for (auto _ : state) {
    // The pointers are only lent, since f still owns the floor and map and the same pair is saved
    // in each pass.
    if (!data.SaveFloor(f.floor.get(), f.map.get(), 0)) state.SkipWithError("save failed");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size("data/0/1.dat"));
}

void BM_LoadFloor12(benchmark::State& state) {
  WorkFolder folder;
  Floor12 f;
  ZQV_Data data;
  data.SaveFloor(f.floor.get(), f.map.get(), 0);
  for (auto _ : state) {
    TRV_RecordField* map = nullptr;
    std::unique_ptr<TRV_FieldFloor> floor(data.LoadFloor(0, &map));
    // Takes over the map that LoadFloor handed out, so it is freed with the floor at the end of
    // each pass; that release is part of the measured time.
    std::unique_ptr<TRV_RecordField> ownMap(map);
    if (!floor) state.SkipWithError("load failed");
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size("data/0/1.dat"));
}

// The durable write that any safe save of one file needs at least: a temporary file beside
// the target, write, fsync, rename over the target, fsync of its folder.
bool WriteDurably(const std::string& target, const std::vector<char>& bytes) {
  const std::string temp = target + ".raw";
  const int fd = ::open(temp.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
  const int folder = ::open(fs::path(target).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  ok = ::fsync(folder) == 0 && ok;
  ::close(folder);
  return ok;
}

std::vector<char> Bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The late game on floor 0 (a 12 x 12 floor) saved with F8: the game file and the floor
// file, replaced together. Beside it, in every iteration and in turns first or second, the
// same bytes written file by file with WriteDurably into a folder of the same layout.
// save_us and raw_us are the means; x_raw, the ratio of their sums, is the save's cost
// over the least that a durable write of its bytes takes (at most 1.2 is the goal).
void BM_SaveInMazeVsRawWrite(benchmark::State& state) {
  WorkFolder folder;
  Floor12 f;
  ZQV_Data data;
  MakeLateGame(data);
  data.m_currentFloor = 0;
  data.m_floor = f.floor.get();
  data.m_mapMemory = f.map.get();
  if (!data.SaveBase()) {
    state.SkipWithError("save failed");
    return;
  }
  const std::vector<char> game = Bytes("data/base.dat"), floor = Bytes("data/0/1.dat");
  fs::create_directories("raw/0");
  const auto raw = [&] { return WriteDurably("raw/0/1.dat", floor) && WriteDurably("raw/base.dat", game); };
  const auto save = [&] { return data.SaveBase() == 1; };
  using Clock = std::chrono::steady_clock;
  double saveTotal = 0, rawTotal = 0;
  bool saveFirst = true;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    const bool firstOk = saveFirst ? save() : raw();
    const auto t1 = Clock::now();
    const bool secondOk = saveFirst ? raw() : save();
    const auto t2 = Clock::now();
    if (!firstOk || !secondOk) {
      state.SkipWithError("a write failed");
      break;
    }
    const double first = std::chrono::duration<double, std::micro>(t1 - t0).count();
    const double second = std::chrono::duration<double, std::micro>(t2 - t1).count();
    saveTotal += saveFirst ? first : second;
    rawTotal += saveFirst ? second : first;
    saveFirst = !saveFirst;
  }
  data.m_floor = nullptr;
  data.m_mapMemory = nullptr;
  const double n = static_cast<double>(state.iterations());
  state.counters["save_us"] = saveTotal / n;
  state.counters["raw_us"] = rawTotal / n;
  state.counters["x_raw"] = rawTotal > 0 ? saveTotal / rawTotal : 0;
  state.counters["bytes"] = static_cast<double>(game.size() + floor.size());
}

}  // namespace

BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloor12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloor12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInMazeVsRawWrite)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
