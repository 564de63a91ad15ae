#include "social/matching/MatchingRoomInfo.h"

#include "platform/refl/JsonForm.h"

const plat::refl::Fields<MatchingRoomInfo>& MatchingRoomInfo::fields() {
  static const auto f = plat::refl::Fields<MatchingRoomInfo>("MatchingRoomInfo")
                            .field("roomid", &MatchingRoomInfo::roomid)
                            .field("invitename", &MatchingRoomInfo::invitename);
  return f;
}

std::optional<MatchingRoomInfo> MatchingRoomInfo::Read(std::string_view text) {
  if (text.size() > kMaxTextBytes) return std::nullopt;
  using plat::refl::json::Json;
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  for (const char* member : {"roomid", "invitename"}) {
    const auto it = json.find(member);
    if (it == json.end() || !it->is_string()) return std::nullopt;
  }
  MatchingRoomInfo link;
  plat::refl::json::fromJson(json, link);
  return link;
}
