/*
 * Turns an asset name into a file below the package root and reads it whole. locate and readBytes
 * both go through resolve, which confines the name, tries it as an exact file and then searches
 * its folder by stem. readText sits on readBytes, so a failure reaches its caller as empty text
 * and the log as a warning.
 */
#include "platform/res/Package.h"

#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/sys/FileIo.h"
#include "platform/sys/SafePath.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

bool isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// A file in the folder whose name minus its last extension is stem.
std::optional<fs::path> findByStem(const fs::path& folder, const std::string& stem) {
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::optional<fs::path> best;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    const fs::path& candidate = it->path();
    // The stem "sample.ammo" matches "sample.ammo.xml" but not "sample.ammo.v2.xml", whose stem is
    // "sample.ammo.v2".
    if (!candidate.has_extension() || candidate.stem().string() != stem || !isFile(candidate)) continue;
    // Folder iteration has no fixed order, so the smallest file name is kept to give the same
    // answer on each run.
    if (!best || candidate.filename().string() < best->filename().string()) best = candidate;
  }
  return best;
}

// Fills refusal only when the requested name itself is refused. A plain miss, or a match that
// fails the second check, leaves it empty, and readBytes then reports a missing asset.
std::optional<fs::path> resolve(const fs::path& root, std::string_view name, std::string* refusal) {
  ConfinedPath confined = confinePath(root, name);
  if (!confined) {
    if (refusal) *refusal = confined.error;
    return std::nullopt;
  }
  if (isFile(confined.path)) return confined.path;
  std::optional<fs::path> found = findByStem(confined.path.parent_path(), confined.path.filename().string());
  if (!found) return std::nullopt;
  // The folder was confined above; the match may still be a link that leads out.
  const std::size_t slash = name.rfind('/');
  std::string sibling = slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
  // For "Config/sample.ammo" this rebuilds "Config/sample.ammo.xml", the relative name of the
  // match, for the second check.
  sibling += found->filename().string();
  if (!confinePath(root, sibling)) return std::nullopt;
  return found;
}

}  // namespace

Package::Package(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> Package::locate(std::string_view name) const { return resolve(root_, name, nullptr); }

std::optional<std::string> Package::readBytes(std::string_view name) const {
  std::string refusal;
  std::optional<fs::path> file = resolve(root_, name, &refusal);
  if (!file) {
    if (!refusal.empty()) log::warning(fmt::format("Package: asset not read: {}", refusal));
    else log::warning(fmt::format("Package: no asset '{}'", printableName(name)));
    return std::nullopt;
  }
  fileio::ReadResult read = fileio::readFile(*file, kMaxAssetBytes);
  if (!read.ok()) {
    log::warning(fmt::format("Package: asset '{}' not read: {}", printableName(name), read.error));
    return std::nullopt;
  }
  return std::move(read.bytes);
}

std::string Package::readText(std::string_view name) const { return readBytes(name).value_or(std::string()); }

}  // namespace plat
