#pragma once
// The campaign scripted for a stand-in game server: the collection 3049/1 answered by
// 3006 (metal, crystal, props 301 and 302, 5000 s of output), the rates 3049/2 by 3007
// (props 301 and 302 per hour), a PvE battle 3006/6 by the normal star's record 1025
// (passed with three stars) and an EVP battle 3006/35 by the elite star's record 1343
// (passed with two). The battle itself is another script's. The same bytes on every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class CampaignScript {
 public:
  static constexpr std::int32_t kMetal = 120, kCrystal = 80, kCollectedSeconds = 5000;

  // The stars whose records the battles give.
  CampaignScript(std::int16_t normalStar, std::int16_t eliteStar) : normalStar_(normalStar), eliteStar_(eliteStar) {}

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> collection();
  static std::vector<std::uint8_t> rates();
  // 1025 or 1343: the row id, then the owned record of a passed star, no cooldown.
  static std::vector<std::uint8_t> starRecord(std::int16_t replyId, std::int16_t sid, std::int8_t score);

  // The frames that answer one request; none for a request the campaign does not script.
  std::vector<Frame> answer(const ServerRequest& request) const;
  // Scripts every request above on the server.
  void install(ScriptedServer& server) const;

 private:
  std::int16_t normalStar_;
  std::int16_t eliteStar_;
};

}  // namespace testing_support
