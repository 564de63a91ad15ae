/*
 * Reads a room link out of untrusted chat text and yields it only when every check passes. Read
 * limits the size, parses without exceptions, checks that both members are texts, fills the struct
 * through the field table and finally tests each value with plainRoomField.
 */
#include "social/matching/MatchingRoomInfo.h"

#include "platform/refl/JsonForm.h"
#include "platform/text/Utf.h"

namespace {

// A room uid or user id from another player's link: printable, not too long.
bool plainRoomField(const std::string& text) {
  // The encoding is checked first because the loop below decodes without a failure path;
  // DecodeUtf8 moves pos forward itself.
  if (text.empty() || !plat::text::IsValidUtf8(text)) return false;
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = plat::text::DecodeUtf8(text, pos);
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    // Counts characters, not bytes: 64 three-byte characters, 192 bytes, pass, and a 65th
    // character refuses the text.
    if (++count > MatchingRoomInfo::kMaxFieldCharacters) return false;
  }
  return true;
}

}  // namespace

const plat::refl::Fields<MatchingRoomInfo>& MatchingRoomInfo::fields() {
  // Read spells the same two names in its type check, so a renamed or added field must change in
  // both places.
  static const auto f = plat::refl::Fields<MatchingRoomInfo>("MatchingRoomInfo")
                            .field("roomid", &MatchingRoomInfo::roomid)
                            .field("invitename", &MatchingRoomInfo::invitename);
  return f;
}

std::optional<MatchingRoomInfo> MatchingRoomInfo::Read(std::string_view text) {
  if (text.size() > kMaxTextBytes) return std::nullopt;
  using plat::refl::json::Json;
  // With exceptions off, malformed text gives a discarded value, which is no object and so fails
  // the next test.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  for (const char* member : {"roomid", "invitename"}) {
    const auto it = json.find(member);
    if (it == json.end() || !it->is_string()) return std::nullopt;
  }
  MatchingRoomInfo link;
  plat::refl::json::fromJson(json, link);
  if (!plainRoomField(link.roomid) || !plainRoomField(link.invitename)) return std::nullopt;
  return link;
}
