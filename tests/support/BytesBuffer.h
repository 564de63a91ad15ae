#pragma once
// A read buffer over the bytes a test wrote.
#include <cstdint>
#include <vector>

#include "net/ByteBuffer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

inline Corvane::Net::ByteBuffer over(const Bytes& b) { return Corvane::Net::ByteBuffer(std::vector<std::uint8_t>(b.data())); }

}  // namespace testing_support
