// Resident memory over a long game: the game view in a frame (640 x 480, offscreen) plays a
// new game by keys from a fixed script, every key repainting as in the program, and the
// process's resident set is read after 10^4 and after 4 x 10^5 turns (rss_mb_1e4,
// rss_mb_4e5, x_early the second as a multiple of the first; heap_mb_* the bytes malloc
// has handed out and not taken back, so that growth can be told from fragmentation).
// GRAVELORN_LONG_GAME_TURNS sets the second count, for short runs under a heap profiler, and
// GRAVELORN_LONG_GAME_SIZE (WxH) the window's size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "TRVLib/maze/TRV_Threshold.h"
#include "frontend/view/CGameView.h"
#include "frontend/view/TownFacility.h"
#include "frontend/dialogs/CFloorSelectDlg.h"
#include "platform/afx/MessageBox.h"
#include "platform/gls/GlsLibrary.h"
#include "platform/wnd/CDialog.h"
#include "res/StringTable.h"

namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Small blocks in the arenas and the large ones malloc maps apart.
double HeapMegabytes() {
  const struct mallinfo2 info = ::mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// A small generator of its own, so that the script does not draw from the game's.
class Script {
 public:
  unsigned Next(unsigned below) {
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<unsigned>(m_state >> 33) % below;
  }

 private:
  std::uint64_t m_state = 20270104;
};

// The view in a working folder of its own, with the fonts, the sound kit (no device), the
// string table, recorded message boxes and every modal dialog closed at once.
class LongGame {
 public:
  LongGame() {
    static int argc = 1;
    static char name[] = "memory_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) new QApplication(argc, argv);
    m_previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-long-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_folder = pattern;
    std::filesystem::current_path(m_folder);
    InstallStringTable();
    glsInitializeLibrary();
    // The floor choice goes to the return point listed last (the deepest); every other
    // dialog is closed at once.
    m_previousDriver = CDialog::SetModalDriver([](CDialog& d) {
      auto* choice = dynamic_cast<CFloorSelectDlg*>(&d);
      if (!choice) return d.EndDialog(IDCANCEL);
      if (const int n = choice->m_list.GetCount(); n > 0) {
        choice->CheckRadioButton(CFloorSelectDlg::IDC_TO_UP_STAIRS, CFloorSelectDlg::IDC_TO_RETURN_POINT,
                                 CFloorSelectDlg::IDC_TO_RETURN_POINT);
        choice->m_list.SetCurSel(n - 1);
      }
      choice->OnOK();
    });
    int w = 640, h = 480;
    if (const char* size = std::getenv("GRAVELORN_LONG_GAME_SIZE")) std::sscanf(size, "%dx%d", &w, &h);
    m_frame.Create(nullptr, "Gravelorn", WS_OVERLAPPEDWINDOW, CRect(0, 0, w, h), nullptr, 0);
    m_view = std::make_unique<CGameView>();
    m_view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, w, h), &m_frame, AFX_IDW_PANE_FIRST);
  }
  ~LongGame() {
    m_view.reset();
    m_frame.DestroyWindow();
    CDialog::SetModalDriver(std::move(m_previousDriver));
    glsCloseLibrary();
    AfxSetStringTable(nullptr);
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  LONGLONG Turn() const { return m_view->m_data.m_turn; }
  int Deepest() const { return m_view->m_data.m_deepestFloor; }

  // One key of the script. The player is kept alive, fed, relieved and lit, so that the game
  // goes on walking: the floors, fights, finds, messages and screens of a long game.
  void Step() {
    CGameView& v = *m_view;
    ZQV_Data& d = v.m_data;
    d.m_hitPoints = 30;
    d.m_lanternFuel = 600;
    d.m_lastMealTurn = d.m_turn;
    d.m_urgeTurn = 0;
    d.m_mealPressesLeft = d.m_reliefPressesLeft = 0;
    if (d.m_money < 100000) d.m_money = 100000;
    if (v.m_listPage >= 0) return Key(VK_ESCAPE);
    if (v.m_settlementStep != 0) return Key(VK_SHIFT);
    if (v.m_prompt != PromptNone && v.m_messageQueue.GetSize() == 0) {
      const bool take = v.m_prompt == PromptDownStairs || v.m_prompt == PromptUpStairs || v.m_prompt == PromptAddFloor;
      return Key(take ? 'Y' : 'N');
    }
    if (!v.m_message.IsEmpty() || v.m_messageQueue.GetSize() > 0) return Key(VK_SHIFT);
    if (d.m_currentFloor < 0) {
      // Each visit adds a floor below the deepest (when the money allows), then goes down.
      if (v.m_townFacility != TownMenu) return Key('0');
      m_addedFloor = !m_addedFloor;
      return Key(m_addedFloor ? '6' : '0');
    }
    // Walks on, through doors, turning at walls; takes every stairs it steps on.
    if (!v.m_floor) return Key(VK_SHIFT);
    const TRV_GridPos& pos = d.m_position.m_gridPos;
    const bool blocked = v.m_floor->IsBlocked(pos.m_x, pos.m_y, pos.m_heading);
    const unsigned roll = m_script.Next(100);
    if (roll < 2) return Key(VK_DECIMAL);
    if (roll < 3) return Key(VK_SPACE);
    if (roll < 4) return Key('Z');
    if (roll == 4) return Key(m_script.Next(2) ? VK_TAB : VK_F9);
    if (blocked || roll < 12) return Key(m_script.Next(2) ? VK_LEFT : VK_RIGHT);
    if (v.m_floor->GetThresholdKind(pos.m_x, pos.m_y, pos.m_heading) == ThresholdDoor) return Key(VK_RETURN);
    Key(VK_UP);
    if (v.m_prompt == PromptNone && v.m_message.IsEmpty() && v.m_messageQueue.GetSize() == 0) Key(VK_SHIFT);
  }

 private:
  void Key(UINT key) { m_view->OnKeyDown(key, 1, 0); }

  RecordingMessageBoxRouter m_boxes;
  CDialog::ModalDriver m_previousDriver;
  CWnd m_frame;
  std::unique_ptr<CGameView> m_view;
  Script m_script;
  bool m_addedFloor = false;
  std::filesystem::path m_previous, m_folder;
};

