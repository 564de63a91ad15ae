#pragma once
// The text a scripted request carries first after its main and sub ids (a name, a user
// id), or its first int32, for the stand-in server's answers; empty (or the fallback)
// when the body holds none.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

// What read takes from the body after the main and sub ids; fallback when the body is short.
template <class Value, class Read>
Value RequestValue(const ServerRequest& request, Value fallback, Read read) {
  try {
    Corvane::Net::ByteBuffer b(std::vector<std::uint8_t>(request.payload));
    b.readShort();
    b.readByte_();
    return read(b);
  } catch (const std::exception&) {
    return fallback;
  }
}

inline std::string RequestText(const ServerRequest& request) {
  return RequestValue(request, std::string(), [](Corvane::Net::ByteBuffer& b) { return b.readUTF(); });
}

// The int32 a request carries first after its ids (a section, a count); fallback when none.
inline std::int32_t RequestInt(const ServerRequest& request, std::int32_t fallback) {
  return RequestValue(request, fallback, [](Corvane::Net::ByteBuffer& b) { return b.readInt(); });
}

}  // namespace testing_support
