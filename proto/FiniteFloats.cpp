#include "proto/FiniteFloats.h"

#include <cmath>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace Proto {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

std::string pathOf(const std::string& prefix, const FieldDescriptor& field, int index) {
  std::string path = prefix.empty() ? field.name() : prefix + "." + field.name();
  if (index >= 0) path += "[" + std::to_string(index) + "]";
  return path;
}

std::optional<std::string> search(const Message& message, const std::string& prefix);

// One value of the field: index -1 for a singular one. Nesting is as deep as
// the parse allowed, which protobuf's recursion limit bounds.
std::optional<std::string> checkValue(const Message& message, const Reflection& r, const FieldDescriptor& field,
                                      int index, const std::string& prefix) {
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_FLOAT: {
      const float v = index < 0 ? r.GetFloat(message, &field) : r.GetRepeatedFloat(message, &field, index);
      if (std::isfinite(v)) return std::nullopt;
      return pathOf(prefix, field, index);
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
      const double v = index < 0 ? r.GetDouble(message, &field) : r.GetRepeatedDouble(message, &field, index);
      if (std::isfinite(v)) return std::nullopt;
      return pathOf(prefix, field, index);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return search(index < 0 ? r.GetMessage(message, &field) : r.GetRepeatedMessage(message, &field, index),
                    pathOf(prefix, field, index));
    default:
      return std::nullopt;
  }
}

std::optional<std::string> search(const Message& message, const std::string& prefix) {
  const Reflection& r = *message.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  r.ListFields(message, &fields);
  for (const FieldDescriptor* field : fields) {
    const int count = field->is_repeated() ? r.FieldSize(message, field) : 1;
    for (int i = 0; i < count; ++i) {
      if (auto bad = checkValue(message, r, *field, field->is_repeated() ? i : -1, prefix)) return bad;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> nonFiniteField(const Message& message) { return search(message, {}); }

}  // namespace Proto
