#pragma once
// One place where feature code hands a small request to the game server:
// the ids, then a body. Watched requests name their ids to the connection so
// that the waiting screen shows. Tests put a recorder in place of the pump.
#include <cstdint>
#include <functional>

#include "net/ByteBuffer.h"
#include "player/CommonRequests.h"

// Writes main id and sub id, lets body add the rest, sends. Without a pump
// the request is dropped with a warning.
void SendGameRequest(std::int16_t mainId, std::uint8_t subId, bool watched,
                     const std::function<void(Corvane::Net::ByteBuffer&)>& body = {});
// The sender SendGameRequest uses now, for request builders that take one.
RequestSender GameRequestSender();
// Replaces the sender (empty: the network pump's connection again).
void SetGameRequestSender(RequestSender sender);
