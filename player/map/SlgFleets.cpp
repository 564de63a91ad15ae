// Fleets on the map: attack fleets and colonize ships put on and taken off,
// their synchronisation pushes, the attack count, mining figures, the corps'
// ships and the player's resources. Tails are read whole before anything
// applies: a cut one throws (the network pump logs it) and changes nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Units.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/corps/CorpsManager.h"
#include "player/fleets/AtkFleet.h"
#include "player/map/MapReplies.h"
#include "player/map/MapView.h"
#include "player/map/MapTails.h"
#include "player/map/MarchDisplay.h"
#include "player/map/NetEventListner.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRequests.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::ProtoBody::readReply;
using map_replies::Call;

namespace {

// The attack count and its refill time; a positive time restarts the refill countdown.
void applyAttackCount(std::int32_t count, std::int32_t seconds) {
  Slg& slg = Slg::instance();
  slg.CanUseCount = count;
  slg.Atk_time(seconds);
  // Zero or a negative time is still stored with the count, but starts no countdown.
  if (seconds <= 0) return;
  if (auto* listener = Corvane::Net::NetEventListner::Instance()) listener->StartSlgATKTimerCount();
}

// A colonize ship of the player's side on the map, its station in the map state.
std::shared_ptr<FleetMarch> newColonMarch(std::shared_ptr<ColonizeStation> station, std::int32_t showId) {
  auto colon = std::make_shared<FleetColon>(std::move(station), Player::CS_SLGMAP);
  return std::make_shared<FleetMarch>(std::move(colon), showId);
}

}  // namespace

void SlgManager::AddATK() { slg_requests::sendBare(slg_requests::kFleetMain, 7); }

void SlgManager::AddColon(std::int32_t colonID) {
  Proto::CLIENT_LOGIC_ADD_COLONIZESTATION message;
  message.set_uid(colonID);
  slg_requests::sendMessage(slg_requests::kFleetMain, 4, message);
}

void SlgManager::SendRefreshMineral() { slg_requests::sendBare(slg_requests::kFleetMain, 10); }

// The body is the 32-bit uid followed by one type byte, in that order. Both are captured by value,
// so the writer does not depend on this call's arguments.
void SlgManager::SaveFormationType(std::int32_t uid, std::int8_t type) {
  SendGameRequest(slg_requests::kFleetMain, 11, true, [uid, type](ByteBuffer& b) {
    b.writeInt(uid);
    b.writeByte(type);
  });
}

void SlgManager::BUYATKCOUNT() { slg_requests::sendBare(slg_requests::kFleetMain, 18, true); }

// Puts an attack fleet on the map or updates one already there. The tail is read only after a
// successful result and before any change.
void SlgManager::SLG_ADD_ATK_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_PLAYER_ADD_FORMATION>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  const std::shared_ptr<AtkFleet> snapshot = map_tails::ReadAtkFleet(reply);
  const std::int32_t uid = snapshot->uid;
  Slg& slg = Slg::instance();
  if (const std::shared_ptr<FleetMarch> held = slg.GetAtkFleetMarch(uid); held && held->slgATK) {
    // The fleet object stays and only takes the new formations, so its march keeps its place, and
    // the attack count is not charged again.
    held->slgATK->takeFormations(*snapshot);
  } else {
    slg.slgAtkMarth.insert_or_assign(uid, std::make_shared<FleetMarch>(snapshot, uid, message.show_id()));
    // Only a newly placed fleet uses up an attack: with 3 left, a new uid gives 2, and a second
    // reply for the same uid leaves 2.
    slg.CanUseCount -= 1;
  }
  if (MapView* view = mapView().For("OpenMapFormation")) view->OpenMapFormation(uid);
}

