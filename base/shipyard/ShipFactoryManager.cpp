#include "base/shipyard/ShipFactoryManager.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "base/shipyard/FlagshipRepairEvent.h"
#include "base/workers/SCVManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/UnitReaders.h"
#include "core/tables/rows/UnitServices.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerWiring.h"
#include "player/SnapshotSections.h"
#include "proto/sendResource.pb.h"

using Corvane::Net::ByteBuffer;

void ShipFactoryManager::UnInitialize() {
  ships_ = std::make_shared<ShipMap>();
  programs.UnInitialize();
}

void ShipFactoryManager::BytesReadShips(ByteBuffer& buffer, bool canAdd) {
  auto map = std::make_shared<ShipMap>();
  auto tables = SampleFactoryComponent::Tables();
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    const std::int16_t sid = buffer.readShort();
    std::shared_ptr<Ship> ship = tables ? tables->shipSample.getInstance(sid) : nullptr;
    if (!ship) {
      KestrionDebug::LogError(fmt::format("read ship Erro[{}] Sid={}", i, sid));
      Ship scratch;
      scratch.canAddMap = false;
      scratch.bytesRead(buffer);
      continue;
    }
    ship->canAddMap = canAdd;
    ship->bytesRead(buffer);
    (*map)[ship->type] = ship;
  }
  ships_ = map;
  Messenger::Broadcast(EGameEvent::E_AllShipChange, ships_);
}

void ShipFactoryManager::setShip(std::int8_t shipType, std::int16_t count) {
  auto it = ships_->find(shipType);
  if (it == ships_->end() || !it->second) return;
  it->second->Count(count);
  Messenger::Broadcast(EGameEvent::E_SingleShipChange, it->second);
}

std::int32_t ShipFactoryManager::getCurrentShipCap() const {
  std::int64_t used = 0;
  for (const auto& [type, ship] : *ships_) {
    if (ship) used += static_cast<std::int64_t>(ship->Count()) * ship->needPop;
  }
  if (formationsPopulation) used += formationsPopulation();
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(used, INT32_MIN, INT32_MAX));
}

std::int32_t ShipFactoryManager::NeedPopOfType(std::int8_t shipType) {
  auto tables = SampleFactoryComponent::Tables();
  if (!tables) return 0;
  for (const Ship& row : tables->shipSample) {
    if (row.type == shipType) return row.needPop;
  }
  return 0;
}

void ShipFactoryManager::decrShip(std::int8_t shipType) {
  auto it = ships_->find(shipType);
  if (it == ships_->end() || !it->second) return;
  it->second->Count(static_cast<std::int16_t>(it->second->Count() - 1));
  Messenger::Broadcast(EGameEvent::E_SingleShipChange, it->second);
}

void ShipFactoryManager::gainShip(const std::shared_ptr<Ship>& ship) {
  if (!ship) return;
  std::shared_ptr<Ship>& held = (*ships_)[ship->type];
  if (held) {
    held->Count(static_cast<std::int16_t>(std::min<int>(held->Count() + ship->Count(), INT16_MAX)));
  } else {
    held = ship;
  }
}

std::array<float, 2> ShipFactoryManager::GetModificationAddArray(const Equipment*, float, EquipAtrType) {
  return {0.0f, 0.0f};
}

ShipFactoryManager* ShipFactoryManager::Find() {
  return dynamic_cast<ShipFactoryManager*>(GeneralManager::FindManager("ShipFactoryManager"));
}

namespace {

void installUnitHooks() {
  UnitServices& s = unitServices();
  s.makeRepairEvent = [](std::int8_t shipType) -> std::shared_ptr<TimeEvent> {
    return std::make_shared<FlagshipRepairEvent>(shipType, ClientRequestSender());
  };
  s.freeWorker = [] { return SCVManager::haveSCV(); };
  s.playerCrystal = [] { return Player::player ? Player::player->Crystal() : 0; };
  s.buildingLevel = [](std::int8_t type) -> std::optional<std::int32_t> {
    if (!Player::player || !Player::player->Buildings()) return std::nullopt;
    const auto& buildings = *Player::player->Buildings();
    auto it = buildings.find(type);
    if (it == buildings.end() || !it->second) return std::nullopt;
    return it->second->level;
  };
  s.activeBuffPercent = [](std::int32_t buffType) {
    auto tables = SampleFactoryComponent::Tables();
    if (!Player::player || !tables) return 0.0f;
    float sum = 0.0f;
    for (const auto& [sid, event] : Player::player->BuffActiveEvents()) {
      auto row = event ? tables->buffSample.get(event->buffSid) : nullptr;
      if (row && row->type == buffType) sum += row->percent;
    }
    return sum;
  };
  s.localize = [](std::string_view key) { return localizedKey(std::string(key)); };
  s.modificationAdd = [](const Equipment& item, float base, EquipAtrType type) {
    return ShipFactoryManager::GetModificationAddArray(&item, base, type);
  };
}

}  // namespace

bool InstallShipFactoryManager() {
  const bool registered =
      GeneralManager::SetFactory("ShipFactoryManager", [] { return std::make_unique<ShipFactoryManager>(); });
  snapshotSections().ownedShips = [](ByteBuffer& buffer) {
    if (ShipFactoryManager* manager = ShipFactoryManager::Find()) {
      manager->BytesReadShips(buffer, true);
    } else {
      // Read all the same, so the sections after it stay aligned.
      ShipFactoryManager().BytesReadShips(buffer, true);
    }
  };
  playerServices().gainShip = [](const std::shared_ptr<Ship>& copy, const Proto::Ship& record) {
    copy->protoByteRead(record);
    if (ShipFactoryManager* manager = ShipFactoryManager::Find()) manager->gainShip(copy);
  };
  installUnitHooks();
  return registered;
}
