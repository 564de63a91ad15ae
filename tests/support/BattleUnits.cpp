/*
 * Counts recorded calls equal to the whole string, target name included.
 */
#include "tests/support/BattleUnits.h"

#include <algorithm>

namespace testing_support {

int AiCalls::count(const std::string& call) const { return int(std::count(calls.begin(), calls.end(), call)); }

}  // namespace testing_support
