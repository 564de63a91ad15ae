// The package's literal lookup check: every child path and template path that the game's
// code asks for by a literal name, reached by a run or not, is in the package or written,
// with its true reason, in the table beside it; every table entry is still so. The reading
// and the checks are LiteralLookups.h.
//
//   package_literals --table FILE --source SRC --package PKG
//
// Prints the lookups read and how many the package lacks, then every failure, each absent
// lookup with the file and line of its call. Exit 0 when none, 1 on failures, 2 on bad
// arguments or unreadable files.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/ProcessServices.h"
#include "platform/res/Package.h"
#include "tools/tour/checks/LiteralLookups.h"
#include "tools/tour/checks/LookupCheck.h"
#include "tools/ToolHelp.h"

namespace {

constexpr const char* kHelp =
    "usage: package_literals --table FILE --source SRC --package PKG\n"
    "Reads the game's sources below SRC for child paths and template paths asked by a\n"
    "literal name and checks each against the templates of the package PKG, and those it lacks\n"
    "against the table of names absent on purpose (tests/data/package_literals.txt): every\n"
    "absent one in the table, every table entry still absent and asked. Exit 1 on failures.\n"
    "See docs/tools.md.\n";

}  // namespace

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  std::string tablePath, sourceDir, packageDir;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--table" || arg == "--source" || arg == "--package") && i + 1 < argc) {
      (arg == "--table" ? tablePath : arg == "--source" ? sourceDir : packageDir) = argv[++i];
    } else {
      std::fputs(kHelp, stderr);
      return 2;
    }
  }
  if (tablePath.empty() || sourceDir.empty() || packageDir.empty()) {
    std::fputs(kHelp, stderr);
    return 2;
  }
  std::string text;
  if (!tool_help::ReadFile(tablePath, text)) {
    std::fprintf(stderr, "package_literals: cannot read the table \"%s\"\n", tablePath.c_str());
    return 2;
  }
  const lookup_check::Table table = lookup_check::ReadTable(text);
  std::error_code error;
  if (!std::filesystem::is_directory(packageDir, error) || !std::filesystem::is_directory(sourceDir, error)) {
    std::fprintf(stderr, "package_literals: no folder \"%s\" or \"%s\"\n", sourceDir.c_str(), packageDir.c_str());
    return 2;
  }
  processServices().package = std::make_shared<plat::Package>(packageDir);
  std::vector<std::string> unread;
  const std::vector<literal_lookups::Lookup> lookups = literal_lookups::ScanSources(sourceDir, unread);
  for (const std::string& file : unread) std::fprintf(stderr, "package_literals: %s\n", file.c_str());
  if (!unread.empty()) return 2;
  const literal_lookups::PackageIndex index = literal_lookups::PackageIndex::OfProcessPackage();
  const literal_lookups::Report report = literal_lookups::Check(lookups, index, table);
  for (const std::string& line : report.lines) std::printf("package_literals: %s\n", line.c_str());
  for (const std::string& failure : report.failures) std::printf("package_literals: FAILED %s\n", failure.c_str());
  std::printf("package_literals: %s\n", report.failures.empty() ? "ok" : "failed");
  return report.failures.empty() ? 0 : 1;
}
