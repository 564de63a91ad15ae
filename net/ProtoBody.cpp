/*
 * Writes protobuf messages into a body buffer, with or without a leading 4-byte size, and reads
 * the sized form back. Each write measures the message first and reserves exactly that room, then
 * serialises into it. readInto checks the size before parsing and puts the position back on each
 * failure it reports, while requireStatus inspects a parsed reply by reflection.
 */
#include "net/ProtoBody.h"

#include <limits>
#include <string>

#include <google/protobuf/descriptor.h>

#include "proto/Parse.h"
#include "proto/Write.h"

namespace Corvane::Net::ProtoBody {
namespace {

// The message must not change between this call and the write, since the reserved room fits only
// the size measured here.
std::int32_t checkedSize(const google::protobuf::MessageLite& message) {
  const std::size_t size = message.ByteSizeLong();
  if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw ByteBufferError("message too large for a body");
  }
  return static_cast<std::int32_t>(size);
}

}  // namespace

void write(ByteBuffer& body, const google::protobuf::MessageLite& message) {
  const std::int32_t size = checkedSize(message);
  const std::int32_t at = body.position();
  // Reserve size and message at once so a buffer that cannot take them is left untouched.
  const auto room = body.writeSpan(4 + static_cast<std::size_t>(size));
  // Steps back so the size fills the first 4 reserved bytes. A 10-byte message written at position
  // 2 has its size at 2, its bytes from 6, and leaves the position at 16.
  body.setPosition(at);
  body.writeInt(size);
  Proto::writeCachedDeterministic(message, room.data() + 4, static_cast<std::size_t>(size));
  body.setPosition(at + 4 + size);
}

void writeUnsized(ByteBuffer& body, const google::protobuf::MessageLite& message) {
  const std::int32_t size = checkedSize(message);
  const auto room = body.writeSpan(static_cast<std::size_t>(size));
  Proto::writeCachedDeterministic(message, room.data(), static_cast<std::size_t>(size));
}

void readInto(ByteBuffer& body, google::protobuf::Message& message) {
  const std::int32_t at = body.position();
  const std::int32_t size = body.readInt();
  if (size < 0) {
    body.setPosition(at);
    throw BufferFormatError("negative message size " + std::to_string(size));
  }
  if (size > body.remaining()) {
    body.setPosition(at);
    throw EndOfDataError("message size " + std::to_string(size) + " runs past the end: " +
                         std::to_string(body.remaining()) + " bytes left");
  }
  const auto bytes = body.readSpan(static_cast<std::size_t>(size));
  if (!Proto::parseWhole(message, bytes.data(), size)) {
    // Only the position is restored; nothing here resets the message, so the caller should discard
    // it.
    body.setPosition(at);
    throw BufferFormatError("malformed " + message.GetTypeName() + " of " + std::to_string(size) + " bytes");
  }
}

void requireStatus(const google::protobuf::Message& reply, const char* field) {
  const google::protobuf::FieldDescriptor* status = reply.GetDescriptor()->FindFieldByName(field);
  // The field's kind is tested before HasField, which protobuf does not allow on a repeated field.
  // An unknown field name fails just like an unset one.
  if (status && status->type() == google::protobuf::FieldDescriptor::TYPE_MESSAGE && !status->is_repeated() &&
      reply.GetReflection()->HasField(reply, status)) {
    return;
  }
  throw BufferFormatError(reply.GetTypeName() + ": no " + field + " record");
}

}  // namespace Corvane::Net::ProtoBody
