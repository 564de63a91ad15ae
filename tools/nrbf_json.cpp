// Converts object files of the platform's binary object format to their JSON
// form and back, so test data can be read and written by hand.
//   nrbf_json to-json <object file> [<json file>]
//   nrbf_json to-nrbf <json file> <object file>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/nrbf/Reader.h"
#include "platform/nrbf/TreeJson.h"
#include "platform/nrbf/Writer.h"
#include "platform/sys/FileIo.h"
#include "tools/ToolHelp.h"

namespace {

// 64 shifted left by 20 is 67,108,864 bytes (64 MiB), the cap on the input file in both
// directions.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// Returns 2, so a caller can tell a wrong command line from a failed conversion, which returns 1.
int usage() {
  std::fprintf(stderr, "usage: nrbf_json to-json <object file> [<json file>]\n"
                       "       nrbf_json to-nrbf <json file> <object file>\n");
  return 2;
}

// The place named is the input path for read, parse and conversion errors, and the output path
// when writing fails.
int fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "nrbf_json: %s: %s\n", where.c_str(), what.c_str());
  return 1;
}

// The optional holds the error text, so an empty one means the write succeeded.
int writeOut(const char* path, const std::string& bytes) {
  if (std::optional<std::string> failure = plat::fileio::writeAtomically(path, bytes)) return fail(path, *failure);
  return 0;
}

int toJson(const char* input, const char* output) {
  plat::fileio::ReadResult in = plat::fileio::readFile(input, kMaxFileBytes);
  if (!in.ok()) return fail(input, in.error);
  // Object files of whatever classes are accepted, since the tree is only turned into JSON text.
  plat::nrbf::ReadOptions options{plat::nrbf::ClassAllowList::any(), {}};
  // The reader gets the same cap as the file read above, so the two limits agree.
  options.limits.maxBytes = kMaxFileBytes;
  plat::nrbf::ReadResult tree = plat::nrbf::read(in.bytes, options);
  if (!tree.ok()) return fail(input, tree.error);
  // With the replace handler, bytes that are not valid UTF-8 become U+FFFD instead of making dump
  // throw; such a string does not convert back to its original bytes.
  std::string text = plat::nrbf::treeToJson(tree.root).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!output) {
    std::cout << text;
    return 0;
  }
  return writeOut(output, text);
}

// Each stage returns on its first error, so the output path is touched only once the whole tree
// has been encoded.
int toNrbf(const char* input, const char* output) {
  plat::fileio::ReadResult in = plat::fileio::readFile(input, kMaxFileBytes);
  if (!in.ok()) return fail(input, in.error);
  // Exceptions are switched off here, so malformed text yields a discarded value, tested next.
  plat::nrbf::Json json = plat::nrbf::Json::parse(in.bytes, nullptr, false);
  if (json.is_discarded()) return fail(input, "not JSON");
  plat::nrbf::TreeFromJson tree = plat::nrbf::treeFromJson(json);
  if (!tree.ok()) return fail(input, tree.error);
  plat::nrbf::WriteResult bytes = plat::nrbf::write(tree.root);
  if (!bytes.ok()) return fail(input, bytes.error);
  return writeOut(output, bytes.bytes);
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: nrbf_json to-json <object file> [<json file>]\n"
    "       nrbf_json to-nrbf <json file> <object file>\n"
    "Converts object files of the platform's binary object format to JSON and back;\n"
    "to-json without a JSON file prints the JSON.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  // Checked before argv[1] is read; the count includes the program name, so 3 means a command and
  // one path.
  if (argc < 3) return usage();
  std::string_view command = argv[1];
  if (command == "to-json" && argc <= 4) return toJson(argv[2], argc == 4 ? argv[3] : nullptr);
  if (command == "to-nrbf" && argc == 4) return toNrbf(argv[2], argv[3]);
  return usage();
}
