#pragma once
// Turns a relative name that came from outside (a server text, a data file,
// a script) into a path that cannot leave its folder.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace plat {

// Longest relative name accepted; anything longer is refused unread.
inline constexpr std::size_t kMaxRelativePathBytes = 1024;

struct ConfinedPath {
  std::filesystem::path path;  // set when accepted
  std::string error;           // set when refused

  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

// Accepts "a/b/c.txt": components joined by '/', each non-empty and neither
// "." nor "..". Refuses absolute names, backslashes, NUL, ':' (schemes such as
// "file:" and drive letters) and names whose real location, symbolic links
// followed, is outside the folder. Never throws.
ConfinedPath confinePath(const std::filesystem::path& folder, std::string_view relative);

// An outside name made safe to log: control bytes escaped, cut after 120 bytes.
std::string printableName(std::string_view name);

}  // namespace plat
