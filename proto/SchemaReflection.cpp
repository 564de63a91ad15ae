/*
 * Looks a schema file's descriptor up by its exact path among the linked generated schemas.
 */
#include "proto/SchemaReflection.h"

#include <google/protobuf/descriptor.h>

#include <string>

namespace Proto {

const google::protobuf::FileDescriptor* schemaFile(std::string_view path) {
  return google::protobuf::DescriptorPool::generated_pool()->FindFileByName(std::string(path));
}

}  // namespace Proto
