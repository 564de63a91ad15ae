#include "proto/Status.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "proto/Common.pb.h"

namespace Proto {

const ResultInfo* statusOf(const google::protobuf::Message& message) {
  const google::protobuf::Descriptor* type = message.GetDescriptor();
  const google::protobuf::Reflection* reflection = message.GetReflection();
  for (int i = 0; i < type->field_count(); ++i) {
    const google::protobuf::FieldDescriptor* field = type->field(i);
    if (field->is_repeated() || field->message_type() != ResultInfo::descriptor()) continue;
    if (!reflection->HasField(message, field)) return nullptr;
    // A message built by reflection holds a record of another class; it has no status here.
    return google::protobuf::DynamicCastToGenerated<ResultInfo>(&reflection->GetMessage(message, field));
  }
  return nullptr;
}

}  // namespace Proto
