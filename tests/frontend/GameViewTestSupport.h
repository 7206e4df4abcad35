// Shared pieces of the game-view tests: a private working folder, the sound kit, recorded
// message boxes and the string table, and hand-built floors.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "TRVLib/maze/TRV_FieldFloor.h"
#include "frontend/view/CGameView.h"
#include "game/TRV_DLay.h"
#include "game/TRV_RecordField.h"
#include "game/ZQV_Enemy.h"
#include "platform/afx/MessageBox.h"
#include "platform/gls/GlsLibrary.h"
#include "res/StringTable.h"

// Each test gets a fresh empty working folder, so the view starts a new game in it.
class GameViewTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!QApplication::instance()) {  // fonts and text need one; kept for the whole run
      static int argc = 1;
      static char name[] = "frontend_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
    m_previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelorn-view-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
    InstallStringTable();
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the music plays, on no device
    glsInitializeLibrary();
    m_boxes.emplace();
  }
  void TearDown() override {
    m_view.reset();
    m_boxes.reset();
    glsCloseLibrary();
    AfxSetStringTable(nullptr);
    std::filesystem::current_path(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  CGameView& View() {
    if (!m_view) m_view = std::make_unique<CGameView>();
    return *m_view;
  }

  // Gives the view a walking floor of w x h empty cells (each with a TRV_DLay) as floor
  // index floorIndex, replacing the one it had.
  static TRV_FieldFloor* PutOnFloor(CGameView& view, int w, int h, int floorIndex) {
    delete view.m_floor;
    auto* floor = new TRV_FieldFloor;
    floor->SetSize(w, h, floorIndex);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) floor->GetBlock(x, y)->m_lay = new TRV_DLay;
    }
    view.m_floor = view.m_data.m_floor = floor;
    view.m_data.m_currentFloor = floorIndex;
    return floor;
  }
  static TRV_DLay* Cell(TRV_FieldFloor* floor, int x, int y) {
    return static_cast<TRV_DLay*>(floor->GetBlock(x, y)->m_lay);
  }
  // Gives the view floor 0 of its game, read from its file, as the walking floor.
  static TRV_FieldFloor* LoadFirstFloor(CGameView& view) {
    TRV_RecordField* memory = nullptr;
    TRV_FieldFloor* floor = view.m_data.LoadFloor(0, &memory);
    EXPECT_NE(floor, nullptr);
    view.m_floor = view.m_data.m_floor = floor;
    view.m_mapMemory = view.m_data.m_mapMemory = memory;
    view.m_data.m_currentFloor = 0;
    return floor;
  }
  // Stands a monster on the first n cells in row order.
  static void AddEnemies(TRV_FieldFloor* floor, int n) {
    for (int i = 0; i < n; ++i) Cell(floor, i % floor->GetWidth(), i / floor->GetWidth())->SetEnemy(new ZQV_Enemy);
  }

  std::optional<RecordingMessageBoxRouter> m_boxes;
  std::unique_ptr<CGameView> m_view;
  std::filesystem::path m_previous;
  std::filesystem::path m_folder;
};
