#include "battle/ammo/AmmoManager.h"

#include <string>

#include "battle/units/FleetServices.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/shell/UITopManager.h"

void AmmoManager::UnInitialize() { ResetForTests(); }

void AmmoManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(1270, [](std::int16_t, Corvane::Net::ByteBuffer& b) { AMMO_USE_RSP(b); });
  GeneralManager::RegistProtocal(1271, [](std::int16_t, Corvane::Net::ByteBuffer& b) { AMMO_SELECT_RSP(b); });
}

std::shared_ptr<Ammo> AmmoManager::GetAmmoByType(std::int8_t type) {
  const std::shared_ptr<Ammo>* owned = ammos.find(type);
  return owned && *owned ? std::make_shared<Ammo>(**owned) : nullptr;
}

void AmmoManager::UseAmmo(std::int8_t type) {
  const std::shared_ptr<Ammo>* owned = ammos.find(type);
  if (!owned || !*owned || (*owned)->Count < 0) return;
  if (sendUse) sendUse(type);
}

void AmmoManager::AMMO_USE_RSP(Corvane::Net::ByteBuffer& b) {
  if (!b.readBool()) {
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    const std::int8_t refusedType = b.readByte();
    const std::int32_t count = b.readInt();
    Messenger::Broadcast(EGameEvent::E_AMMO_USE_Err_RSP, refusedType, count);
    return;
  }
  const float otherCD = b.readFloat();
  const float weaponCD = b.readFloat();
  const std::int8_t type = b.readByte();
  if (const std::shared_ptr<Ammo>* inBattle = RealBattleAmmo.find(type); inBattle && *inBattle) {
    --(*inBattle)->BallteLastCount;
  }
  if (useConfirmed) useConfirmed(type);
  Messenger::Broadcast(EGameEvent::E_AMMO_USE_RSP, otherCD, weaponCD, type);
}

AmmoManager::AmmoMap& AmmoManager::RealAmmos() {
  AmmoMap* war = warAmmos ? warAmmos() : nullptr;
  return war ? *war : ammos;
}

std::int32_t AmmoManager::battleUseTypeNum() {
  constexpr std::int32_t kWarSlots = 3;
  if (warAmmos && warAmmos()) return kWarSlots;
  Player* player = Player::player.get();
  if (!player || !player->Buildings()) return 0;
  const auto found = player->Buildings()->find(Building::BLD_WEAPON_FACTORY);
  if (found == player->Buildings()->end()) return 0;
  const auto* building = dynamic_cast<const TacticsWeaponBuilding*>(found->second.get());
  return building ? building->slotCount : 0;
}

void AmmoManager::ReverseAmmoState(std::int8_t type) {
  const std::shared_ptr<Ammo>* row = RealAmmos().find(type);
  if (!row || !*row) return;
  (*row)->isEquiped = !(*row)->isEquiped;
  if ((*row)->isEquiped) {
    RealBattleAmmo.insert_or_assign(type, *row);
  } else {
    RealBattleAmmo.erase(type);
  }
}

void AmmoManager::SendSelectAmmo(std::int8_t type, std::int8_t slot) {
  SendGameRequest(3006, 23, false, [type, slot](Corvane::Net::ByteBuffer& b) {
    b.writeByte(type);
    b.writeByte(slot);
  });
}

void AmmoManager::SetSoloAmmo(std::int8_t type, std::int8_t slot) {
  if (!sendSoloAmmo) {
    plat::log::warning("solo ammunition slot: no map schema installed, not sent");
    return;
  }
  sendSoloAmmo(type, slot);
}

void AmmoManager::AMMO_SELECT_RSP(Corvane::Net::ByteBuffer& b) {
  if (!b.readBool()) {
    Corvane::UI::UITopManager::popWarning(b.readUTF());
    return;
  }
  b.readShort();
  b.readInt();
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
}

void AmmoManager::ResetForTests() {
  warAmmos = nullptr;
  sendSoloAmmo = nullptr;
  ammos.clear();
  battleUseAmmo.reset();
  RealBattleAmmo.clear();
}

void InstallAmmoManager() {
  GeneralManager::SetFactory("AmmoManager", [] { return std::make_unique<AmmoManager>(); });
  fleetServices().tacticalWeaponAimed = [] { return AmmoManager::battleUseAmmo != nullptr; };
}
