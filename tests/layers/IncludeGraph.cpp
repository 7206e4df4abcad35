// IncludeGraph: reading the link lists, the nevers and the tree's includes, and holding them together.
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace include_graph {

namespace {

// Extraction with >> skips every run of whitespace, so no word is ever empty and a blank line
// gives an empty vector, which both list readers skip.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The target an item names, or "" for an item that hands on no headers.
std::string Unwrapped(const std::string& item) {
  static const std::string kLinkLibrary = "$<LINK_LIBRARY:";
  if (item.rfind("$<LINK_ONLY:", 0) == 0) return "";
  // The prefix match shows that item is not empty, so back() is valid.
  // "$<LINK_LIBRARY:WHOLE_ARCHIVE,model_archive>" loses its 15-character prefix and the closing
  // '>', and what follows the first comma, "model_archive", is returned. Without a comma there is
  // no target to name and the item is dropped.
  if (item.rfind(kLinkLibrary, 0) == 0 && item.back() == '>') {
    const std::string inner = item.substr(kLinkLibrary.size(), item.size() - kLinkLibrary.size() - 1);
    const size_t comma = inner.find(',');
    return comma == std::string::npos ? "" : inner.substr(comma + 1);
  }
  return item;
}

bool IsLibrary(const std::string& type) {
  return type == "STATIC_LIBRARY" || type == "SHARED_LIBRARY" || type == "MODULE_LIBRARY" ||
         type == "OBJECT_LIBRARY" || type == "INTERFACE_LIBRARY";
}

// True when path lies in folder ("" is the root, which holds everything).
bool Under(const std::string& path, const std::string& folder) {
  // The '/' after the prefix keeps siblings apart: "lib/mazeplus/X.h" begins with "lib/maze", but
  // its next character is 'p'. The size test must come first, as it makes path[folder.size()] a
  // valid index; it also means a folder does not lie under itself.
  return folder.empty() || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

// The deepest of the folders that holds path, or nullptr.
const std::string* Owner(const std::string& path, const std::set<std::string>& folders) {
  // The result points into folders, so it is valid only while that set lives. With "" and
  // "lib/base" both in the set, "lib/base/b.h" goes to the longer one, and "" takes only what no
  // other folder holds.
  const std::string* best = nullptr;
  for (const std::string& f : folders) {
    if (Under(path, f) && (!best || f.size() > best->size())) best = &f;
  }
  return best;
}

std::string Where(const Include& inc) { return inc.file + ":" + std::to_string(inc.line); }

bool IsSource(const fs::path& p) {
  static const std::set<std::string> kExtensions = {".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx", ".inc", ".ipp"};
  return kExtensions.count(p.extension().string()) != 0;
}

// The file of the tree that name resolves to from the including file, relative to the root, or "".
std::string Resolve(const fs::path& root, const std::string& file, const std::string& name, bool quoted) {
  // The order of bases is the order of lookup, and the first one that holds the file wins.
  std::vector<fs::path> bases;
  if (quoted) bases.push_back(fs::path(file).parent_path());
  if (quoted && Under(file, "tests")) bases.push_back("tests");
  bases.push_back("");
  for (const fs::path& base : bases) {
    const fs::path rel = (base / name).lexically_normal();
    // Normalising folds inner ".." parts first, so a name that still begins with ".." has climbed
    // out of the root: "../../x.h" from model/ becomes "../x.h" and is passed over.
    if (rel.empty() || *rel.begin() == "..") continue;
    std::error_code ec;
    if (fs::is_regular_file(root / rel, ec)) return rel.generic_string();
  }
  return "";
}

void ReadFile(const fs::path& root, const std::string& file, std::vector<Include>& out) {
  // Group 1 is the opening delimiter, which decides whether the name counts as quoted, and group 2
  // is the name. The anchor at the line start is what rejects a directive behind "//", since the
  // text of line comments is left in place.
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
  std::ifstream in(root / file, std::ios::binary);
  bool inComment = false;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Block comments: only what lies outside them is read.
    std::string code;
    for (size_t i = 0; i < line.size();) {
      if (inComment) {
        const size_t end = line.find("*/", i);
        if (end == std::string::npos) break;
        inComment = false;
        i = end + 2;
      } else {
        const size_t open = line.find("/*", i);
        const size_t lineComment = line.find("//", i);
        if (open == std::string::npos || (lineComment != std::string::npos && lineComment < open)) {
          code += line.substr(i);
          break;
        }
        code += line.substr(i, open - i) + ' ';
        inComment = true;
        i = open + 2;
      }
    }
    std::smatch m;
    if (!std::regex_search(code, m, kInclude)) continue;
    const std::string target = Resolve(root, file, m[2].str(), m[1].str() == "\"");
    // A name that resolves to no file of the tree, such as a system header, is dropped here
    // without a fault.
    if (!target.empty()) out.push_back({file, number, target});
  }
}

}  // namespace

Targets ReadLinkLists(std::istream& in, std::vector<std::string>& faults) {
  Targets targets;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    if (w[0] == "target" && (w.size() == 3 || w.size() == 4)) {
      Target& t = targets[w[1]];
      t.type = w[2];
      t.folder = w.size() == 4 ? w[3] : "";
    } else if ((w[0] == "links" || w[0] == "interface") && w.size() >= 2 && targets.count(w[1])) {
      std::vector<std::string>& list = w[0] == "links" ? targets[w[1]].links : targets[w[1]].interface;
      for (size_t i = 2; i < w.size(); ++i) {
        const std::string name = Unwrapped(w[i]);
        if (!name.empty()) list.push_back(name);
      }
    } else {
      // A fault does not stop the reading, so one pass reports every bad line.
      faults.push_back("link lists, line " + std::to_string(number) + ": not understood: " + line);
    }
  }
  return targets;
}

