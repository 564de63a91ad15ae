#pragma once
// The dangling bindings check: every binding whose path names no member of its models
// (a census's "dangling" line) has a table entry ("PANEL dangling PATH -- REASON"); a path
// some run's models of the panel offer (a member of that name in the census) is not one.
// An entry no run met fails as stale.
#include "tools/tour/checks/CheckReaders.h"

namespace binding_check {

// Prints "dangling bindings N".
Report CheckDangling(const Census& census, const Table& table);

}  // namespace binding_check
