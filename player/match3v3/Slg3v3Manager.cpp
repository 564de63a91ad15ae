/*
 * Keeps the 3v3 loadout for the whole process, sends its requests and applies the upgrade and
 * allocation replies. Ships and buildings are swapped as whole tables through ReplaceShips and
 * ReplaceBuildings, which keep the by-type views in step with them. Ships let go by a replacement
 * become spares that the next ship read can overwrite instead of cloning rows.
 */
#include "player/match3v3/Slg3v3Manager.h"

#include <algorithm>

#include <utility>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ProtoBody.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/map/SlgRequests.h"
#include "proto/Slg3V3Obj.pb.h"
#include "proto/SlgClient.pb.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;
using Corvane::Net::SubProtocal;

void Slg3v3Manager::UnInitialize() { Reset(); }

// Clear alone leaves the upgrade points and the card flag as they are; this resets them too.
void Slg3v3Manager::Reset() {
  Clear();
  totalUpgradePoint_ = 0;
  needExtract = false;
}

// The handlers are static, so the lambdas capture nothing and do not depend on the manager
// object's lifetime.
void Slg3v3Manager::RegistNetHandler() {
  GeneralManager::RegistProtocal(Protocol::RefreshShipsIn3v3, [](std::int16_t, ByteBuffer& reply) { RefreshShipsIn3v3(reply); });
  GeneralManager::RegistProtocal(Protocol::RefreshBuildingsIn3v3,
                                 [](std::int16_t, ByteBuffer& reply) { RefreshBuildingsIn3v3(reply); });
  GeneralManager::RegistProtocal(Protocol::UpgradeShip_Rsp, [](std::int16_t, ByteBuffer& reply) { UpgradeShip_Rsp(reply); });
  GeneralManager::RegistProtocal(Protocol::SendAllocate_Rsp, [](std::int16_t, ByteBuffer& reply) { SendAllocate_Rsp(reply); });
}

void Slg3v3Manager::Clear() {
  // Has to come before the spares are cleared: replacing the ships moves the old ones into
  // spareShips_, and in the reverse order they would outlive the clear.
  ReplaceShips({});
  spareShips_.clear();
  spareParts_.clear();
  spareTable_ = {};
  ReplaceBuildings({});
  ammos_ = {};
  battleAmmo_ = {};
}

void Slg3v3Manager::ReplaceShips(ShipTable ships) {
  ShipTable old = std::exchange(ships_, std::move(ships));
  // The view holds a second reference to each ship. Were it kept, every use count would stay above
  // one and ShipCopy would reuse none of the spares. A view still held by a caller has that same
  // effect on its ships.
  shipsView_.reset();
  // The replaced ships are storage for the next read; whether another holder keeps one
  // is looked at when it is taken. Taken from the back, they are laid out last first,
  // so that a push listing the same ships in the same order gets each ship its own
  // former copy again: the row's shared texts are then the ones it holds already.
  spareShips_.clear();
  spareShips_.reserve(old.size());
  for (auto& ship : old.values()) {
    // Empty entries are left out because ShipCopy dereferences a spare without a check. Moving the
    // pointer keeps the old table from counting as another holder.
    if (ship) spareShips_.push_back(std::move(ship));
  }
  std::reverse(spareShips_.begin(), spareShips_.end());
  // The ship read starts from this table, so an entry left in it would turn up among the new
  // ships.
  old.clear();
  spareTable_ = std::move(old);
}

// The view is ordered by type, unlike the table's server order. A later change builds a new map,
// so a caller holding an older view goes on seeing the former ships.
std::shared_ptr<Slg3v3Manager::ShipsByType> Slg3v3Manager::ShipsView() {
  if (!shipsView_) {
    auto view = std::make_shared<ShipsByType>();
    for (const auto& [type, ship] : ships_) (*view)[type] = ship;
    shipsView_ = std::move(view);
  }
  return shipsView_;
}

void Slg3v3Manager::ReplaceBuildings(BuildingTable buildings) {
  buildings_ = std::move(buildings);
  // Built at once rather than on demand, so BuildingsView can return the pointer as it is and
  // never gives null.
  auto view = std::make_shared<BuildingsByType>();
  for (const auto& [type, building] : buildings_) (*view)[type] = building;
  buildingsView_ = std::move(view);
}

// The broadcast comes last so that listeners asking for Ships or ShipsView get the new set. Clear
// calls ReplaceShips directly and therefore stays silent.
void Slg3v3Manager::SetShips(ShipTable ships) {
  ReplaceShips(std::move(ships));
  Messenger::Broadcast(EGameEvent::E_Refresh3V3Ships);
}

// ---- requests ----

void Slg3v3Manager::GetShips() {
  slg_requests::sendBare(slg_requests::kFleetMain, static_cast<std::uint8_t>(SubProtocal::GetShipsIn3V3));
}

void Slg3v3Manager::GetBuildings() {
  slg_requests::sendBare(slg_requests::kFleetMain, static_cast<std::uint8_t>(SubProtocal::GetBuildingsIn3V3));
}

void Slg3v3Manager::UpgradeShip(std::int8_t shipType, std::int32_t level) {
  Proto::LOGIC_SLG_UPGRADE_SHIPS message;
  message.set_ship_type(shipType);
  message.set_ship_level(level);
  slg_requests::sendMessage(slg_requests::kSkillMain, static_cast<std::uint8_t>(SubProtocal::UpgradeShip), message);
}

void Slg3v3Manager::SendAllocate(const std::string& userId, const std::string& tarUserId, std::int32_t count) {
  Proto::LOGIC_DISTRIBUTION_MINERAL message;
  message.set_send_user_name(userId);
  message.set_target_user_name(tarUserId);
  message.set_count(count);
  slg_requests::sendMessage(slg_requests::kSkillMain, static_cast<std::uint8_t>(SubProtocal::SendAllocate), message);
}

// ---- replies ----

void Slg3v3Manager::UpgradeShip_Rsp(ByteBuffer& reply) {
  const auto message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_UPGRADE_SHIPS>(reply);
  if (!message.result().is_success()) PopServerWarning(message.result().err_info());
}

void Slg3v3Manager::SendAllocate_Rsp(ByteBuffer& reply) {
  const auto message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_DISTRIBUTION_MINERAL>(reply);
  if (!message.result_info().is_success()) {
    PopServerWarning(message.result_info().err_info());
    return;
  }
  Slg& slg = Slg::instance();
  if (message.distribution_type() != 0) {
    const std::string self = Player::player ? Player::player->UserId() : std::string();
    // Without this test an empty id would equal a name left empty in the message and change the
    // commander flag.
    if (self.empty()) {
      // No player to compare: the flag stays.
    } else if (message.send_user_name() == self) {
      slg.isCommander = false;
    } else if (message.target_user_name() == self) {
      slg.isCommander = true;
    }
    // The ranking is asked for even when the player is neither sender nor target, as long as a map
    // manager exists.
    if (SlgManager* map = SlgManager::Find()) map->GetRankReport();
  } else {
    slg.EnergyCount(message.count());
  }
  Corvane::UI::UITopManager::PopSucess(message.result_info().err_info());
}

void Slg3v3Manager::ResetForTests() { Reset(); }
