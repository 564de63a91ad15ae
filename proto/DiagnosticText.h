#pragma once
// A message as text for diagnostics: its proto3 JSON form.
#include <string>

namespace google::protobuf {
class Message;
}

namespace Proto {

// Field names in lower camel case, fields at their defaults left out, 64-bit numbers
// as strings. Should the printer refuse the message, its type name and "(not printable)".
std::string diagnosticText(const google::protobuf::Message& message);

}  // namespace Proto
