#pragma once
// An offline tool has no game server: while an OfflineRequests lives, the requests the
// client code sends (death reports, battle reports, ...) are counted by their ids instead
// of each being dropped with a warning, and its end prints one closing line on stderr
// naming them ("TOOL: 430 requests dropped offline: 3006/8 x430"), nothing when none was
// sent. One at a time, main thread only.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "net/ByteBuffer.h"
#include "player/GameRequests.h"

namespace demo_support {

class OfflineRequests {
 public:
  explicit OfflineRequests(std::string tool) : tool_(std::move(tool)) {
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t, std::int32_t) { count(payload); });
  }
  ~OfflineRequests() {
    SetGameRequestSender({});
    if (total_ == 0) return;
    std::string line = tool_ + ": " + std::to_string(total_) + " requests dropped offline:";
    for (const auto& [ids, n] : byIds_) {
      line += " " + std::to_string(ids.first) + "/" + std::to_string(ids.second) + " x" + std::to_string(n);
    }
    std::fprintf(stderr, "%s\n", line.c_str());
  }
  OfflineRequests(const OfflineRequests&) = delete;
  OfflineRequests& operator=(const OfflineRequests&) = delete;

 private:
  // The ids are the payload's first three bytes: the main id (16 bits, low byte first), the sub id.
  void count(const Corvane::Net::ByteBuffer& payload) {
    const std::vector<std::uint8_t> bytes = payload.byteArry();
    std::pair<int, int> ids{0, 0};
    if (bytes.size() >= 3) ids = {std::int16_t(bytes[0] | (bytes[1] << 8)), bytes[2]};
    ++byIds_[ids];
    ++total_;
  }

  std::string tool_;
  std::map<std::pair<int, int>, long> byIds_;
  long total_ = 0;
};

}  // namespace demo_support
