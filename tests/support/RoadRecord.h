#pragma once
// What a loopback road saw since the last take: each request ("main/sub" and its
// bytes) and each reply's id and body, the login's snapshot left out; and the road's
// client recording into it. Main thread only.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"
#include "tests/support/LoopbackGameClient.h"

namespace testing_support {

struct RoadRecord {
  // A client to the stand-in server that records here; the record must outlive it.
  std::unique_ptr<LoopbackGameClient> recordingClient(std::chrono::milliseconds wait) {
    return std::make_unique<LoopbackGameClient>(
        wait,
        [this](const std::vector<std::uint8_t>& bytes, std::int16_t, std::int32_t) {
          requests.push_back(LoopbackGameClient::idsOf(bytes));
          requestHex.push_back(LoopbackGameClient::hex(bytes));
        },
        [this](std::int16_t id, Corvane::Net::ByteBuffer& b) {
          if (id == FakeGameServer::kPlayerLoginRsp) return;
          replies.push_back(id);
          replyHex.push_back(LoopbackGameClient::bodyHex(b));
        });
  }

  std::vector<std::string> requests, requestHex;
  std::vector<std::int16_t> replies;
  std::vector<std::string> replyHex;
};

}  // namespace testing_support
