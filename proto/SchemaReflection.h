#pragma once
// The schema files' descriptors, and the list of every file in the set.
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace google::protobuf {
class FileDescriptor;
}

namespace Proto {

// The descriptor of a schema file ("proto/Common.proto") in the generated pool, or
// null when no linked schema has that path.
const google::protobuf::FileDescriptor* schemaFile(std::string_view path);

// Every schema file of the set, by path, in sorted order: what the one protoc run compiled.
const std::vector<std::string_view>& schemaFiles();

// A file path as a template argument.
template <std::size_t N>
struct SchemaPath {
  char text[N];
  constexpr SchemaPath(const char (&path)[N]) { std::copy_n(path, N, text); }  // NOLINT: implicit by design
};

// The descriptor holder of one schema file: its descriptor, looked up once. A message's
// descriptor is Descriptor()->message_type(position - 1), its place in the file.
template <SchemaPath Path>
struct FileReflection {
  static const google::protobuf::FileDescriptor* Descriptor() {
    static const google::protobuf::FileDescriptor* const file = schemaFile(Path.text);
    return file;
  }
};

using CommonReflection = FileReflection<"proto/Common.proto">;
using ObjectReflection = FileReflection<"proto/Object.proto">;
using SlgObjProtoReflection = FileReflection<"proto/SlgObjProto.proto">;
using SlgServerReflection = FileReflection<"proto/SlgServer.proto">;
using SlgAoiReflection = FileReflection<"proto/SlgAoi.proto">;
using SlgCorpsReflection = FileReflection<"proto/SlgCorps.proto">;
using PublicServiceReflection = FileReflection<"proto/PublicService.proto">;
using DemoInfoReflection = FileReflection<"proto/demoInfo.proto">;
using MessageReflection = FileReflection<"proto/Message.proto">;

}  // namespace Proto
