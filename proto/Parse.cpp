#include "proto/Parse.h"

#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include "proto/FieldPlan.h"
#include "proto/TextRepair.h"

namespace Proto {

namespace {

using google::protobuf::Message;

// Drops the unknown fields of `message` and every record below it, visiting only the
// record fields (the library's own walk lists every set field of every record).
void discardUnknownFields(Message& message, const FieldPlan& plan) {
  const auto* reflection = message.GetReflection();
  if (!reflection->GetUnknownFields(message).empty()) reflection->MutableUnknownFields(&message)->Clear();
  if (plan.recordMaps) {
    // Records inside map values: the library's walk, which knows the map's own storage.
    message.DiscardUnknownFields();
    return;
  }
  for (const auto& [field, recordPlan] : plan.records) {
    if (field->is_repeated()) {
      const int count = reflection->FieldSize(message, field);
      for (int i = 0; i < count; ++i) {
        discardUnknownFields(*reflection->MutableRepeatedMessage(&message, field, i), *recordPlan);
      }
    } else if (reflection->HasField(message, field)) {
      discardUnknownFields(*reflection->MutableMessage(&message, field), *recordPlan);
    }
  }
}

}  // namespace

bool parseWhole(google::protobuf::Message& message, const std::uint8_t* data, int size) {
  if (message.ParseFromArray(data, size)) return true;
  // Only a failed parse pays for the walk: the text check is one reason it fails.
  const auto repaired = withTextsRepaired(*message.GetDescriptor(), data, size);
  return repaired && message.ParseFromString(*repaired);
}

bool parseBounded(google::protobuf::Message& message, const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t kNoBytes = 0;
  if (size > kMaxBodyBytes || (data == nullptr && size != 0)) {
    message.Clear();
    return false;
  }
  if (!parseWhole(message, size == 0 ? &kNoBytes : data, static_cast<int>(size))) {
    // A failed parse leaves whatever it read so far; none of it may be applied.
    message.Clear();
    return false;
  }
  discardUnknownFields(message, fieldPlanOf(*message.GetDescriptor()));
  return true;
}

}  // namespace Proto
