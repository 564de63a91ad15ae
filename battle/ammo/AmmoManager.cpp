#include "battle/ammo/AmmoManager.h"

#include <string>

#include "battle/units/FleetServices.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "ui/shell/UITopManager.h"

void AmmoManager::UnInitialize() { ResetForTests(); }

void AmmoManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(1270, [](std::int16_t, Corvane::Net::ByteBuffer& b) { AMMO_USE_RSP(b); });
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
    Messenger::Broadcast(EGameEvent::E_AMMO_USE_Err_RSP);
    return;
  }
  b.readFloat();
  b.readFloat();
  const std::int8_t type = b.readByte();
  if (const std::shared_ptr<Ammo>* inBattle = RealBattleAmmo.find(type); inBattle && *inBattle) {
    --(*inBattle)->BallteLastCount;
  }
  if (useConfirmed) useConfirmed(type);
  Messenger::Broadcast(EGameEvent::E_AMMO_USE_RSP, std::int32_t(type));
}

void AmmoManager::ResetForTests() {
  ammos.clear();
  battleUseAmmo.reset();
  RealBattleAmmo.clear();
}

void InstallAmmoManager() {
  GeneralManager::SetFactory("AmmoManager", [] { return std::make_unique<AmmoManager>(); });
  fleetServices().tacticalWeaponAimed = [] { return AmmoManager::battleUseAmmo != nullptr; };
}
