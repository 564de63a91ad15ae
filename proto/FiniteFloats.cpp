#include "proto/FiniteFloats.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace Proto {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Whether a message of the type can hold a float or a double at any depth, kept per
// type: a list of records without floats (map cells, say) is not walked at all. A
// type met again while it is being looked at counts as holding floats, which only
// costs a walk.
bool holdsFloats(const Descriptor& type) {
  thread_local std::unordered_map<const Descriptor*, bool> known;
  if (auto found = known.find(&type); found != known.end()) return found->second;
  known[&type] = true;
  bool holds = false;
  for (int i = 0; i < type.field_count() && !holds; ++i) {
    const FieldDescriptor& field = *type.field(i);
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_FLOAT:
      case FieldDescriptor::CPPTYPE_DOUBLE: holds = true; break;
      case FieldDescriptor::CPPTYPE_MESSAGE: holds = holdsFloats(*field.message_type()); break;
      default: break;
    }
  }
  known[&type] = holds;
  return holds;
}

bool worthChecking(const FieldDescriptor& field) {
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_FLOAT:
    case FieldDescriptor::CPPTYPE_DOUBLE: return true;
    case FieldDescriptor::CPPTYPE_MESSAGE: return holdsFloats(*field.message_type());
    default: return false;
  }
}

// The field's step of a path: its name, with the index of a repeated one.
std::string stepOf(const FieldDescriptor& field, int index) {
  std::string step = field.name();
  if (index >= 0) step += "[" + std::to_string(index) + "]";
  return step;
}

std::optional<std::string> search(const Message& message);

// One value of the field: index -1 for a singular one. The path is built only for a
// value that is not finite. Nesting is as deep as the parse allowed, which protobuf's
// recursion limit bounds.
std::optional<std::string> checkValue(const Message& message, const Reflection& r, const FieldDescriptor& field,
                                      int index) {
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_FLOAT: {
      const float v = index < 0 ? r.GetFloat(message, &field) : r.GetRepeatedFloat(message, &field, index);
      if (std::isfinite(v)) return std::nullopt;
      return stepOf(field, index);
    }
    case FieldDescriptor::CPPTYPE_DOUBLE: {
      const double v = index < 0 ? r.GetDouble(message, &field) : r.GetRepeatedDouble(message, &field, index);
      if (std::isfinite(v)) return std::nullopt;
      return stepOf(field, index);
    }
    case FieldDescriptor::CPPTYPE_MESSAGE: {
      auto inner = search(index < 0 ? r.GetMessage(message, &field) : r.GetRepeatedMessage(message, &field, index));
      if (!inner) return std::nullopt;
      return stepOf(field, index) + "." + *inner;
    }
    default:
      return std::nullopt;
  }
}

std::optional<std::string> search(const Message& message) {
  if (!holdsFloats(*message.GetDescriptor())) return std::nullopt;
  const Reflection& r = *message.GetReflection();
  std::vector<const FieldDescriptor*> fields;
  r.ListFields(message, &fields);
  for (const FieldDescriptor* field : fields) {
    if (!worthChecking(*field)) continue;
    const int count = field->is_repeated() ? r.FieldSize(message, field) : 1;
    for (int i = 0; i < count; ++i) {
      if (auto bad = checkValue(message, r, *field, field->is_repeated() ? i : -1)) return bad;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> nonFiniteField(const Message& message) { return search(message); }

}  // namespace Proto
