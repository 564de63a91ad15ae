#pragma once
// The game's own source files, for the checks that read the code: the top folders of game
// code (not tools/ nor tests/), walked in a fixed order.
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace tool_help {

inline constexpr const char* kSourceFolders[] = {"app",  "base",   "battle", "commerce", "core",     "fleet", "guide", "hub",
                                                 "login", "net", "player", "scene",    "social", "strategy", "ui"};

// The files of one top folder below source with the extension (".h"), in name order; none
// when the folder cannot be listed.
inline std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& source, std::string_view folder,
                                                      std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(source / folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file() && it->path().extension() == extension) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace tool_help
