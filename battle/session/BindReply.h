#pragma once
// Hands a reply handler that takes the body after the reply id to the battle
// session, which binds it with its own replies.
#include <cstdint>

#include "battle/session/BattleManager.h"
#include "net/ByteBuffer.h"

inline void BindReply(std::int16_t id, void (*handler)(Corvane::Net::ByteBuffer&)) {
  BattleManager::RegistReply(id, handler);
}
