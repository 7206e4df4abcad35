// The include graph of the source tree, held against the build's link lists and a list of nevers.
#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace include_graph {

// One target as the build declared it. Folders are relative to the root, "" for the root.
struct Target {
  std::string type;    // CMake's: STATIC_LIBRARY, INTERFACE_LIBRARY, EXECUTABLE, ...
  std::string folder;
  std::vector<std::string> links;      // what the target links itself
  std::vector<std::string> interface;  // what it hands on to those that link it
};
using Targets = std::map<std::string, Target>;

// Reads the lines "target <name> <type> <folder>", "links <name> <item>..." and
// "interface <name> <item>...". An item $<LINK_LIBRARY:feature,x> stands for x; an item
// $<LINK_ONLY:x> is dropped, since x's headers are not handed on; other generator
// expressions and names that are no target of the list are kept and later ignored.
// A line of another form is a fault.
Targets ReadLinkLists(std::istream& in, std::vector<std::string>& faults);

// "<folder> never <folder>": no file under the first folder includes one under the second.
struct Never {
  std::string from, to;
  int line = 0;
};
// '#' starts a comment; blank lines are skipped; a line of another form is a fault.
std::vector<Never> ReadNevers(std::istream& in, std::vector<std::string>& faults);

// One include of a file of the tree; both paths relative to the root, '/' separated.
struct Include {
  std::string file;
  int line = 0;
  std::string target;
};

// Every include in the C and C++ files under root that names a file of the tree, resolved
// as the compiler does: a quoted name first beside the including file, then (for a file
// under tests/) under tests/, then under the root; an angled name under the root. Folders
// whose name starts with '.' and build folders (those holding a CMakeCache.txt) are not read,
// nor are includes inside block comments.
std::vector<Include> ReadIncludes(const std::filesystem::path& root);

// The outcome of a check: its faults, one line each, and how many includes it held against
// a rule, so that a check which finds nothing to hold can be told from one that passes.
struct Outcome {
  std::vector<std::string> faults;
  int checked = 0;
};

// A file belongs to the deepest folder of a target that holds it. An include from one folder
// into another folder of a library must be allowed by the first folder's targets: each of
// them may include what it links and, through that, what the linked targets hand on. A file
// in no target's folder, and an include into a folder without a library, is not held.
Outcome CheckLinks(const Targets& targets, const std::vector<Include>& includes);

// Each never against every include; a never whose folder is not a folder under root is a fault.
Outcome CheckNevers(const std::vector<Never>& nevers, const std::vector<Include>& includes,
                    const std::filesystem::path& root);

// Faults as indented lines, each after a line break, for a test's message.
std::string Lines(const std::vector<std::string>& faults);

}  // namespace include_graph
