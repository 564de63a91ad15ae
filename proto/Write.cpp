/*
 * Serializes messages with negative zeros left out of the planned fields and map entries in key
 * order. A read-only walk first looks for a negative zero; only if one is found is the message
 * copied, and the copy fixed by the same walk in its mutating form. Sizing then caches lengths
 * that the final write depends on, so the message must not change between the two.
 */
#include "proto/Write.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <memory>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/message.h>

#include "proto/FieldPlan.h"

namespace Proto {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// -0.0 == 0.0 holds, so the comparison alone cannot tell them apart; the sign bit does.
bool isNegativeZero(double value) { return value == 0.0 && std::signbit(value); }

// Finds negative zeros in `message`; when `fix` (the same message, mutable) is
// given, resets them all, otherwise stops at the first. Map entries are visited as
// the records they are stored as.
bool negativeZeros(const Message& message, Message* fix, const FieldPlan& plan) {
  const auto* reflection = message.GetReflection();
  bool found = false;
  for (const FieldDescriptor* field : plan.zeroable) {
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_FLOAT) {
      if (!isNegativeZero(reflection->GetFloat(message, field))) continue;
      if (!fix) return true;
      reflection->SetFloat(fix, field, 0.0f);
    } else {
      if (!isNegativeZero(reflection->GetDouble(message, field))) continue;
      if (!fix) return true;
      reflection->SetDouble(fix, field, 0.0);
    }
    found = true;
  }
  for (const auto* records : {&plan.records, &plan.maps}) {
    for (const auto& [field, recordPlan] : *records) {
      if (field->is_repeated()) {
        const int count = reflection->FieldSize(message, field);
        for (int k = 0; k < count; ++k) {
          Message* child = fix ? reflection->MutableRepeatedMessage(fix, field, k) : nullptr;
          // The call stands to the right of |=, so it still runs once found is true and later
          // records are fixed too.
          found |= negativeZeros(reflection->GetRepeatedMessage(message, field, k), child, *recordPlan);
          if (found && !fix) return true;
        }
      } else if (reflection->HasField(message, field)) {
        // Reached only for a record that is present: MutableMessage would create an absent one,
        // and it would then be written.
        Message* child = fix ? reflection->MutableMessage(fix, field) : nullptr;
        found |= negativeZeros(reflection->GetMessage(message, field), child, *recordPlan);
        if (found && !fix) return true;
      }
    }
  }
  return found;
}

bool negativeZeros(const Message& message, Message* fix) {
  return negativeZeros(message, fix, fieldPlanOf(*message.GetDescriptor()));
}

template <typename Bytes>
bool appendTo(const Message& message, Bytes& out) {
  std::unique_ptr<Message> copy;
  const Message* source = &message;
  if (negativeZeros(message, nullptr)) {
    // New gives the same concrete type, and the fix goes to the copy because the caller's message
    // is const.
    copy.reset(message.New());
    copy->CopyFrom(message);
    negativeZeros(*copy, copy.get());
    source = copy.get();
  }
  const std::size_t size = source->ByteSizeLong();
  // Tested before the resize, so a failure leaves out as it was.
  if (size > static_cast<std::size_t>(INT_MAX)) return false;
  const std::size_t start = out.size();
  out.resize(start + size);
  writeCachedDeterministic(*source, reinterpret_cast<std::uint8_t*>(out.data()) + start, size);
  return true;
}

}  // namespace

void writeCachedDeterministic(const google::protobuf::MessageLite& message, std::uint8_t* out, std::size_t size) {
  // The cast needs size within INT_MAX, which appendTo has checked.
  google::protobuf::io::ArrayOutputStream array(out, static_cast<int>(size));
  google::protobuf::io::CodedOutputStream stream(&array);
  stream.SetSerializationDeterministic(true);
  message.SerializeWithCachedSizes(&stream);
}

// Passing one message as both views selects the mutating walk, which goes on past the first hit.
bool normaliseNegativeZero(Message& message) { return negativeZeros(message, &message); }

std::string serialize(const Message& message) {
  std::string bytes;
  appendTo(message, bytes);
  return bytes;
}

bool appendSerialized(const Message& message, std::vector<std::uint8_t>& out) { return appendTo(message, out); }

}  // namespace Proto
