// The replies of the building service. Each reads its whole body before it
// changes anything, so a short body or an unknown row id leaves the player's
// record as it was; the error reaches the pump, which logs it.
#include <algorithm>

#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "base/workers/SCVManager.h"
#include "battle/ammo/AmmoManager.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/timer/TimeEventManager.h"
#include "platform/log/Log.h"
#include "platform/ui/Markup.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "player/StationRecord.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;

namespace {

Player& held() {
  if (!Player::player) throw BufferFormatError("building reply before the first snapshot");
  return *Player::player;
}

Player::BuildingMap& buildings(Player& p) {
  if (!p.Buildings()) p.Buildings(std::make_shared<Player::BuildingMap>());
  return *p.Buildings();
}

void warnServerText(const std::string& text) {
  Corvane::UI::UITopManager::popWarning(BuildingManager::ServerWarningText(text), {}, true);
}

// The record's building with its job started, or a read error naming the row.
std::shared_ptr<Building> applyRecord(const OwnedBuildingRecord& record) {
  auto building = record.Apply();
  if (!building) throw BufferFormatError(fmt::format("building reply names no building row {}", record.sid));
  return building;
}

// Puts a building in its type's slot; the copy it replaces stops its job.
void place(Player& p, const std::shared_ptr<Building>& building) {
  auto& slot = buildings(p)[building->type];
  if (slot && slot != building && slot->upgradeEvent != building->upgradeEvent) StopTimer(slot->upgradeEvent);
  slot = building;
}

// The whole list of a failed time over or finish now; it replaces the buildings.
void resync(Player& p, ByteBuffer& b) { p.Buildings(Player::bytesReadBuildings(b)); }

}  // namespace

struct BuildingReplies {
  static void build(ByteBuffer& b) {
    Player& p = held();
    if (!b.readBool()) {
      warnServerText(b.readUTF());
      return;
    }
    const std::int32_t metal = b.readInt();
    const std::int32_t crystal = b.readInt();
    const auto record = OwnedBuildingRecord::Read(b);
    const auto building = applyRecord(record);
    p.Metal(metal);
    p.Crystal(crystal);
    place(p, building);
    BuildingManager::currentBuilding = building;
    Messenger::Broadcast(EGameEvent::E_BuildStart, building);
  }

  static void upgradeOver(ByteBuffer& b) {
    Player& p = held();
    if (!b.readBool()) {
      resync(p, b);
      return;
    }
    const auto record = OwnedBuildingRecord::Read(b);
    const auto building = applyRecord(record);
    place(p, building);
    SCVManager::BackBuilding(building->type);
    Messenger::Broadcast(EGameEvent::E_BuildOver, building);
  }

  static void finish(ByteBuffer& b) {
    Player& p = held();
    if (!b.readBool()) {
      const std::string text = b.readUTF();
      const std::int32_t coin = b.readInt();
      auto list = Player::bytesReadBuildings(b);
      warnServerText(text);
      p.Coin(coin);
      p.Buildings(std::move(list));
      return;
    }
    const std::int32_t coin = b.readInt();
    const auto record = OwnedBuildingRecord::Read(b);
    const auto building = applyRecord(record);
    p.Coin(coin);
    place(p, building);
    SCVManager::BackBuilding(building->type);
    Messenger::Broadcast(EGameEvent::E_BuildOver, building);
  }

  static void cancel(ByteBuffer& b) {
    Player& p = held();
    if (!b.readBool()) {
      restoreRefused();
      return;
    }
    const std::int32_t metal = b.readInt();
    const std::int32_t crystal = b.readInt();
    const std::int8_t type = b.readByte();
    const std::int16_t sid = b.readShort();
    std::shared_ptr<Building> building;
    if (sid != 0) {
      building = applyRecord(OwnedBuildingRecord::ReadAfterSid(b, sid));
    }
    auto& pending = BuildingManager::pendingCancels_;
    const auto it = std::find_if(pending.begin(), pending.end(),
                                 [type](const auto& c) { return c.building && c.building->type == type; });
    if (it != pending.end()) pending.erase(it);
    p.Metal(metal);
    p.Crystal(crystal);
    if (building) {
      place(p, building);
    } else {
      auto& map = buildings(p);
      if (const auto it = map.find(type); it != map.end()) {
        if (it->second) StopTimer(it->second->upgradeEvent);
        map.erase(it);
      }
    }
    SCVManager::BackBuilding(type);
    Messenger::Broadcast(EGameEvent::E_BuildCancelUpgrade, type, building);
  }

  // A refused cancel gives back what the cancel took locally: the building
  // under first construction and the job's timer, which counts on from its
  // own end time. The oldest cancel still waiting is the one refused.
  static void restoreRefused() {
    auto& pending = BuildingManager::pendingCancels_;
    if (pending.empty()) return;
    BuildingManager::PendingCancel cancel = std::move(pending.front());
    pending.erase(pending.begin());
    if (!cancel.building || !cancel.event || !Player::player) return;
    Player& p = *Player::player;
    auto& slot = buildings(p)[cancel.building->type];
    if (cancel.removed && !slot) slot = cancel.building;
    if (slot != cancel.building || slot->upgradeEvent) return;  // replaced meanwhile: the newer record stands
    slot->upgradeEvent = cancel.event;
    TimeEventManager::Instance().addTimeEvent(cancel.event);
  }

  // The defending fleets of the colonize station whose ship the scene shows.
  static void defendFormation(ByteBuffer& b) {
    const ColonizeShipBehaviour* shown = ColonizeShipBehaviour::current.get();
    if (!shown || !shown->colonizeStation) {
      plat::log::warning("defending fleets push 1050 with no colonize station shown");
      b.readSpan(b.remaining());
      return;
    }
    bytesReadFleets(b, *shown->colonizeStation);
  }

  static void scvRefresh(ByteBuffer& b) {
    const std::int8_t free = b.readByte();
    const std::int8_t total = b.readByte();
    SCVManager::TotalCount(total);
    SCVManager::AvaliableCount(free);
  }
};

std::string BuildingManager::ServerWarningText(const std::string& text) {
  const std::string localized = localizedKey(text);
  return localized != text ? localized : plat::ui::EscapeMarkup(text);
}

void BuildingManager::OnBuild(ByteBuffer& b) { BuildingReplies::build(b); }
void BuildingManager::OnUpgradeOver(ByteBuffer& b) { BuildingReplies::upgradeOver(b); }
void BuildingManager::OnFinish(ByteBuffer& b) { BuildingReplies::finish(b); }
void BuildingManager::OnCancel(ByteBuffer& b) { BuildingReplies::cancel(b); }
void BuildingManager::OnDefendFormation(ByteBuffer& b) { BuildingReplies::defendFormation(b); }
void BuildingManager::OnScvRefresh(ByteBuffer& b) { BuildingReplies::scvRefresh(b); }

void BuildingManager::RegistNetHandler() {
  const auto bind = [](std::int16_t id, void (*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, ByteBuffer& b) { handler(b); });
  };
  bind(BUILD_BUILDING_RSP, OnBuild);
  bind(BUILD_UPGRADE_OVER_RSP, OnUpgradeOver);
  bind(BUILD_FINISH_RSP, OnFinish);
  bind(BUILD_CANCEL_UPGRADE_RSP, OnCancel);
  bind(DEFEND_FORMATION_REFRESH_RSP, OnDefendFormation);
  bind(AMMO_FLAGSHIP_REFRESH_RSP, AmmoManager::AMMO_FLAGSHIP_REFRESH);
  bind(SCV_REFRESH_RSP, OnScvRefresh);
}

