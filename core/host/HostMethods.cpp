/*
 * Looks a method name up in kAll by exact, case-sensitive comparison.
 */
#include "core/host/HostMethods.h"

#include <algorithm>

bool HostMethods::isKnown(std::string_view method) {
  return std::find(kAll.begin(), kAll.end(), method) != kAll.end();
}
