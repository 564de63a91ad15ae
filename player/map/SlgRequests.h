/*
 * Wraps SendGameRequest in one inline call per body shape, so a caller gives only the main id, the
 * sub id and the payload. The body is written by a callback into the request's ByteBuffer.
 */
#pragma once
// The body shapes of the map manager's requests: none, one flag, one message.
#include <cstdint>

#include <google/protobuf/message_lite.h>

#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"

namespace slg_requests {

inline constexpr std::int16_t kMapMain = 5500;
inline constexpr std::int16_t kFleetMain = 5501;
inline constexpr std::int16_t kBuildingMain = 5502;
inline constexpr std::int16_t kSkillMain = 5504;
inline constexpr std::int16_t kStartTimeMain = 3048;

inline void sendBare(std::int16_t main, std::uint8_t sub, bool watched = false) {
  SendGameRequest(main, sub, watched);
}

inline void sendFlag(std::int16_t main, std::uint8_t sub, bool flag, bool watched = false) {
  SendGameRequest(main, sub, watched, [flag](Corvane::Net::ByteBuffer& b) { b.writeBool(flag); });
}

// The writer holds message by reference, not a copy, so it has to run before the caller's message
// is destroyed.
inline void sendMessage(std::int16_t main, std::uint8_t sub, const google::protobuf::MessageLite& message,
                        bool watched = false) {
  SendGameRequest(main, sub, watched,
                  [&message](Corvane::Net::ByteBuffer& b) { Corvane::Net::ProtoBody::write(b, message); });
}

}  // namespace slg_requests
