/*
 * Carries a shape switch to the server and applies what comes back. SendShipState changes nothing
 * locally: the answer updates the recorded shape, passes the new places to the station and, if
 * that station is the one in view, has its model rebuilt. A separate report replaces the whole
 * shape record. The record and the hooks are static, so callers need no instance.
 */
#include "strategy/colonize/ShipStateManger.h"

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/WiringInventory.h"
#include "fleet/defend/ProtoBody.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "proto/ColonizeStationProto.pb.h"
#include "strategy/colonize/StationShape.h"
#include "ui/shell/ServerText.h"

namespace {

// Zero gives Defend and any other value gives Attack, so 1 and 2 mean the same here.
ColonizeStation::ShipState shapeOf(std::int32_t shape) {
  return shape != 0 ? ColonizeStation::ShipState::Attack : ColonizeStation::ShipState::Defend;
}

void warn(const std::string& text) {
  if (ShipStateManger::hooks.warning) {
    ShipStateManger::hooks.warning(text);
  } else {
    PopServerWarning(text);
  }
}

// The player's station of the uid, else the one of that uid among the map's colonize marches.
std::shared_ptr<ColonizeStation> stationOf(std::int32_t uid) {
  if (Player::player) {
    if (auto station = Player::player->getColonizeStationByUID(uid)) return station;
  }
  for (const auto& station : Slg::instance().GetColonizeStationListInSlg()) {
    if (station && station->uid == uid) return station;
  }
  return nullptr;
}

}  // namespace

void ShipStateManger::RegistNetHandler() {
  GeneralManager::RegistProtocal(Loggic_ColonizeState, [](std::int16_t, Corvane::Net::ByteBuffer& b) { SaveShipState(b); });
  GeneralManager::RegistProtocal(Logic_All_Colonizestate,
                                 [](std::int16_t, Corvane::Net::ByteBuffer& b) { RefreshAllColonizeSate(b); });
}

void ShipStateManger::SendShipState(std::int32_t uid, std::int32_t shipState) {
  Proto::CLIENT_LOGIC_CHANGE_SHAPE m;
  m.set_colouid(uid);
  m.set_shape(shipState);
  SendGameRequest(COLONIZE_ALL_REQ, SUB_CHANGE_SHAPE, true, [&](Corvane::Net::ByteBuffer& b) { fleet_wire::WriteSized(b, m); });
}

void ShipStateManger::SaveShipState(Corvane::Net::ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_CHANGE_SHAPE>(b, "Loggic_ColonizeState");
  // A refusal leaves before the record or the station is touched, so the old shape stands.
  if (!m.result().is_success()) {
    warn(m.result().err_info());
    return;
  }
  // This updates known uids and adds none; RefreshAllColonizeSate is what inserts them. An unknown
  // uid is just logged, and the new places are still applied below.
  if (auto known = showShipsState.find(m.colouid()); known != showShipsState.end()) {
    known->second = shapeOf(m.shape());
  } else {
    KestrionDebug::Log(fmt::format("not exist shipUid{}", m.colouid()));
  }
  std::shared_ptr<ColonizeStation> station = stationOf(m.colouid());
  if (!station) {
    KestrionDebug::LogError(fmt::format("shape change for station {}, which the player does not hold", m.colouid()));
    return;
  }
  // When the places can't be applied, the model is left as it is.
  if (!ByteChangeColoShipState(*station, m.defend_ship(), m.defend_refine(), m.defend_guard())) return;
  // Compared by uid and not by pointer, so a model holding another object for the same station is
  // rebuilt too.
  const auto shown = hooks.shownStation ? hooks.shownStation() : nullptr;
  if (shown && shown->uid == station->uid && hooks.refreshShownModel) hooks.refreshShownModel();
}

void ShipStateManger::RefreshAllColonizeSate(Corvane::Net::ByteBuffer& b) {
  const auto m = fleet_wire::ReadSized<Proto::LOGIC_CLIENT_REFRESH_COLO_SHAPE>(b, "Logic_All_Colonizestate");
  // Cleared first, so a station absent from the report doesn't keep an outdated shape.
  showShipsState.clear();
  for (const auto& [uid, shape] : m.coloshape()) showShipsState[uid] = shapeOf(shape);
}

CORVANE_HOOK_TABLE(ShipStateManger::Hooks, "ShipStateManger::hooks", ShipStateManger::hooks, shownStation, refreshShownModel, warning);
