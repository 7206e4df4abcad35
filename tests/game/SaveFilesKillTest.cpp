// A process saving in a loop is killed at random moments, and at each step of the save
// journal: what is on disk always loads as one whole save, old or new.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "game/SaveTestSupport.h"
#include "game/SavedGameBackup.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Data.h"
#include "game/ZQV_SaveSet.h"
#include "platform/afx/AtomicFileJournal.h"
#include "platform/afx/CrtRand.h"

namespace {

constexpr int kGameId = 4321;
constexpr int kPadding = 40;  // jewels in cell 0, so that a save takes long enough to be cut

// A game on floor 0 whose save k carries turn k in the game file and bomb fuse k in cell 0
// of the floor file.
class SavingGame {
 public:
  SavingGame() {
    m_data.m_gameId = kGameId;
    m_data.m_currentFloor = 0;
    m_data.m_deepestFloor = 0;
    m_data.m_weapons.Add(new ZQV_Item(ZQV_ItemWeapon, 0));
    m_data.m_bows.Add(new ZQV_Item(ZQV_ItemBow, 0));
    ZQV_FloorCreator creator;
    creator.m_width = creator.m_height = 5;
    m_floor.reset(creator.CreateFloor(nullptr, &m_data.m_mapMemory));
    m_map.reset(m_data.m_mapMemory);
    m_data.m_floor = m_floor.get();
    static_cast<TRV_DLay*>(m_floor->m_cells[0].m_lay)->m_items.DeleteAll();
  }
  int Save(LONGLONG k) {
    m_data.m_turn = k;
    auto* cell = static_cast<TRV_DLay*>(m_floor->m_cells[0].m_lay);
    cell->m_bombFuse = static_cast<int>(k);
    for (int i = 0; i < kPadding; ++i) cell->m_items.Add(new ZQV_Item(ZQV_ItemJewel, i % JewelCount));
    const int saved = m_data.SaveBase();
    cell->m_items.DeleteAll();
    return saved;
  }

 private:
  ZQV_Data m_data;
  std::unique_ptr<TRV_FieldFloor> m_floor;
  std::unique_ptr<TRV_RecordField> m_map;
};

// What the folder loads as: the save number, after checking that both files are of it.
LONGLONG LoadedSave(const std::string& where) {
  ZQV_Data loaded;
  loaded.m_gameId = kGameId;
  EXPECT_EQ(loaded.LoadBase(), 1) << where;
  if (!loaded.m_floor) return -1;
  std::unique_ptr<TRV_FieldFloor> floor(loaded.m_floor);
  std::unique_ptr<TRV_RecordField> map(loaded.m_mapMemory);
  const auto* cell = static_cast<TRV_DLay*>(floor->m_cells[0].m_lay);
  EXPECT_EQ(cell->m_bombFuse, loaded.m_turn) << where << ": the floor file and the game file of one save";
  EXPECT_EQ(cell->m_items.GetSize(), kPadding) << where;
  return loaded.m_turn;
}

// Files that only an interrupted save leaves in the folder data.
bool SaveWasInterrupted() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator("data")) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
  }
  return false;
}

// A save that finished leaves its journal, as the durable copy of its files, until the
// next start has settled them.
bool FolderIsClean() { return !SaveWasInterrupted() && !std::filesystem::exists("data/saving.jnl"); }

class SaveKillTest : public SaveFolderTest {
 protected:
  // Every regular file under folder, by its path below it.
  static std::map<std::string, Bytes> FilesUnder(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      files[std::filesystem::relative(entry.path(), folder).string()] = ReadBytes(entry.path());
    }
    return files;
  }

  static void FlipByteOf(const std::string& path) {
    Bytes bytes = ReadBytes(path);
    ASSERT_FALSE(bytes.empty()) << path;
    bytes[bytes.size() / 2] ^= 0x5A;
    WriteBytes(path, bytes);
  }
};

TEST_F(SaveKillTest, AKilledSaveLeavesTheWholeOldOrTheWholeNewGame) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  constexpr int kRounds = 200;  // fork is slow under the sanitizers
#else
  constexpr int kRounds = 1000;
