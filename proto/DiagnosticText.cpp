/*
 * Prints a message as JSON, falling back to its type name.
 */
#include "proto/DiagnosticText.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

namespace Proto {

std::string diagnosticText(const google::protobuf::Message& message) {
  std::string text;
  // On failure whatever `text` holds is dropped.
  if (!google::protobuf::util::MessageToJsonString(message, &text).ok()) {
    return message.GetDescriptor()->full_name() + " (not printable)";
  }
  return text;
}

}  // namespace Proto
