// Scrambles a plain configuration table for packaging, or unscrambles a
// packaged one back to XML: the operation is its own inverse.
//   table_scramble [--seed N] <input> <output>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/tables/SampleFactory.h"
#include "core/tables/TableScramble.h"
#include "core/tables/TableSettings.h"
#include "platform/sys/FileIo.h"
#include "tools/ToolHelp.h"

namespace {

// Returns the exit status so that main can end with it directly: 2 for a wrong command line, as
// against 1 for a file that cannot be read or written.
int usage() {
  std::fprintf(stderr, "usage: table_scramble [--seed N] <input> <output>\n"
                       "  N is the stored seed (decimal or 0x hex); the default is the app's.\n");
  return 2;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: table_scramble [--seed N] <input> <output>\n"
    "Scrambles a plain configuration table into its stored form, or a stored one back to XML\n"
    "(the operation is its own inverse). N: the stored seed, decimal or 0x hex (default the app's).\n"
    "Prints nothing on success.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  TableSettings settings;
  int arg = 1;
  if (arg < argc && std::string_view(argv[arg]) == "--seed") {
    if (arg + 1 >= argc) return usage();
    char* end = nullptr;
    long long seed = std::strtoll(argv[arg + 1], &end, 0);
    // Both spellings of a 32-bit value pass, signed from INT32_MIN and unsigned up to UINT32_MAX.
    // Trailing characters stop the parse early and are refused; a number too long for strtoll
    // saturates outside the range, so it is refused too.
    if (!end || *end != '\0' || seed < INT32_MIN || seed > UINT32_MAX) {
      std::fprintf(stderr, "table_scramble: '%s' is not a 32-bit seed\n", argv[arg + 1]);
      return 2;
    }
    // Going through uint32_t keeps the low 32 bits: 0xFFFFFFFF and -1 both give the seed -1, hence
    // the same key.
    settings.seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(seed));
    arg += 2;
  }
  if (argc - arg != 2) return usage();
  plat::fileio::ReadResult in = plat::fileio::readFile(argv[arg], SampleFactory::kMaxTableBytes);
  if (!in.ok()) {
    std::fprintf(stderr, "table_scramble: %s: %s\n", argv[arg], in.error.c_str());
    return 1;
  }
  scrambleInPlace(in.bytes, tableKey(settings.seed));
  // The input has been read in full by now, so the output path may name the same file.
  if (std::optional<std::string> failure = plat::fileio::writeAtomically(argv[arg + 1], in.bytes)) {
    std::fprintf(stderr, "table_scramble: %s: %s\n", argv[arg + 1], failure->c_str());
    return 1;
  }
  return 0;
}
