#pragma once
// A protobuf message inside a request or reply body: its size as a 32-bit
// little-endian signed integer, then its bytes. In a reply the size sits at
// payload offset 2 (just after the reply id) and the message at offset 6;
// bodies that put plain fields first carry the size at the read position.
#include <cstdint>

#include <google/protobuf/message.h>

#include "net/ByteBuffer.h"

namespace Corvane::Net::ProtoBody {

// Offsets in a reply payload.
constexpr std::int32_t kReplySizeOffset = 2;
constexpr std::int32_t kReplyMessageOffset = 6;

// The size then the message, serialised once straight into the body (an
// empty message is a size of 0 and no bytes; map entries by ascending key). Throws ByteBufferError and
// writes nothing when the body cannot take it.
void write(ByteBuffer& body, const google::protobuf::MessageLite& message);
// The message alone, with no size before it.
void writeUnsized(ByteBuffer& body, const google::protobuf::MessageLite& message);

// Reads the size at the position and parses exactly that many bytes into
// `message`, which should be fresh. A negative size or one past the stored
// bytes throws before the message is touched and leaves the position; bytes
// that are no well-formed message throw BufferFormatError (a text that is not
// UTF-8 reads with U+FFFD and does not fail the message). On success the
// position is just past the message, where any plain fields that follow begin.
void readInto(ByteBuffer& body, google::protobuf::Message& message);

template <typename M>
M read(ByteBuffer& body) {
  M message;
  readInto(body, message);
  return message;
}

// The reply form: the size at payload offset 2, whatever the position.
template <typename M>
M readReply(ByteBuffer& reply) {
  reply.setPosition(kReplySizeOffset);
  return read<M>(reply);
}

// A reply that lacks its status record (the message field `field`) is
// malformed: throws BufferFormatError naming the message, so the dispatch
// logs it and the handler applies nothing and shows no warning.
void requireStatus(const google::protobuf::Message& reply, const char* field = "result");

// read and readReply of a message that must carry its `result`.
template <typename M>
M readWithStatus(ByteBuffer& body) {
  M message = read<M>(body);
  requireStatus(message);
  return message;
}
template <typename M>
M readStatusReply(ByteBuffer& reply) {
  reply.setPosition(kReplySizeOffset);
  return readWithStatus<M>(reply);
}

}  // namespace Corvane::Net::ProtoBody
