#pragma once
// The body of the country lookup reply of the telemetry.
#include <string>

namespace Corvane::Net {

struct ResponseBody {
  std::string country_id;
};

}  // namespace Corvane::Net
