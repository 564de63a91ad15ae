/*
 * Load picks one file, Read turns it into a checked map, and the result replaces the entries in
 * memory; Save goes the other way, encoding the map and writing it to the data folder. Damage to
 * the file as a whole rejects all of it, while a single viewpoint with a NaN or infinite value
 * costs only that entry.
 */
#include "scene/camera/OrbitLocations.h"

#include <cmath>
#include <system_error>

#include <fmt/format.h>

#include "scene/camera/OrbitLocationsFormat.h"
#include "platform/log/Log.h"
#include "platform/nrbf/ObjectFile.h"
#include "platform/sys/FileIo.h"

namespace Corvane::Camera {

namespace {

bool finite(const TBOrbitData& view) {
  return std::isfinite(view.idealYaw) && std::isfinite(view.idealPitch) && std::isfinite(view.idealDistance);
}

// Logs the reason and returns the empty result, so a caller can refuse in one statement.
std::optional<OrbitLocations::Map> refuse(const std::filesystem::path& path, const std::string& why) {
  plat::log::error(fmt::format("locations file {} refused: {}", path.string(), why));
  return std::nullopt;
}

}  // namespace

const TBOrbitData* OrbitLocations::find(std::string_view name) const {
  auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<OrbitLocations::Map> OrbitLocations::Read(const std::filesystem::path& path) {
  std::optional<std::string> bytes = plat::nrbf::readObjectBytes(path, kMaxBytes);
  if (!bytes) return std::nullopt;
  plat::nrbf::Decoded<Map> decoded = locations_format::decode(*bytes);
  if (!decoded.ok()) return refuse(path, decoded.error);
  Map& map = *decoded.value;
  // erase returns the next iterator, so the loop advances by itself only when an entry is kept.
  for (auto it = map.begin(); it != map.end();) {
    if (!finite(it->second)) {
      plat::log::warning(fmt::format("locations file {}: viewpoint \"{}\" is not finite, dropped", path.string(), it->first));
      it = map.erase(it);
    } else {
      ++it;
    }
  }
  return std::move(decoded.value);
}

void OrbitLocations::Load(const plat::AppPaths& paths) {
  std::error_code error;
  std::filesystem::path path = DataFile(paths);
  // The choice rests on existence alone: a data file that exists but is refused empties the store
  // and does not fall back to the package's copy.
  if (!std::filesystem::exists(path, error)) path = PackageFile(paths);
  if (!std::filesystem::exists(path, error)) return;
  std::optional<Map> read = Read(path);
  entries_ = read ? std::move(*read) : Map{};
}

bool OrbitLocations::Save(const plat::AppPaths& paths) const {
  // Encoding comes before any disk access, so a map that cannot be encoded leaves the stored file
  // as it was.
  plat::nrbf::WriteResult written = plat::nrbf::toBytes(entries_);
  const std::filesystem::path path = DataFile(paths);
  if (!written.ok()) {
    plat::log::error(fmt::format("locations file {} not written: {}", path.string(), written.error));
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(paths.persistentData, error);
  if (auto failed = plat::fileio::writeAtomically(path, written.bytes)) {
    plat::log::error(fmt::format("locations file {} not written: {}", path.string(), *failed));
    return false;
  }
  return true;
}

}  // namespace Corvane::Camera
