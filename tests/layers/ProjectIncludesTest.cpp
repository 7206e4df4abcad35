// The project's own tree: every include between folders follows the link lists of the build,
// and every include between subfolders keeps the nevers beside this file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "IncludeGraph.h"

namespace fs = std::filesystem;
using namespace include_graph;

namespace {

// Both tests read one shared scan of the source tree, which SetUpTestSuite makes before the first
// of them and TearDownTestSuite frees after the last. Neither test changes the list, so they can
// run in either order or alone.
class ProjectIncludes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_includes = new std::vector<Include>(ReadIncludes(GRAVELORN_SOURCE_DIR)); }
  static void TearDownTestSuite() {
    delete s_includes;
    s_includes = nullptr;
  }
  static std::vector<Include>* s_includes;
};
std::vector<Include>* ProjectIncludes::s_includes = nullptr;

TEST_F(ProjectIncludes, FollowTheLinkLists) {
  std::ifstream in(GRAVELORN_LINK_LISTS);
  ASSERT_TRUE(in) << "the build writes " << GRAVELORN_LINK_LISTS << " when it is configured";
  std::vector<std::string> faults;
  const Targets targets = ReadLinkLists(in, faults);
  // Faults in reading the lists are kept apart from faults in the includes, so a misread line is
  // not mistaken for a broken layer.
  EXPECT_TRUE(faults.empty()) << Lines(faults);
  for (const char* name : {"afx", "TRVLib_archive", "game_archive", "frontend_archive"}) {
    EXPECT_TRUE(targets.count(name)) << name << " is among the link lists read";
  }
  const Outcome out = CheckLinks(targets, *s_includes);
  // With no includes or no targets there would be no faults either, and the test would pass having
  // compared nothing. The lower bound rules that out.
  EXPECT_GT(out.checked, 100) << "includes between the libraries were found to hold";
  EXPECT_TRUE(out.faults.empty()) << Lines(out.faults);
}

TEST_F(ProjectIncludes, KeepTheNevers) {
  const fs::path file = fs::path(GRAVELORN_SOURCE_DIR) / "tests/layers/nevers.txt";
  std::ifstream in(file);
  ASSERT_TRUE(in) << file;
  std::vector<std::string> faults;
  const std::vector<Never> nevers = ReadNevers(in, faults);
  EXPECT_TRUE(faults.empty()) << Lines(faults);
  const Outcome out = CheckNevers(nevers, *s_includes, GRAVELORN_SOURCE_DIR);
  EXPECT_TRUE(out.faults.empty()) << Lines(out.faults);
}

}  // namespace
