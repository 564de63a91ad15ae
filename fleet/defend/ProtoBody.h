#pragma once
// Protobuf bodies of the layout requests and replies: a signed 32-bit size, then
// exactly that many bytes of one message.
#include <cstdint>
#include <string>

#include "net/ByteBuffer.h"
#include "proto/Parse.h"
#include "proto/Write.h"

namespace fleet_wire {

// Throws BufferFormatError for a size past the received bytes or bytes that are
// not one well-formed message; nothing else is read then.
template <class Message>
Message ReadSized(Corvane::Net::ByteBuffer& buffer, const char* what) {
  const std::int32_t size = buffer.readInt();
  if (size < 0 || size > buffer.remaining()) {
    throw Corvane::Net::BufferFormatError(std::string(what) + ": size past the received bytes");
  }
  const auto bytes = buffer.readSpan(static_cast<std::size_t>(size));
  Message message;
  if (!Proto::parseBounded(message, bytes.data(), bytes.size())) {
    throw Corvane::Net::BufferFormatError(std::string(what) + ": not a valid message");
  }
  return message;
}

template <class Message>
void WriteSized(Corvane::Net::ByteBuffer& buffer, const Message& message) {
  const std::string body = Proto::serialize(message);
  buffer.writeInt(static_cast<std::int32_t>(body.size()));
  buffer.writeBytes({reinterpret_cast<const std::uint8_t*>(body.data()), body.size()});
}

}  // namespace fleet_wire