std::vector<Never> ReadNevers(std::istream& in, std::vector<std::string>& faults) {
  std::vector<Never> nevers;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::vector<std::string> w = Words(line.substr(0, line.find('#')));
    if (w.empty()) continue;
    if (w.size() == 3 && w[1] == "never") {
      nevers.push_back({w[0], w[2], number});
    } else {
      faults.push_back("nevers, line " + std::to_string(number) + ": not '<folder> never <folder>': " + line);
    }
  }
  return nevers;
}

std::vector<Include> ReadIncludes(const fs::path& root) {
  std::vector<std::string> files;
  std::error_code ec;
  // With ec, a root that can't be opened gives the end iterator and so an empty result.
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    if (it->is_directory()) {
      // This must be called before the iterator moves on, as it holds only for the next step. The
      // root itself is not tested, only the folders below it.
      if (p.filename().string().rfind('.', 0) == 0 || fs::exists(p / "CMakeCache.txt")) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file() && IsSource(p)) files.push_back(p.lexically_relative(root).generic_string());
  }
  // Directory iteration has no set order; sorting makes the includes, and so the faults, come out
  // the same on every run.
  std::sort(files.begin(), files.end());
  std::vector<Include> includes;
  for (const std::string& f : files) ReadFile(root, f, includes);
  return includes;
}

Outcome CheckLinks(const Targets& targets, const std::vector<Include>& includes) {
  std::set<std::string> folders, libraryFolders;
  for (const auto& [name, t] : targets) {
    if (t.type == "UTILITY") continue;  // builds no code of its folder
    folders.insert(t.folder);
    if (IsLibrary(t.type)) libraryFolders.insert(t.folder);
  }
  // What each folder may include: its targets' links and, from each target reached, what it
  // hands on, followed to the end.
  std::map<std::string, std::set<std::string>> allowed;
  for (const auto& [name, t] : targets) {
    // A worklist seeded with both of the target's own lists. In the loop only the interface of a
    // reached target is added, never its links, and that is what keeps a private link private. If
    // app links model, model hands on model_archive and that hands on base, then app's folder may
    // include all three folders.
    std::vector<std::string> todo(t.links.begin(), t.links.end());
    todo.insert(todo.end(), t.interface.begin(), t.interface.end());
    std::set<std::string> seen;
    while (!todo.empty()) {
      const std::string next = todo.back();
      todo.pop_back();
      const auto found = targets.find(next);
      // Names that are no target end here, and seen makes the loop finish even when targets hand
      // each other on in a cycle.
      if (found == targets.end() || !seen.insert(next).second) continue;
      // Keyed by folder, not by target: targets that share a folder pool what they may include.
      allowed[t.folder].insert(found->second.folder);
      todo.insert(todo.end(), found->second.interface.begin(), found->second.interface.end());
    }
  }

  Outcome out;
  for (const Include& inc : includes) {
    const std::string* from = Owner(inc.file, folders);
    const std::string* to = Owner(inc.target, folders);
    // These includes are skipped before the count, so checked covers only those that a link list
    // could forbid.
    if (!from || !to || *from == *to || !libraryFolders.count(*to)) continue;
    ++out.checked;
    if (!allowed[*from].count(*to)) {
      out.faults.push_back(Where(inc) + ": includes " + inc.target + ", but nothing built from " +
                           (from->empty() ? "the root" : *from) + " links the library of " + *to);
    }
  }
  return out;
}

Outcome CheckNevers(const std::vector<Never>& nevers, const std::vector<Include>& includes, const fs::path& root) {
  Outcome out;
  for (const Never& n : nevers) {
    bool known = true;
    // Both folders are tested before skipping, so a line with two missing folders gives two
    // faults.
    for (const std::string& folder : {n.from, n.to}) {
      std::error_code ec;
      if (!fs::is_directory(root / folder, ec)) {
        out.faults.push_back("nevers, line " + std::to_string(n.line) + ": no folder " + folder);
        known = false;
      }
    }
    if (!known) continue;
    for (const Include& inc : includes) {
      if (!Under(inc.file, n.from)) continue;
      // Counted once for each never whose first folder holds the file, so one include can count
      // several times.
      ++out.checked;
      if (Under(inc.target, n.to)) {
        out.faults.push_back(Where(inc) + ": includes " + inc.target + ", but " + n.from + " never includes " +
                             n.to + " (nevers, line " + std::to_string(n.line) + ")");
      }
    }
  }
  return out;
}

// An empty list gives an empty string, so it can be appended to any message.
std::string Lines(const std::vector<std::string>& faults) {
  std::string s;
  for (const std::string& f : faults) s += "\n  " + f;
  return s;
}

}  // namespace include_graph
