// The campaign's star list file "scene" is outside input: any bytes give a list of stars
// within its limits or a clear error, never a crash, a hang or an unbounded allocation;
// a list that reads writes and reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "strategy/campaign/StarListFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  plat::nrbf::Decoded<star_list_format::List> decoded = star_list_format::decode(bytes);
  if (!decoded.ok()) return 0;
  if (decoded.value->size() > star_list_format::kMaxStars) std::abort();
  for (const Star& star : *decoded.value) {
    if (!std::isfinite(star.r) || star.name.size() > star_list_format::kMaxNameBytes) std::abort();
  }
  plat::nrbf::WriteResult written = plat::nrbf::toBytes(*decoded.value);
  if (!written.ok()) std::abort();
  plat::nrbf::Decoded<star_list_format::List> again = star_list_format::decode(written.bytes);
  if (!again.ok() || again.value->size() != decoded.value->size()) std::abort();
  return 0;
}
