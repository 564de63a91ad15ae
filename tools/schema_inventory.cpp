// Lists every schema file of the set with its package and its message and field counts,
// then the full names of both definitions of the award pair the map and corps server
// files share. The same text on every run.
#include <google/protobuf/descriptor.h>

#include <cstdio>
#include <string>

#include "proto/SchemaReflection.h"
#include "tools/ToolHelp.h"

namespace {

int fieldCount(const google::protobuf::FileDescriptor& file) {
  int fields = 0;
  for (int i = 0; i < file.message_type_count(); ++i) fields += file.message_type(i)->field_count();
  return fields;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: schema_inventory\n"
    "Prints every schema file with its package and message and field counts, then both\n"
    "definitions of the award pair the map and corps server files share; the same on every run.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  int missing = 0;
  for (std::string_view path : Proto::schemaFiles()) {
    const auto* file = Proto::schemaFile(path);
    if (file == nullptr) {
      std::printf("%.*s: not registered\n", static_cast<int>(path.size()), path.data());
      ++missing;
      continue;
    }
    std::printf("%s package=%s messages=%d fields=%d\n", file->name().c_str(),
                file->package().empty() ? "(none)" : file->package().c_str(), file->message_type_count(),
                fieldCount(*file));
  }
  const auto* pool = google::protobuf::DescriptorPool::generated_pool();
  std::printf("award pair:\n");
  for (const char* name : {"LOGIC_CORPS_GET_PLAYER_AWARD", "CORPS_LOGIC_GET_PLAYER_AWARD"}) {
    for (const std::string& full : {std::string(name), "Proto." + std::string(name)}) {
      const auto* message = pool->FindMessageTypeByName(full);
      if (message == nullptr) {
        std::printf("  %s: missing\n", full.c_str());
        ++missing;
        continue;
      }
      std::printf("  %s in %s, %d fields\n", message->full_name().c_str(), message->file()->name().c_str(),
                  message->field_count());
    }
  }
  return missing == 0 ? 0 : 1;
}
