#pragma once
// One private chat line: its sender's user id (the local player's for the player's own
// lines), the text as sent and its time in Unix seconds, as the push carried it.
#include <cstdint>
#include <string>

#include "platform/refl/Fields.h"

struct ChatRecord {
  std::string userId;
  std::string text;
  std::int64_t timeStamp = 0;

  bool operator==(const ChatRecord&) const = default;
  static const plat::refl::Fields<ChatRecord>& fields();
};
