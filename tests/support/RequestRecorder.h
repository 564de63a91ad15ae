#pragma once
// Records the game requests that feature code sends, in place of the network pump:
// each with its ids, whether it was watched, and its body after the ids.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "player/GameRequests.h"
#include "tests/support/HexBytes.h"

namespace testing_support {

struct RecordedRequest {
  std::int16_t mainId = 0;
  std::uint8_t subId = 0;
  bool watched = false;
  std::vector<std::uint8_t> body;  // after the two ids
};

// The whole request as hex, ids first: "CD 0B 2E".
inline std::string requestHex(const RecordedRequest& r) {
  std::string bytes{static_cast<char>(r.mainId & 0xFF), static_cast<char>((r.mainId >> 8) & 0xFF),
                    static_cast<char>(r.subId)};
  bytes.append(r.body.begin(), r.body.end());
  return hexOf(bytes);
}

class RequestRecorder {
 public:
  RequestRecorder() = default;
  RequestRecorder(const RequestRecorder&) = delete;
  RequestRecorder& operator=(const RequestRecorder&) = delete;
  // Stops recording.
  ~RequestRecorder() { SetGameRequestSender({}); }

  // Records every request sent from now on.
  void install() {
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      const auto& bytes = b.byteArry();
      RecordedRequest s;
      s.mainId = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
      s.subId = bytes[2];
      s.watched = mainId != 0 || subId != 0;
      s.body.assign(bytes.begin() + 3, bytes.end());
      sent.push_back(std::move(s));
    });
  }

  // Requests recorded so far with these ids.
  std::size_t count(std::int16_t mainId, std::uint8_t subId) const {
    std::size_t n = 0;
    for (const RecordedRequest& s : sent) n += s.mainId == mainId && s.subId == subId;
    return n;
  }
  // The last one with these ids, or null.
  const RecordedRequest* last(std::int16_t mainId, std::uint8_t subId) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->mainId == mainId && it->subId == subId) return &*it;
    }
    return nullptr;
  }

  // Every request so far as "main/sub", "w" added when watched.
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    for (const RecordedRequest& r : sent) {
      out.push_back(std::to_string(r.mainId) + "/" + std::to_string(r.subId) + (r.watched ? "w" : ""));
    }
    return out;
  }

  std::vector<RecordedRequest> sent;
};

// Records from construction to destruction.
class SentRequests : public RequestRecorder {
 public:
  SentRequests() { install(); }
};

}  // namespace testing_support
