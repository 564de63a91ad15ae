#pragma once
// The camp war scripted for a stand-in game server: the information 5500/18
// answered by 3927 (open, not signed, opening in kOpensIn seconds), the sign-up
// 5500/19 by 3925 and its cancel 5500/20 by 3926 (both accepted), the last
// result 5500/22 by 3928 (the player's camp won; three players of ranks 3, 1, 2),
// the colonize ships 5504/6 by 4534 (accepted) and a 3951 push offering the room
// chat, and the commander hand-over 5504/4 by 4533 naming the request's two
// players. The same bytes on every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class CampWarScript {
 public:
  static constexpr std::int32_t kOpensIn = 5;
  static constexpr const char* kTip = "camp_war_notice";
  static constexpr const char* kWarId = "camp-1";
  static constexpr const char* kUnion = "Union";
  static constexpr const char* kIcanos = "Icanos";
  static constexpr float kUnionRate = 0.125f;
  static constexpr float kIcanosRate = 0.875f;

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> information();
  static std::vector<std::uint8_t> signedUp();
  static std::vector<std::uint8_t> cancelled();
  static std::vector<std::uint8_t> result();
  static std::vector<std::uint8_t> shipsJoined();
  static std::vector<std::uint8_t> roomChatOffered();
  // The hand-over 5504/4's answer, from the names the request carries.
  static std::vector<std::uint8_t> handedOver(const ServerRequest& request);

  // The frames that answer one request; none for a request the camp war does not script.
  std::vector<Frame> answer(const ServerRequest& request) const;
  // Scripts every request above on the server.
  void install(ScriptedServer& server) const;
};

}  // namespace testing_support
