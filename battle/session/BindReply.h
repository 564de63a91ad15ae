#pragma once
// Registers a reply handler that takes the body after the reply id.
#include <cstdint>

#include "core/GeneralManager.h"
#include "net/ByteBuffer.h"

inline void BindReply(std::int16_t id, void (*handler)(Corvane::Net::ByteBuffer&)) {
  GeneralManager::RegistProtocal(id, [handler](std::int16_t, Corvane::Net::ByteBuffer& body) { handler(body); });
}
