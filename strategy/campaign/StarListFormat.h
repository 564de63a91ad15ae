#pragma once
// The "scene" file's form: the object-file list of Star records, read with only the
// list and Star classes allowed and within limits fitted to a star layout.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/nrbf/ObjectForm.h"
#include "strategy/campaign/Star.h"

namespace star_list_format {

using List = std::vector<Star>;

inline constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
inline constexpr std::size_t kMaxStars = 2000;
inline constexpr std::size_t kMaxNameBytes = 256;

plat::nrbf::Limits limits();

// The list of the bytes, or the reason they are not one: too many stars, too long a
// name, or a position or scale that is not finite.
plat::nrbf::Decoded<List> decode(std::string_view bytes);

}  // namespace star_list_format
