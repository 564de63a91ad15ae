/*
 * Joins two ids in decimal: 3006 and 14 give "3006_14".
 */
#include "net/ProtocolKey.h"

namespace Corvane::Net {

std::string requestKey(std::int32_t mainId, std::int32_t subId) {
  return std::to_string(mainId) + "_" + std::to_string(subId);
}

}  // namespace Corvane::Net
