/*
 * Announces a state before storing it, so during the broadcast curState() still returns the old
 * one.
 */
#include "social/matching/SoloManager.h"

#include "core/EGameEvent.h"
#include "core/Messenger.h"

void SoloManager::curState(std::int32_t value) {
  Messenger::Broadcast(EGameEvent::E_Solo_State_Change, value);
  curState_ = value;
}
