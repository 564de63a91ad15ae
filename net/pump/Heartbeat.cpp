/*
 * Decides from stored real times whether a heartbeat is due; due changes nothing, so the caller
 * records the outcome through markSent or reset.
 */
#include "net/pump/Heartbeat.h"

#include "net/Protocol.h"
#include "net/pump/SceneNames.h"

namespace Corvane::Net {

Heartbeat::Step Heartbeat::due(float now, std::string_view scene, bool waitingShown) const {
  // With lastPing at 100, time 130 still gives None and 131 goes on.
  if (!(now > lastPing + kPeriodSeconds)) return Step::None;
  if (isPing) {
    if (!waitingShown && scene == SceneNames::universe) return Step::ShowDropLine;
    if (scene != SceneNames::login) return Step::None;
  }
  return Step::Send;
}

void Heartbeat::markSent(float now) {
  isPing = true;
  realPingTime = now;
  lastPing = now;
}

void Heartbeat::reset(float now) {
  isPing = false;
  lastPing = now;
}

ByteBuffer heartbeatPayload() {
  ByteBuffer payload;
  payload.writeShort(Protocol::PING);
  return payload;
}

}  // namespace Corvane::Net
