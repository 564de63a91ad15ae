/*
 * Filters the recorded calls by prefix, keeping their order; an empty prefix matches every call.
 */
#include "tests/support/HarnessProbe.h"

namespace testing_support {

std::vector<std::string> CallList::of(std::string_view prefix) const {
  std::vector<std::string> matching;
  for (const std::string& call : calls) {
    if (call.starts_with(prefix)) matching.push_back(call);
  }
  return matching;
}

}  // namespace testing_support
