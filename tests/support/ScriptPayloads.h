#pragma once
// Payloads of scripted replies: the reply id, the message's 32-bit size and the
// message (or a body as it is); and such a payload framed as the stand-in game
// server sends it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "proto/Write.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

inline std::vector<std::uint8_t> sizedPayload(std::int16_t id, const google::protobuf::Message& m) {
  const std::string body = Proto::serialize(m);
  Bytes b;
  b.i16(id).i32(static_cast<std::int32_t>(body.size()));
  for (const char c : body) b.u8(static_cast<std::uint8_t>(c));
  return b.data();
}

// The reply id, then the body as it is.
inline std::vector<std::uint8_t> bytesPayload(std::int16_t id, const Bytes& body) {
  Bytes b;
  b.i16(id).append(body.data());
  return b.data();
}

inline Frame framedPayload(const std::vector<std::uint8_t>& payload) {
  return ScriptedServer::reply(static_cast<std::int16_t>(payload[0] | (payload[1] << 8)),
                               std::span<const std::uint8_t>(payload).subspan(2));
}

}  // namespace testing_support
