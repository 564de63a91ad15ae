/*
 * Turns the bytes of a star list into records in two stages. The object-form reader works within
 * limits(), then decode checks the star count, name lengths and finite numbers. A failed check
 * drops the whole list.
 */
#include "strategy/campaign/StarListFormat.h"

#include <cmath>
#include <string>

namespace star_list_format {

plat::nrbf::Limits limits() {
  plat::nrbf::Limits limits;
  limits.maxBytes = kMaxBytes;
  // Comes to 2000 * 8 + 16 = 16016 values.
  limits.maxValues = kMaxStars * 8 + 16;
  limits.maxDepth = 8;
  limits.maxMembers = 16;
  limits.maxTextBytes = kMaxBytes;
  return limits;
}

plat::nrbf::Decoded<List> decode(std::string_view bytes) {
  plat::nrbf::Decoded<List> decoded = plat::nrbf::fromBytes<List>(bytes, limits());
  if (!decoded.ok()) return decoded;
  const List& stars = *decoded.value;
  if (stars.size() > kMaxStars) {
    decoded.error = std::to_string(stars.size()) + " stars, more than " + std::to_string(kMaxStars);
  }
  // The loop does not stop at a failure, so the error reported is the last one found.
  for (const Star& star : stars) {
    if (star.name.size() > kMaxNameBytes) decoded.error = "a name longer than " + std::to_string(kMaxNameBytes) + " bytes";
    if (!std::isfinite(star.x) || !std::isfinite(star.y) || !std::isfinite(star.z) || !std::isfinite(star.r)) {
      decoded.error = "star \"" + star.name + "\" has a position or scale that is not finite";
    }
  }
  if (!decoded.error.empty()) decoded.value.reset();
  return decoded;
}

}  // namespace star_list_format
