// The package's lookup check: every lookup by name that found nothing in the client's runs
// (a child path, a component at a path, a template) is written, with its true reason, in
// the table beside the package, and every table entry was met by a run. The run files come
// from tour_client --lookups (the tour and its walks); the check is LookupCheck.h.
//
//   package_lookups --table FILE RUN...
//
// Prints the misses by kind and the table's size, the lookups found and missed per library,
// then every failure. Exit 0 when none, 1 on failures, 2 on bad arguments or unreadable
// files.
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "tools/tour/checks/LookupCheck.h"
#include "tools/ToolHelp.h"

namespace {

constexpr const char* kHelp =
    "usage: package_lookups --table FILE RUN...\n"
    "Checks the lookups that found nothing in the runs of tour_client --lookups against the\n"
    "table of known misses (tests/data/package_lookups.txt): every miss in the table, every\n"
    "table entry met. Exit 1 on failures. See docs/tools.md.\n";

}  // namespace

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  std::string tablePath;
  std::vector<std::string> runs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--table" && i + 1 < argc) {
      tablePath = argv[++i];
    } else if (!arg.starts_with("--")) {
      runs.push_back(arg);
    } else {
      std::fputs(kHelp, stderr);
      return 2;
    }
  }
  if (tablePath.empty() || runs.empty()) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  std::string text;
  if (!tool_help::ReadFile(tablePath, text)) {
    std::fprintf(stderr, "package_lookups: cannot read the table \"%s\"\n", tablePath.c_str());
    return 2;
  }
  lookup_check::Table table = lookup_check::ReadTable(text);
  std::set<lookup_check::Miss> misses, found;
  for (const std::string& run : runs) {
    if (!tool_help::ReadFile(run, text)) {
      std::fprintf(stderr, "package_lookups: cannot read the run \"%s\"\n", run.c_str());
      return 2;
    }
    lookup_check::ReadMisses(text, run, misses, table.errors, &found);
  }
  const lookup_check::Report report = lookup_check::Check(misses, table, found);
  for (const std::string& line : report.lines) std::printf("%s\n", line.c_str());
  for (const std::string& failure : report.failures) std::printf("FAIL %s\n", failure.c_str());
  return report.failures.empty() ? 0 : 1;
}
