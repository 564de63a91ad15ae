#pragma once
// Hands a reply body to the manager registry's handler of its id, as the network pump would.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "core/GeneralManager.h"
#include "net/ByteBuffer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

inline void deliverReply(std::int16_t id, const Bytes& body) {
  auto handler = GeneralManager::FindHandler(id);
  ASSERT_TRUE(handler) << "no handler for " << id;
  std::vector<std::uint8_t> copy = body.data();
  Corvane::Net::ByteBuffer buffer(std::move(copy));
  handler(id, buffer);
}

// A whole reply, its id first, to the handler of that id.
inline void deliverReply(const Bytes& reply) {
  deliverReply(static_cast<std::int16_t>(reply.data()[0] | (reply.data()[1] << 8)), reply);
}

}  // namespace testing_support