LONGLONG LongTurns() {
  const char* set = std::getenv("GRAVELORN_LONG_GAME_TURNS");
  const long long n = set ? std::atoll(set) : 0;
  return n > 10000 ? n : 400000;
}

void ResidentOverLongGame(benchmark::State& state) {
  for (auto _ : state) {
    LongGame game;
    const LONGLONG last = LongTurns();
    double early = 0, earlyHeap = 0;
    long long keys = 0;
    LONGLONG reported = 0;
    while (game.Turn() < last) {
      game.Step();
      ++keys;
      if (game.Turn() >= reported + 10000) {  // the curve, for the reader
        reported = game.Turn();
        std::fprintf(stderr, "turn %lld, deepest floor %d: resident %.1f MB, heap %.1f MB\n",
                     static_cast<long long>(reported), game.Deepest(),
                     ResidentMegabytes(), HeapMegabytes());
      }
      if (early == 0 && game.Turn() >= 10000) {
        early = ResidentMegabytes();
        earlyHeap = HeapMegabytes();
      }
    }
    const double late = ResidentMegabytes();
    state.counters["rss_mb_1e4"] = early;
    state.counters["rss_mb_4e5"] = late;
    state.counters["x_early"] = late / early;
    state.counters["heap_mb_1e4"] = earlyHeap;
    state.counters["heap_mb_4e5"] = HeapMegabytes();
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["turns"] = static_cast<double>(game.Turn());
  }
}

}  // namespace

BENCHMARK(ResidentOverLongGame)->Iterations(1)->Unit(benchmark::kSecond);
