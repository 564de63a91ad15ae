#pragma once
// The text key of a request: main id and sub id in decimal joined by an
// underscore ("3016_1"). It keys the protocol-access table and the touch list.
#include <cstdint>
#include <string>

namespace Corvane::Net {

std::string requestKey(std::int32_t mainId, std::int32_t subId);

}  // namespace Corvane::Net
