#pragma once
// The closing lines of the lookups by name that found nothing in the run (a child path, a
// component at a path, a template; platform/core/LookupMisses.h), and the file
// package_lookups reads.
#include <string>
#include <vector>

namespace client_road {

// "lookups missed: N", then a line for each lookup by name that found nothing so far
// (LookupCheck.h), written to file too, one a line, when one is given, with a line for
// each distinct lookup that found what it asked; empty when the file cannot be written.
std::vector<std::string> MissedLookups(const std::string& file);

}  // namespace client_road