// Removes a fleet or refreshes it in place. On removal the handler returns without reading a fleet
// tail.
void SlgManager::SLG_SYNC_FORMATION(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_SYNC_FORMATION>(reply);
  if (message.isdelete()) {
    RemoveFleetFromMap(message.uid(), true, true);
    Messenger::Broadcast(EGameEvent::E_SLG_REMOVEFLEET_RSP, 1);
    return;
  }
  const std::shared_ptr<FleetMarch> held = Slg::instance().GetAtkFleetMarch(message.uid());
  // A fleet that is not on the map is not created here. Its tail stays unread, and the refresh
  // broadcast still goes out.
  if (held && held->slgATK) {
    const std::shared_ptr<AtkFleet> snapshot = map_tails::ReadAtkFleet(reply);
    held->slgATK->syncFleet(*snapshot);
    // Follows the sync, so the model is redrawn from the new fleet data.
    RefreshAtkModel(held);
  }
  Messenger::Broadcast(EGameEvent::E_RefreshAtkFleet);
}

// Moves a station from the player's own list to the map. The result is broadcast in either case,
// so a waiting screen also hears of a failure.
void SlgManager::SLG_ADD_COLON_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_ADD_COLONIZESTATION>(reply);
  const bool success = map_replies::Succeeded(message.result_info());
  if (success && Player::player) {
    // The shared pointer is taken before the station leaves the player's list; it keeps the
    // station alive until the march owns it. If no such station is found, nothing moves.
    if (std::shared_ptr<ColonizeStation> station = Player::player->getColonizeStationNotInSLGByUID(message.uid())) {
      Player::player->removeColonizeStation(message.uid());
      Slg::instance().slgColonMarth.insert_or_assign(
          message.uid(), newColonMarch(std::move(station), message.colonize_station().show_id()));
      if (MapView* view = mapView().For("ShowFleetModel")) view->ShowFleetModel();
    }
  }
  Messenger::Broadcast(EGameEvent::E_SLG_SETFLEET_RSP, success);
}

void SlgManager::SLG_SYNC_COLON(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_SYNC_COLONIZESTATION>(reply);
  // Read before the delete check because the removal needs it as well; the station data follows it
  // only for an update.
  const bool addColonize = reply.readBool();
  if (message.isdelete()) {
    RemoveFleetFromMap(message.uid(), false, addColonize);
    Messenger::Broadcast(EGameEvent::E_SLG_REMOVEFLEET_RSP, 2);
    return;
  }
  std::int16_t sid = 0;
  std::shared_ptr<ColonizeStation> station = map_tails::ReadColonizeStation(reply, sid);
  // A row that cannot be resolved is logged and drops this one update; ships already on the map
  // are not touched.
  if (!station) {
    plat::log::error("ColonizeStation sid Erro:" + std::to_string(sid));
    return;
  }
  // Set before the station is handed on, so both the update and the new march receive it marked as
  // being on the map.
  station->state = Player::CS_SLGMAP;
  Slg& slg = Slg::instance();
  // An update is keyed by the station record's own uid; the march keeps its cells and timing.
  if (const std::shared_ptr<FleetMarch> held = slg.GetColFleetMarch(station->uid); held && held->slgColonize) {
    held->slgColonize->SetStation(std::move(station));
    return;
  }
  // Copied out first, because the station pointer is moved into the march two lines further down.
  const std::int32_t uid = station->uid;
  const Proto::SlgColonizeStation& record = message.colonize_station();
  auto march = newColonMarch(std::move(station), record.show_id());
  // Only a new march takes its cell from the record.
  march->starX = record.x();
  march->starY = record.y();
  slg.slgColonMarth.insert_or_assign(uid, std::move(march));
  if (MapView* view = mapView().For("ShowFleetModel")) view->ShowFleetModel();
}

void SlgManager::SLG_REMOVEFLEET_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_REMOVE_FORMATION>(reply);
  // Comes straight after the message in the buffer and is read before the result is checked.
  const bool addColonize = reply.readBool();
  if (!map_replies::Succeeded(message.result_info())) return;
  const bool attack = message.formation_type() == FleetMarch::kAttack;
  // The fleet leaves the map state before the views redraw and the listeners are told.
  RemoveFleetFromMap(message.uid(), attack, addColonize);
  if (MapView* view = mapView().For("ShowFleetModel")) view->ShowFleetModel();
  // Any kind but an attack fleet is a colony station.
  Messenger::Broadcast(EGameEvent::E_SLG_REMOVEFLEET_RSP, attack ? FleetMarch::kAttack : FleetMarch::kColonize);
}

