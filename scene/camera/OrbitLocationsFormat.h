#pragma once
// The "locations" file's form: the object-file form of the map from object names to
// TBOrbitData, read with exactly those classes allowed and within limits fitted to it.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "scene/camera/TBOrbitData.h"
#include "platform/nrbf/ObjectForm.h"

namespace Corvane::Camera::locations_format {

using Map = std::map<std::string, TBOrbitData>;

inline constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxEntries = 10000;
inline constexpr std::size_t kMaxNameBytes = 256;

inline plat::nrbf::Limits limits() {
  plat::nrbf::Limits limits;
  limits.maxBytes = kMaxBytes;
  limits.maxDepth = 8;
  limits.maxMembers = 16;
  limits.maxTextBytes = kMaxBytes;
  return limits;
}

// The map of the bytes, or the reason they are not one (too many entries or too long a
// name included). Entries whose values are not finite are left for the caller to drop.
inline plat::nrbf::Decoded<Map> decode(std::string_view bytes) {
  plat::nrbf::Decoded<Map> decoded = plat::nrbf::fromBytes<Map>(bytes, limits());
  if (!decoded.ok()) return decoded;
  const Map& map = *decoded.value;
  if (map.size() > kMaxEntries) {
    decoded.error = std::to_string(map.size()) + " entries, more than " + std::to_string(kMaxEntries);
  }
  for (const auto& [name, view] : map) {
    if (name.size() > kMaxNameBytes) decoded.error = "a name longer than " + std::to_string(kMaxNameBytes) + " bytes";
  }
  if (!decoded.error.empty()) decoded.value.reset();
  return decoded;
}

}  // namespace Corvane::Camera::locations_format
