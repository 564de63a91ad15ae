/*
 * Checks a relative name in two stages before joining it to a folder. The text is examined first,
 * without touching the disk; then folder and target are resolved through symbolic links and
 * compared. A refusal carries a message in which the name is escaped and shortened.
 */
#include "platform/sys/SafePath.h"

#include <system_error>

#include <fmt/format.h>

namespace plat {

namespace fs = std::filesystem;

namespace {

// Returns the reason for refusal, or an empty string when the name is acceptable.
std::string checkName(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.size() > kMaxRelativePathBytes)
    return fmt::format("name of {} bytes is longer than {}", name.size(), kMaxRelativePathBytes);
  if (name.find('\0') != std::string_view::npos) return "name contains NUL";
  if (name.find('\\') != std::string_view::npos) return "name contains a backslash";
  if (name.find(':') != std::string_view::npos) return "name contains ':'";
  if (name.front() == '/') return "absolute name";
  std::size_t start = 0;
  for (;;) {
    // For "a/b" the parts are "a" (end 1), then "b" from position 2. "a//b" and "a/" each produce
    // an empty part and are refused.
    std::size_t end = name.find('/', start);
    std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty()) return "name has an empty component";
    if (part == "." || part == "..") return fmt::format("name has a '{}' component", part);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return {};
}

// Compares whole path elements, not text, so "/data/app2" is not within "/data/app". Equal paths
// count as within.
bool isWithin(const fs::path& inner, const fs::path& outer) {
  auto o = outer.begin();
  auto i = inner.begin();
  for (; o != outer.end(); ++o, ++i) {
    // A trailing separator of the folder shows up as an empty last element.
    if (o->empty() && std::next(o) == outer.end()) break;
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

}  // namespace

std::string printableName(std::string_view name) {
  std::string out;
  for (char c : name.substr(0, 120)) {
    auto u = static_cast<unsigned char>(c);
    // A newline becomes the four characters \x0a, so the result can be longer than the 120 bytes
    // taken from the name.
    if (u < 0x20 || u == 0x7f) out += fmt::format("\\x{:02x}", u);
    else out += c;
  }
  if (name.size() > 120) out += "...";
  return out;
}

ConfinedPath confinePath(const fs::path& folder, std::string_view relative) {
  ConfinedPath result;
  if (std::string problem = checkName(relative); !problem.empty()) {
    result.error = fmt::format("refused path '{}': {}", printableName(relative), problem);
    return result;
  }
  const fs::path base = folder.empty() ? fs::path(".") : folder;
  fs::path joined = base / fs::path(std::string(relative));
  std::error_code ec;
  // The weak form resolves the part that exists and keeps the rest, so a file not yet created can
  // be checked.
  fs::path realFolder = fs::weakly_canonical(base, ec);
  // Skipped after an error, since a second successful call would clear the error code.
  fs::path realTarget = ec ? fs::path() : fs::weakly_canonical(joined, ec);
  if (ec) {
    result.error = fmt::format("refused path '{}': {}", printableName(relative), ec.message());
    return result;
  }
  if (!isWithin(realTarget, realFolder)) {
    result.error = fmt::format("refused path '{}': it leads outside '{}'", printableName(relative), folder.string());
    return result;
  }
  // The caller gets the path as joined, not the resolved one used for the check.
  result.path = std::move(joined);
  return result;
}

}  // namespace plat
