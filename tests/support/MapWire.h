#pragma once
// Byte builders of the map manager's replies (a message, then a plain tail of
// attack-fleet and colonize-station records) and a decoder of its requests,
// for the map tests, the fuzz seeds and the stand-in servers. Header-only.
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message_lite.h>

#include "net/ByteBuffer.h"

namespace testing_support {

// A protobuf reply: the id, the message's size, the message, then the tail.
inline std::vector<std::uint8_t> mapReply(std::int16_t id, const google::protobuf::MessageLite& message,
                                          const std::vector<std::uint8_t>& tail = {}) {
  Corvane::Net::ByteBuffer b;
  b.writeShort(id);
  const std::string bytes = message.SerializeAsString();
  b.writeInt(static_cast<std::int32_t>(bytes.size()));
  for (const char c : bytes) b.writeByte(static_cast<std::int8_t>(c));
  for (const std::uint8_t c : tail) b.writeByte(static_cast<std::int8_t>(c));
  return b.byteArry();
}

// The plain fields of a tail or a plain reply.
class MapTail {
 public:
  // One attack fleet without formations: uid, count 0, formation type.
  MapTail& fleet(std::int32_t uid, std::int8_t formationType = 1) {
    b_.writeInt(uid);
    b_.writeByte(0);
    b_.writeByte(formationType);
    return *this;
  }
  // One colonize station: its row id, then the record as the tests' station reader takes it (the uid).
  MapTail& station(std::int16_t sid, std::int32_t uid) {
    b_.writeShort(sid);
    b_.writeInt(uid);
    return *this;
  }
  MapTail& i32(std::int32_t v) {
    b_.writeInt(v);
    return *this;
  }
  MapTail& flag(bool v) {
    b_.writeBool(v);
    return *this;
  }
  MapTail& text(const std::string& v) {
    b_.writeUTF(v);
    return *this;
  }
  std::vector<std::uint8_t> bytes() const { return b_.byteArry(); }

 private:
  Corvane::Net::ByteBuffer b_;
};

// A plain reply: the id, then the fields.
inline std::vector<std::uint8_t> plainReply(std::int16_t id, const MapTail& fields) {
  Corvane::Net::ByteBuffer b;
  b.writeShort(id);
  for (const std::uint8_t c : fields.bytes()) b.writeByte(static_cast<std::int8_t>(c));
  return b.byteArry();
}

// A sent request: its ids and what its body holds.
struct MapRequest {
  enum class Body { Bare, Flag, Message };
  std::int16_t main = 0;
  std::uint8_t sub = 0;
  bool watched = false;
  Body kind = Body::Bare;
  bool flag = false;
  // The message bytes after the size word.
  std::string message;

  template <class M>
  M as() const {
    M m;
    m.ParseFromString(message);
    return m;
  }
};

// A request payload (main, sub, body) decoded; bodyKind says which shape to expect
// where one byte could be a flag or part of a size word.
inline MapRequest decodeMapRequest(Corvane::Net::ByteBuffer payload, std::int16_t watchedMain) {
  MapRequest r;
  payload.setPosition(0);
  r.main = payload.readShort();
  r.sub = static_cast<std::uint8_t>(payload.readByte());
  r.watched = watchedMain != 0;
  const std::int32_t left = payload.length() - payload.position();
  if (left == 1) {
    r.kind = MapRequest::Body::Flag;
    r.flag = payload.readBool();
  } else if (left >= 4) {
    r.kind = MapRequest::Body::Message;
    const std::int32_t size = payload.readInt();
    for (std::int32_t i = 0; i < size; ++i) r.message.push_back(static_cast<char>(payload.readByte()));
  }
  return r;
}

}  // namespace testing_support
