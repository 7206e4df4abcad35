// Every serialisable class is registered in a program linked as the game is, and none is left off the list.
//
// This file refers to no class of the framework or the game: a class counts only if the link
// itself keeps it, as it must in the program, where nothing may refer to a class that is
// only ever read back from a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "frontend/program/RegisteredClassNames.h"
#include "platform/afx/CObject.h"

namespace {

std::set<std::string> ListedNames() {
  std::set<std::string> names(kFrameworkClassNames.begin(), kFrameworkClassNames.end());
  names.insert(kGameClassNames.begin(), kGameClassNames.end());
  return names;
}

// The class names of every IMPLEMENT_SERIAL in the source files of one folder and its subfolders.
std::set<std::string> ImplementedNames(const std::filesystem::path& folder) {
  static const std::regex implement(R"(IMPLEMENT_SERIAL\(\s*(\w+)\s*,)");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::sregex_iterator it(text.begin(), text.end(), implement), end; it != end; ++it)
      names.insert((*it)[1].str());
  }
  return names;
}

TEST(RegisteredClasses, EveryListedClassIsRegisteredWithSchemaOne) {
  for (const std::string& name : ListedNames()) {
    SCOPED_TRACE(name);
    const CRuntimeClass* record = CRuntimeClass::FromName(name.c_str());
    if (record == nullptr) {
      ADD_FAILURE() << "not registered in the program";
      continue;
    }
    EXPECT_EQ(std::string(record->m_lpszClassName), name);
    EXPECT_EQ(record->m_wSchema, 1u);
    EXPECT_TRUE(record->IsSerializable());
  }
}

TEST(RegisteredClasses, EverySerialClassOfTheSourcesIsListed) {
  const std::set<std::string> listed = ListedNames();
  for (const char* folder : {"TRVLib", "game", "frontend"}) {
    for (const std::string& name : ImplementedNames(std::filesystem::path(GRAVELORN_SOURCE_DIR) / folder)) {
      EXPECT_TRUE(listed.count(name) == 1) << name << " (" << folder
                                          << ") is missing from RegisteredClassNames.h";
    }
  }
}

TEST(RegisteredClasses, ListedFrameworkAndGameNamesAreDistinct) {
  EXPECT_EQ(ListedNames().size(), kFrameworkClassNames.size() + kGameClassNames.size());
}

}  // namespace
