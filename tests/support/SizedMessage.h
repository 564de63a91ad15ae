#pragma once
// A protobuf body as the colonize replies carry it: int32 size, then the message.
#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

#include "proto/Write.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

inline Bytes sizedMessage(const google::protobuf::Message& message) {
  const std::string body = Proto::serialize(message);
  Bytes b;
  b.i32(static_cast<std::int32_t>(body.size()));
  for (char c : body) b.u8(static_cast<std::uint8_t>(c));
  return b;
}

}  // namespace testing_support
