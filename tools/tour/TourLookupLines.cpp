/*
 * Turns the lookup misses the platform has recorded into report lines and, when a path is given,
 * into a file that lists the found lookups after them.
 */
#include "tools/tour/TourLookupLines.h"

#include <cstdio>

#include "platform/core/LookupMisses.h"
#include "tools/tour/checks/LookupCheck.h"

namespace client_road {

std::vector<std::string> MissedLookups(const std::string& file) {
  // The empty first element holds the heading's place, since the count is known only after the
  // loop: three misses make four elements, so the heading reads "lookups missed: 3".
  std::vector<std::string> lines{""};
  std::string written;
  for (const plat::lookups::Miss& each : plat::lookups::Misses()) {
    const lookup_check::Miss miss{std::string(plat::lookups::KindName(each.kind)), each.asker, each.on, each.name};
    lines.push_back(lookup_check::PrintedLine(miss));
    written += lookup_check::FileLine(miss) + "\n";
  }
  lines.front() = "lookups missed: " + std::to_string(lines.size() - 1);
  if (file.empty()) return lines;
  for (const plat::lookups::Found& each : plat::lookups::Founds()) {
    written += lookup_check::FoundFileLine(std::string(plat::lookups::KindName(each.kind)), each.asker, each.name) + "\n";
  }
  std::FILE* out = std::fopen(file.c_str(), "w");
  const bool done = out && std::fwrite(written.data(), 1, written.size(), out) == written.size();
  // Buffered text may fail to reach the disk only at the close, so its result counts too; the
  // close runs even after a short write, so the handle is not leaked.
  const bool closed = out && std::fclose(out) == 0;
  if (!done || !closed) {
    std::fprintf(stderr, "tour_client: cannot write the lookups \"%s\"\n", file.c_str());
    // An empty result means failure alone: a run without misses still returns its heading.
    return {};
  }
  return lines;
}

}  // namespace client_road