#endif
  afx::CrtSrand(7);
  MakeDataFolder();
  LONGLONG expected = 0;
  std::chrono::microseconds saveTime = std::chrono::seconds(1);
  {
    SavingGame game;
    for (int i = 0; i < 5; ++i) {  // the quickest of a few, the first making the folders
      const auto start = std::chrono::steady_clock::now();
      ASSERT_EQ(game.Save(expected), 1);
      saveTime = std::min(saveTime, std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - start));
    }
  }
  // Kills spread over about one and a half saves, most of them in the middle of one.
  const int spread = static_cast<int>(std::max<long long>(saveTime.count(), 200)) * 3 / 2;
  int interrupted = 0;
  for (int round = 1; round <= kRounds; ++round) {
    const LONGLONG first = static_cast<LONGLONG>(round) * 1000000;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SavingGame game;
      char byte = 1;
      if (::write(fds[1], &byte, 1) != 1) _exit(3);
      for (LONGLONG k = first;; ++k) {
        if (game.Save(k) != 1) _exit(2);
      }
    }
    ::close(fds[1]);
    char byte = 0;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1) << "round " << round;
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(rand() % spread));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the child only stops when killed";

    if (SaveWasInterrupted()) ++interrupted;
    const std::string where = "round " + std::to_string(round);
    const LONGLONG loaded = LoadedSave(where);
    ASSERT_TRUE(loaded == expected || loaded >= first) << where << ": save " << loaded << " after " << expected;
    expected = loaded;
    ASSERT_TRUE(FolderIsClean()) << where << ": loading clears what the kill left";
  }
  EXPECT_GT(interrupted, kRounds / 2) << "most kills came in the middle of a save";
  std::printf("%d of %d kills interrupted a save (one save takes about %lld us)\n", interrupted, kRounds,
              static_cast<long long>(saveTime.count()));
  EXPECT_TRUE(BoxTexts().empty());
}

// The moment of a kill: at a step of the journal (index as the step hook gives it), or
// never when the step is -1.
struct KillPoint {
  int step;
  int index;
};

KillPoint g_killAt{-1, 0};

void KillAtStep(AtomicFileJournal::Step step, int index) {
  if (static_cast<int>(step) == g_killAt.step && index == g_killAt.index) _exit(0);
}

// Runs body in a child process that dies at the kill point.
void RunKilledAt(KillPoint at, void (*body)()) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    g_killAt = at;
    AtomicFileJournal::SetStepHook(KillAtStep);
    body();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(SaveKillTest, AKillAtAnyStepOfTheJournalOrOfItsRollForwardLeavesOneWholeSave) {
  using J = AtomicFileJournal;
  struct Row {
    KillPoint save;
    KillPoint rollForward;
    LONGLONG loads;  // 1 the old save, 2 the new one
  } rows[] = {
      {{J::JournalWritten, 0}, {-1, 0}, 2},
      {{J::FileRenamed, 0}, {-1, 0}, 2},
      {{J::FileRenamed, 1}, {-1, 0}, 2},
      {{J::JournalRemoved, 0}, {-1, 0}, 2},
      {{J::JournalWritten, 0}, {J::FileRolledForward, 0}, 2},
      {{J::JournalWritten, 0}, {J::FileRolledForward, 1}, 2},
      {{J::FileRenamed, 0}, {J::FileRolledForward, 0}, 2},
      {{J::FileRenamed, 0}, {J::FileRolledForward, 1}, 2},
      {{-1, 0}, {-1, 0}, 2},
  };
  MakeDataFolder();
  for (const Row& row : rows) {
    const std::string where = "kill at step " + std::to_string(row.save.step) + "/" +
                              std::to_string(row.save.index) + ", then at roll-forward step " +
                              std::to_string(row.rollForward.step) + "/" + std::to_string(row.rollForward.index);
    ASSERT_EQ(SavingGame().Save(1), 1) << where;
    RunKilledAt(row.save, [] { SavingGame().Save(2); });
    RunKilledAt(row.rollForward, [] {
      ZQV_Data data;
      data.m_gameId = kGameId;
      data.LoadBase();
      delete data.m_floor;
      delete data.m_mapMemory;
    });
    EXPECT_EQ(LoadedSave(where), row.loads) << where;
    EXPECT_TRUE(FolderIsClean()) << where;
  }
  EXPECT_TRUE(BoxTexts().empty());
}

// The temporary files a killed save left, by path.
std::vector<std::string> Temporaries() {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("data")) {
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(entry.path().string());
  }
  return found;
}

