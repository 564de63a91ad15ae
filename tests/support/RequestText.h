#pragma once
// The text a scripted request carries first after its main and sub ids (a name, a user
// id), for the stand-in server's answers; empty when the body holds none.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

inline std::string RequestText(const ServerRequest& request) {
  try {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(request.payload));
    b.readShort();
    b.readByte_();
    return b.readUTF();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace testing_support
