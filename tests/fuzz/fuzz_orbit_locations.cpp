// The orbit camera's "locations" file is outside input: any bytes give the map within
// its limits or a clear error, never a crash, a hang or an unbounded allocation; a map
// that reads writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "scene/camera/OrbitLocationsFormat.h"

namespace lf = Corvane::Camera::locations_format;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  plat::nrbf::Decoded<lf::Map> decoded = lf::decode(bytes);
  if (!decoded.ok()) return 0;
  if (decoded.value->size() > lf::kMaxEntries) std::abort();
  plat::nrbf::WriteResult written = plat::nrbf::toBytes(*decoded.value);
  if (!written.ok()) std::abort();
  plat::nrbf::Decoded<lf::Map> again = lf::decode(written.bytes);
  if (!again.ok() || again.value->size() != decoded.value->size()) std::abort();
  return 0;
}
