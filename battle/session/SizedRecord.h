#pragma once
// A sized record of a request body: the message's byte count as int32, then its bytes.
#include <cstdint>
#include <string>

#include "net/ByteBuffer.h"

inline void WriteSizedRecord(Corvane::Net::ByteBuffer& body, const std::string& bytes) {
  body.writeInt(static_cast<std::int32_t>(bytes.size()));
  body.writeBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}
