// The include check on small trees: what it reads as an include, what the link lists allow,
// and what the nevers forbid.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "IncludeGraph.h"

namespace fs = std::filesystem;
using namespace include_graph;

namespace {

// A throw-away source tree: files written by their path from its root.
class Tree {
 public:
  Tree() {
    std::string pattern = (fs::temp_directory_path() / "include-graph-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern must be a writable string,
    // and m_root is set only afterwards. If this throws, the destructor does not run, and there is
    // no folder to remove.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_root = pattern;
  }
  ~Tree() {
    // The overload with an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
  }
  // Each Tree removes its folder when it ends, so a copy would delete the files under the other.
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  void Put(const std::string& path, const std::string& text) const {
    // An ofstream creates no folders, so the parents come first. The stream is a temporary and
    // closes at the end of its statement, so the text is on disk when Put returns.
    fs::create_directories((m_root / path).parent_path());
    std::ofstream(m_root / path, std::ios::binary) << text;
  }
  const fs::path& Root() const { return m_root; }

 private:
  fs::path m_root;
};

// The include line of name, quoted, kept off the start of this file's own lines.
std::string Quoted(const std::string& name) { return std::string("#") + "include \"" + name + "\""; }

// One string is one line, so the position in the list plus one is the line number that
// ReadIncludes reports.
std::string Text(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A small build in the shape of the real one: base <- model <- app, where model is linked
// whole through an interface target and hands base on; side links base privately; tool is
// an executable linking model; docs has no library.
const char* const kLinks =
    "target base STATIC_LIBRARY lib/base\n"
    "links base Qt6::Gui\n"
    "interface base Qt6::Gui\n"
    "target model_archive STATIC_LIBRARY model\n"
    "links model_archive base\n"
    "interface model_archive base\n"
    "target model INTERFACE_LIBRARY model\n"
    "links model \n"
    "interface model $<LINK_LIBRARY:WHOLE_ARCHIVE,model_archive>\n"
    "target app STATIC_LIBRARY app\n"
    "links app model\n"
    "interface app model\n"
    "target side STATIC_LIBRARY side\n"
    "links side base\n"
    "interface side $<LINK_ONLY:base>\n"
    "target sideuser STATIC_LIBRARY sideuser\n"
    "links sideuser side\n"
    "interface sideuser side\n"
    "target tool EXECUTABLE tools/tool\n"
    "links tool model\n"
    "interface tool \n"
    "target docs_copy UTILITY docs\n";

Targets SmallBuild() {
  std::istringstream in(kLinks);
  std::vector<std::string> faults;
  Targets targets = ReadLinkLists(in, faults);
  // This also covers "links model " and "interface tool ", which name no items and must still be
  // read without a fault.
  EXPECT_TRUE(faults.empty()) << Lines(faults);
  return targets;
}

TEST(IncludeGraph, ReadsIncludesAsTheCompilerFindsThem) {
  Tree tree;
  tree.Put("model/a.h", "");
  tree.Put("model/local.h", "");
  tree.Put("tests/model/Support.h", "");
  tree.Put("model/a.cpp", Text({"// a", "#include <vector>", "  #  include \"model/a.h\"", Quoted("local.h"),
                                Quoted("missing/file.h"), "#include <model/a.h>"}));
  tree.Put("model/commented.cpp", Text({"// " + Quoted("model/a.h"), "/* one", Quoted("model/a.h") + " */",
                                        "/* two */ " + Quoted("model/a.h")}));
  // The three steps of the lookup: "model/Support.h" is not at tests/model/model/ but is found
  // under tests/, "Support.h" lies beside the file, and "model/a.h" is found only under the root.
  tree.Put("tests/model/T.cpp", Text({Quoted("model/Support.h"), Quoted("Support.h"), Quoted("model/a.h")}));
  // The cache file marks build/default itself, so gen/ below it must not be entered.
  tree.Put("build/default/CMakeCache.txt", "");
  tree.Put("build/default/gen/x.cpp", Text({Quoted("model/a.h")}));
  tree.Put(".git/x.cpp", Text({Quoted("model/a.h")}));
  // The extension alone keeps this file from being read.
  tree.Put("model/notes.txt", Text({Quoted("model/a.h")}));

  std::vector<std::string> seen;
  for (const Include& inc : ReadIncludes(tree.Root())) {
    seen.push_back(inc.file + ":" + std::to_string(inc.line) + " " + inc.target);
  }
  const std::vector<std::string> want = {
      "model/a.cpp:3 model/a.h",
      "model/a.cpp:4 model/local.h",
      "model/a.cpp:6 model/a.h",
      "model/commented.cpp:4 model/a.h",
      "tests/model/T.cpp:1 tests/model/Support.h",
      "tests/model/T.cpp:2 tests/model/Support.h",
      "tests/model/T.cpp:3 model/a.h",
  };
  // The order is compared too, which relies on ReadIncludes sorting its files.
  EXPECT_EQ(seen, want);
}

TEST(IncludeGraph, LinkListsAllowOnlyWhatIsLinkedOrHandedOn) {
  struct Row {
    const char* file;
    const char* target;
    bool allowed;
    const char* what;
  };
  // A row marked true gives no fault, either because a link allows it or because the include is
  // not held at all, as in the last three rows.
  const Row rows[] = {
      {"model/m.cpp", "lib/base/b.h", true, "a direct link"},
      {"app/a.cpp", "lib/base/b.h", true, "handed on through the whole-archive target"},
      {"app/deep/er/a.h", "model/m.h", true, "a subfolder belongs to its folder's library"},
      {"model/m.h", "model/sub/n.h", true, "within one library"},
      {"tools/tool/main.cpp", "model/m.h", true, "an executable's link"},
      {"lib/base/b.h", "model/m.h", false, "a header-only include running upward"},
      {"model/m.cpp", "app/a.h", false, "upward from a source"},
      {"sideuser/s.cpp", "lib/base/b.h", false, "a private link is not handed on"},
      {"side/s.cpp", "lib/base/b.h", true, "but serves the library that links it"},
      {"tools/tool/main.cpp", "app/a.h", false, "an executable's include beyond its links"},
      {"docs/d.cpp", "app/a.h", true, "a folder without a target is not held"},
      {"app/a.cpp", "docs/d.h", true, "nor an include into it"},
      {"app/a.cpp", "tools/tool/t.h", true, "nor one into an executable's folder"},
  };
  const Targets targets = SmallBuild();
  for (const Row& r : rows) {
    // CheckLinks works on the path strings alone, so no tree is needed. The 7 is an arbitrary line
    // number that has to come back in the fault.
    const Outcome out = CheckLinks(targets, {{r.file, 7, r.target}});
    EXPECT_EQ(out.faults.empty(), r.allowed) << r.what << Lines(out.faults);
    if (!r.allowed) {
      // ASSERT rather than EXPECT, because the next line reads faults[0].
      ASSERT_EQ(out.faults.size(), 1u) << r.what;
      // rfind from position 0 that returns 0 means "starts with": for the second upward row the
      // fault must begin "model/m.cpp:7: includes app/a.h".
      EXPECT_EQ(out.faults[0].rfind(std::string(r.file) + ":7: includes " + r.target, 0), 0u) << out.faults[0];
    }
  }
  EXPECT_EQ(CheckLinks(targets, {{"model/m.h", 1, "model/n.h"}}).checked, 0) << "within a folder nothing is held";
}

TEST(IncludeGraph, UnreadableListsAreFaults) {
  // Only the first line is good. The second has the right form, but b was never declared as a
  // target.
  std::istringstream links("target a STATIC_LIBRARY a\nlinks b a\nrubbish\n");
  std::vector<std::string> faults;
  ReadLinkLists(links, faults);
  EXPECT_EQ(faults.size(), 2u) << "links of an unknown target, and a line of no form" << Lines(faults);

  std::istringstream nevers("# comment\n\na never b   # why\na b\na never b c\n");
  faults.clear();
  const std::vector<Never> read = ReadNevers(nevers, faults);
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].from + " " + read[0].to + " " + std::to_string(read[0].line), "a b 3");
  EXPECT_EQ(faults.size(), 2u) << Lines(faults);
}

TEST(IncludeGraph, NeversHoldBetweenSubfolders) {
  Tree tree;
  tree.Put("lib/maze/Floor.h", Text({Quoted("lib/model/Root.h")}));
  tree.Put("lib/maze/Digger.cpp", Text({Quoted("lib/maze/Floor.h"), Quoted("lib/model/Root.h")}));
  tree.Put("lib/rules/Item.h", Text({Quoted("lib/model/Root.h"), Quoted("lib/maze/Floor.h")}));
  tree.Put("lib/model/Root.h", "");
  tree.Put("lib/mazeplus/X.h", Text({Quoted("lib/rules/Item.h")}));
  const std::vector<Include> includes = ReadIncludes(tree.Root());
  // One include from Floor.h, two from Digger.cpp, two from Item.h and one from X.h. The fault
  // counts in the rows rest on these six.
  ASSERT_EQ(includes.size(), 6u);

  struct Row {
    const char* nevers;
    size_t faults;
    const char* what;
  };
  // For "lib never lib/model" the three are Floor.h, Digger.cpp and Item.h, each including Root.h.
  // In the last row each line has one missing folder, so the two faults come from the folder test
  // and no include is held.
  const Row rows[] = {
      {"lib/maze never lib/rules\nlib/model never lib/maze\n", 0, "directions that hold"},
      {"lib/rules never lib/maze\n", 1, "an include against a never"},
      {"lib/maze never lib/model\n", 2, "each include against it"},
      {"lib never lib/model\n", 3, "a never over a whole folder"},
      {"lib/maze never lib/gone\nlib/nowhere never lib/maze\n", 2, "a folder that is not there"},
  };
  for (const Row& r : rows) {
    std::istringstream in(r.nevers);
    std::vector<std::string> faults;
    const Outcome out = CheckNevers(ReadNevers(in, faults), includes, tree.Root());
    // Faults of reading and faults of the check are kept in separate lists, so a mistyped row
    // can't pass for a broken never.
    EXPECT_TRUE(faults.empty()) << Lines(faults);
    EXPECT_EQ(out.faults.size(), r.faults) << r.what << Lines(out.faults);
  }
  std::istringstream maze("lib/maze never lib/rules\n");
  std::vector<std::string> faults;
  // The three are the one include of Floor.h and the two of Digger.cpp. A plain prefix test
  // without the '/' would also take in lib/mazeplus/X.h and give 4.
  EXPECT_EQ(CheckNevers(ReadNevers(maze, faults), includes, tree.Root()).checked, 3)
      << "every include of lib/maze is held, and none of lib/mazeplus";
}

}  // namespace