// A save stopped after 0, 1 or 2 of its files were put in place, then its journal or a
// temporary file damaged: the next start loads the new save whole, or, when the journal
// cannot be trusted, refuses the folder as damaged and every file in it is kept.
TEST_F(SaveKillTest, DamageOnTopOfAKilledSaveNeverLoadsAMix) {
  using J = AtomicFileJournal;
  enum Damage { None, Journal, Temporary, TemporaryName };
  const KillPoint kills[] = {{J::JournalWritten, 0}, {J::FileRenamed, 0}, {J::FileRenamed, 1}};
  const char* names[] = {"nothing", "the journal", "a temporary file", "a temporary file's name"};
  MakeDataFolder();
  for (int k = 0; k < 3; ++k) {
    for (Damage damage : {None, Journal, Temporary, TemporaryName}) {
      const std::string where = std::to_string(k) + " files in place, damaged: " + names[damage];
      std::filesystem::remove_all("data");
      MakeDataFolder();
      ASSERT_EQ(SavingGame().Save(1), 1) << where;
      {
        ZQV_Data settle;  // a start between the saves settles the first one's journal
        settle.m_gameId = kGameId;
        ASSERT_EQ(settle.LoadBase(), 1) << where;
        delete settle.m_floor;
        delete settle.m_mapMemory;
      }
      RunKilledAt(kills[k], [] { SavingGame().Save(2); });
      const std::vector<std::string> temporaries = Temporaries();
      EXPECT_EQ(temporaries.size(), static_cast<size_t>(2 - k)) << where;
      if (damage == Journal) FlipByteOf("data/saving.jnl");
      if (damage == Temporary && !temporaries.empty()) FlipByteOf(temporaries.front());
      if (damage == TemporaryName && !temporaries.empty()) {
        std::filesystem::rename(temporaries.front(), temporaries.front() + "x");
      }
      const std::map<std::string, Bytes> before = FilesUnder("data");
      m_boxes.Clear();

      if (damage != Journal) {
        EXPECT_EQ(LoadedSave(where), 2) << where << ": the new save, whole";
        EXPECT_TRUE(BoxTexts().empty()) << where;
        continue;
      }
      ZQV_Data loaded;
      loaded.m_gameId = kGameId;
      ZQV_LoadFailure failure = LoadNoGame;
      EXPECT_EQ(loaded.LoadBase(&failure), 0) << where;
      EXPECT_EQ(failure, LoadDamagedGame) << where;
      EXPECT_EQ(BoxTexts(), std::vector<std::string>{"データが壊れています"}) << where;
      EXPECT_EQ(FilesUnder("data"), before) << where << ": nothing written or removed";
      EXPECT_EQ(SetAsideSavedGame(), "data\\backup1") << where;
      EXPECT_EQ(FilesUnder("data/backup1"), before) << where << ": every file kept";
    }
  }
}

// Setting a refused game aside is one step: a kill after any of its moves, even with its
// journal damaged on top, leaves every file of the game in a backup and none in "data",
// so the new game saved next overwrites nothing.
TEST_F(SaveKillTest, AKillWhileAGameIsSetAsideLeavesNoFloorWithoutItsGame) {
  struct Row {
    int killAfter;
    bool damaged;
  } rows[] = {{0, false}, {1, false}, {2, false}, {1, true}};
  for (const Row& row : rows) {
    const std::string where = "killed after " + std::to_string(row.killAfter) + " moves" +
                              (row.damaged ? ", its journal damaged" : "");
    std::filesystem::remove_all("data");
    MakeDataFolder();
    ASSERT_EQ(SavingGame().Save(1), 1) << where;
    std::filesystem::create_directories("data/100");
    WriteBytes("data/100/150.dat", Bytes{1, 2, 3});
    std::filesystem::create_directories("data/backup1");  // an earlier backup stays where it is
    WriteBytes("data/backup1/base.dat", Bytes{9});
    std::map<std::string, Bytes> game = FilesUnder("data");
    game.erase("backup1/base.dat");

    static int s_killAfter;
    s_killAfter = row.killAfter;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SetSetAsideHook([](int moved) {
        if (moved == s_killAfter) _exit(0);
      });
      SetAsideSavedGame();
      _exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << where;
    if (row.damaged) FlipByteOf("data/aside.jnl");

    ZQV_Data data;
    data.m_gameId = kGameId;
    ZQV_LoadFailure failure = LoadDamagedGame;
    EXPECT_EQ(data.LoadBase(&failure), 0) << where;
    EXPECT_EQ(failure, LoadNoGame) << where << ": nothing of the old game is left to load";
    std::map<std::string, Bytes> kept;
    for (const auto& [name, bytes] : FilesUnder("data")) {
      if (name == "backup1/base.dat") continue;
      const std::string::size_type slash = name.find('/');
      ASSERT_EQ(name.compare(0, 6, "backup"), 0) << where << ": " << name << " left in data";
      if (name.substr(slash + 1) == "aside.jnl") continue;  // the damaged journal, kept too
      kept[name.substr(slash + 1)] = bytes;
    }
    EXPECT_EQ(kept, game) << where << ": every file of the game kept, byte for byte";
  }
  EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
