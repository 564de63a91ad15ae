#pragma once
// The components check: every registered component type is made over the client's runs
// or has a table entry ("* component TYPE -- REASON"), and every such entry names a
// registered type no run made.
#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

// Prints the types made out of those registered and the table's entries.
Report CheckComponents(const Census& census, const Table& table);

}  // namespace binding_check
