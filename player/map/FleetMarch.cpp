/*
 * Sets up the march records and answers questions about them: whose fleet it is, which cells it
 * links and how much time is left. A new record starts on the player's base cell, taken from the
 * map singleton, and the kind then decides which part supplies the uid. Kind and timing live in
 * the leg clock rather than in the record itself.
 */
#include "player/map/FleetMarch.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/tables/rows/Buildings.h"
#include "platform/math/Mathf.h"
#include "player/map/Slg.h"

FleetColon::FleetColon(std::shared_ptr<ColonizeStation> station, std::int8_t state) {
  SetStation(std::move(station));
  // The state is written to the shared station record, so other holders of that station see it
  // too.
  if (colonieStation) colonieStation->state = static_cast<ColonizeStation::State>(state);
}

void FleetColon::SetStation(std::shared_ptr<ColonizeStation> station) {
  colonieStation = std::move(station);
  // The row id follows the station, so the two must be changed together through here.
  sid = colonieStation ? colonieStation->sid : 0;
}

std::int32_t FleetColon::uid() const { return colonieStation ? colonieStation->uid : 0; }

FleetMarch::FleetMarch() {
  const Slg& slg = Slg::instance();
  starX = endX = slg.basePosition.m_x;
  starY = endY = slg.basePosition.m_y;
  corpsID = slg.selfCorpsID;
}

FleetMarch::FleetMarch(std::shared_ptr<FleetColon> colon, std::int32_t showId) : FleetMarch() {
  ftype() = kColonize;
  slgColonize = std::move(colon);
  // The prefix is a fixed "0", not padding: 7 gives "07" and 12 gives "012".
  fname = "0" + std::to_string(showId);
}

FleetMarch::FleetMarch(std::shared_ptr<AtkFleet> fleet, std::int32_t atkUid, std::int32_t showId) : FleetMarch() {
  ftype() = kAttack;
  slgATK = std::move(fleet);
  atkUid_ = atkUid;
  fname = "0" + std::to_string(showId);
}

std::int32_t FleetMarch::uid() const {
  // Without its fleet an attack march answers 0, even though the uid is still stored.
  if (ftype() == kAttack) return slgATK ? atkUid_ : 0;
  return slgColonize ? slgColonize->uid() : 0;
}

std::int32_t FleetMarch::startKey() const { return GridPostion::KeyOf(starX, starY); }

std::int32_t FleetMarch::endKey() const { return GridPostion::KeyOf(endX, endY); }

std::int32_t FleetMarch::lastedTime() {
  // Subtracted as doubles, since a float cannot hold every 32-bit total exactly. A total of 10
  // with 3.6 past leaves 6.
  _lastedTime = plat::Mathf::TruncateToInt(static_cast<double>(totalTime()) - static_cast<double>(pastTime()));
  return _lastedTime;
}

void FleetMarch::curState(std::int32_t value) {
  if (value == state) return;
  // Set before the broadcast, so listeners read the new state.
  state = value;
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESH_LIST);
}

void FleetMarch::GoHome() {
  const GridPostion& base = Slg::instance().basePosition;
  starX = endX = base.m_x;
  starY = endY = base.m_y;
}

// Strictly less: a leg whose time is just up, or whose total is 0 with none past, is in standby.
// Writes the field directly, so no refresh is broadcast.
void FleetMarch::stateFromLeg() { state = pastTime() < static_cast<float>(totalTime()) ? 1 : 0; }

CORVANE_HOOK_SLOT("FleetMarch", sendMarchCheck, FleetMarch::sendMarchCheck);
