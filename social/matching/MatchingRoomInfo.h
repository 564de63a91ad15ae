#pragma once
// The room link the server posts to the corps chat after a corps shout: a JSON
// object with the room's uid and the inviting host's user id. The chat row reads
// it and joins the room through MatchingManager::SendJoinRoom(invitename, roomid).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/refl/Fields.h"

struct MatchingRoomInfo {
  std::string roomid;
  std::string invitename;

  static const plat::refl::Fields<MatchingRoomInfo>& fields();

  // Longest link text read; chat texts come from other players.
  static constexpr std::size_t kMaxTextBytes = 4096;
  // Longest room uid or user id, in characters; control characters are refused.
  static constexpr std::size_t kMaxFieldCharacters = 64;

  // The link in a chat text: none for text that is no JSON object holding both
  // members as texts, that is longer than kMaxTextBytes, or whose members are empty,
  // longer than kMaxFieldCharacters or hold control characters. Never throws.
  static std::optional<MatchingRoomInfo> Read(std::string_view text);
};