void SlgManager::SLG_RefreshMineral_Rsp(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_GET_COLLECTION_INFO>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  // Nothing is stored in the map state; the listeners get the whole message as their only source
  // for these figures.
  Messenger::Broadcast(EGameEvent::E_SLG_Refresh_Mineral_Rsp, message);
}

void SlgManager::ChangeFormationType_Rsp(ByteBuffer& reply) {
  const std::int32_t uid = reply.readInt();
  const std::int8_t type = reply.readByte();
  const bool success = reply.readBool();
  // The text is read only on failure. Its place is after the success flag, so the order of the
  // reads must stay as it is.
  if (!success) Corvane::UI::UITopManager::popWarning(reply.readUTF());
  // The screens hear the type as a 32-bit number, as every listener takes it.
  Messenger::Broadcast(EGameEvent::E_ChangeFormation_Rsp, success, uid, std::int32_t{type});
}

// Count, refill time and coins are all stored before the broadcast, so the fleet screens read
// matching values.
void SlgManager::SLG_BUY_ATK_COUNT_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_ADD_FORMATION_COUNT>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  applyAttackCount(message.count(), message.time());
  if (Player::player) Player::player->Coin(message.coin());
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
}

// Refreshes the attack count and starts the retreat countdown of each listed fleet that is on the
// map.
void SlgManager::SLG_GET_ATK_COUNT_RSP(ByteBuffer& reply) {
  const auto message = readReply<Proto::LOGIC_CLIENT_GET_FORMATION_COUNT_STATE>(reply);
  if (!map_replies::Succeeded(message.result_info())) return;
  applyAttackCount(message.count(), message.time());
  const Slg& slg = Slg::instance();
  for (const Proto::RetreatFleet& retreat : message.atk_fleet()) {
    const std::shared_ptr<FleetMarch> march = slg.GetAtkFleetMarch(retreat.sid());
    // A retreating fleet that the map does not hold is passed over; the others still get their
    // time.
    if (!march) continue;
    march->curState(3);
    // The time is set before the handler is added, so the countdown starts from the pushed value.
    march->RepreatTime(static_cast<float>(retreat.time()));
    march->AddRepreatTimeHandler(false);
  }
  Messenger::Broadcast(EGameEvent::E_SLG_REFRESHFLEET_RSP);
  Messenger::Broadcast(EGameEvent::E_Onclick_AtkFleet);
}

// Reads a count byte, then that many pairs of type and count, and applies them to the ships of the
// player's corps. The count is signed, so zero and negative values mean nothing to do and 127
// pairs is the most.
void SlgManager::SLG_SYCNCORPSHIP_RSP(ByteBuffer& reply) {
  const std::int8_t n = reply.readByte();
  if (n < 1) return;
  struct Pair {
    std::int8_t type;
    std::int8_t count;
  };
  std::vector<Pair> pairs;
  for (std::int8_t i = 0; i < n; ++i) {
    // Read in its own statement to fix the order: type first, then count.
    const std::int8_t type = reply.readByte();
    pairs.push_back({type, reply.readByte()});
  }
  // Checked after the pairs are read, so the buffer is consumed whether or not a corps is loaded.
  if (!CorpsManager::myCorp) return;
  for (const Pair& pair : pairs) {
    // A count replaces the held one instead of adding to it. A type the corps has no ship for is
    // ignored.
    if (const std::shared_ptr<CorpsShip>* ship = CorpsManager::myCorp->CorpShips.find(pair.type); ship && *ship) {
      (*ship)->Count(pair.count);
    }
  }
}

void SlgManager::SLG_SYCN_RES(ByteBuffer& reply) {
  // Crystal comes first, then metal. Both are read before the player check, so the buffer is used
  // up even when no player is loaded.
  const std::int32_t crystal = reply.readInt();
  const std::int32_t metal = reply.readInt();
  if (!Player::player) return;
  Player::player->Crystal(crystal);
  Player::player->Metal(metal);
}
