#pragma once
// The orbit camera's stored viewpoints by object name, and the "locations" file that
// holds them: the object-file form of the map from names to TBOrbitData. The file is
// read with exactly those classes allowed and within limits fitted to it; a file that
// breaks them is refused whole (the store becomes empty, with a log line). Saving
// replaces the data folder's file atomically; the package's copy is never written.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "scene/camera/OrbitLocationsFormat.h"
#include "scene/camera/TBOrbitData.h"
#include "platform/sys/AppPaths.h"

namespace Corvane::Camera {

class OrbitLocations {
 public:
  using Map = locations_format::Map;

  static constexpr std::string_view kFileName = "locations";
  static constexpr std::size_t kMaxBytes = locations_format::kMaxBytes;
  static constexpr std::size_t kMaxEntries = locations_format::kMaxEntries;
  static constexpr std::size_t kMaxNameBytes = locations_format::kMaxNameBytes;

  const TBOrbitData* find(std::string_view name) const;
  void set(const std::string& name, const TBOrbitData& view) { entries_[name] = view; }
  const Map& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

  // The data folder's file when there is one, else the package's streaming-assets copy.
  // A file that reads replaces the store whole; a bad one empties it; no file at all
  // leaves it as it was.
  void Load(const plat::AppPaths& paths);
  // Writes the whole store to the data folder's file; false (logged) on failure.
  bool Save(const plat::AppPaths& paths) const;

  // The entries of one file; nothing (logged) when it is unreadable, too large, of
  // another kind, holds too many entries or too long a name. Entries with a value that
  // is not finite are dropped with a warning.
  static std::optional<Map> Read(const std::filesystem::path& path);
  static std::filesystem::path DataFile(const plat::AppPaths& paths) { return paths.persistentData / kFileName; }
  static std::filesystem::path PackageFile(const plat::AppPaths& paths) { return paths.streamingAssets / kFileName; }

 private:
  Map entries_;
};

}  // namespace Corvane::Camera
