#pragma once
// A source location in a file of its own, for the tally's tests of who asked.
#include <source_location>

inline std::source_location LookupMissesElsewhere() { return std::source_location::current(); }
