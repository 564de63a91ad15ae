#pragma once
// The ranking season reply 2065 after its id: id 5, robot name, running flag, the unused
// int32, seconds.
#include <cstdint>
#include <vector>

#include "net/ByteBuffer.h"

namespace rank_challenge_tests {

inline std::vector<std::uint8_t> seasonReply(bool running, std::int32_t seconds) {
  Corvane::Net::ByteBuffer b;
  b.writeInt(5);
  b.writeUTF("robot");
  b.writeBool(running);
  b.writeInt(0);
  b.writeInt(seconds);
  return b.byteArry();
}

}  // namespace rank_challenge_tests
