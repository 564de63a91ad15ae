#pragma once
// The templates check: every template of the package (the names given) was looked at by a
// run (shown, or made by the probe) or has a table entry ("TEMPLATE template - -- REASON");
// an entry whose template was seen or does not exist fails as stale.
#include <string>
#include <vector>

#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

// Prints "templates: N, only probed P, looked at by none U".
Report CheckTemplatesSeen(const Census& census, const Table& table, const std::vector<std::string>& templates);

}  // namespace binding_check
