#pragma once
// The map-war battle messages in the strategic-map schema: the battle request
// 3006/27, the ready reply 4010, the end push 4011 and the life report 3006/29
// between their wire messages and the session's records. Installed as the
// session's defaults by InstallMapWarReplies.
#include <cstdint>
#include <span>
#include <string>

#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"

namespace google::protobuf {
class Message;
}

namespace MapWarSchema {

// CLIENT_LOGIC_GET_DEF_COLONIZE_OR_FORMATION {formation_type, uid, x, y}.
std::string encodeRequest(std::int32_t formationType, std::int32_t uid, std::int32_t x, std::int32_t y);
// LOGIC_CLIENT_GET_DEF_COLONIZE_OR_FORMATION into `ready`. False, `ready` untouched, for
// bytes that are no message and for a message without its status record.
bool decodeReady(std::span<const std::uint8_t> bytes, MapBattleReady& ready);
// LOGIC_CLIENT_BATTLE_END_REPORT into `end`; the changed cell is the report's x, y.
// False, `end` untouched, for bytes that are no message.
bool decodeEnd(std::span<const std::uint8_t> bytes, MapBattleEnd& end);
// CLIENT_LOGIC_SYNC_SHIP_BLOOD from the report; a present station is written even when empty.
std::string encodeBlood(const SyncShipBlood& report);

// The sized part at the position parsed into `message` (unknown fields dropped).
// Throws a ByteBufferError, the position left, for a size outside 0 .. the bytes left
// or bytes that are no message.
void readSizedMessage(Corvane::Net::ByteBuffer& body, google::protobuf::Message& message);

}  // namespace MapWarSchema
