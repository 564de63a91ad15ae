// The in-battle display's event-bus listeners: all added when the display is shown and
// removed when it is hidden (or when the model goes).
#include <cstdint>
#include <string>

#include "battle/screens/fight/BattlePanel_Model.h"
#include "battle/session/AutomaticCombatStates.h"
#include "core/EGameEvent.h"
#include "core/tables/rows/Units.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "player/host/Sharing.h"

// Each call replaces the whole set of subscriptions, so calling it twice does not make an event
// run its handler twice. The listeners capture the bare this pointer, and listeners_ must
// therefore not outlive the model.
void BattlePanel_Model::AddListener() {
  using E = EGameEvent;
  listeners_.clear();
  // Stores the subscription that AddListener returns, because dropping it is what removes the
  // listener.
  const auto on = [this](E event, auto listener) { listeners_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_sendFleet, Listener<std::int32_t>(this, "HandleSendFleetEvent", [this](std::int32_t index) {
       HandleSendFleetEvent(index);
     }));
  // The event carries a pointer but the handler takes a reference, so a null ship is stopped here.
  on(E::E_ShipDie, Listener<Ship*>(this, "ShipDie", [this](Ship* ship) {
       if (ship) ShipDie(*ship);
     }));
  // The track arrives as 32 bits and is narrowed to 8, here and for Automatic_ThrowInBlueMap.
  // Values from -128 to 127 pass unchanged; anything outside would name a different track.
  on(E::E_ChangeBlueMapState,
     Listener<std::int32_t, bool>(this, "ChangeBlueMapState", [this](std::int32_t track, bool usable) {
       ChangeBlueMapState(static_cast<std::int8_t>(track), usable);
     }));
  on(E::E_Automatic_Battleship, Listener<std::int32_t>(this, "Automatic_Battleship", [this](std::int32_t index) {
       Automatic_Battleship(index);
     }));
  on(E::E_Automatic_ThrowInBlueMap, Listener<std::int32_t>(this, "Automatic_ThrowInBlueMap", [this](std::int32_t track) {
       Automatic_ThrowInBlueMap(static_cast<std::int8_t>(track));
     }));
  // Both cooldowns are floats, so only their order tells them apart: a swap would still compile.
  on(E::E_AMMO_USE_RSP,
     Listener<float, float, std::int8_t>(this, "AMMO_USE_RSP", [this](float otherCD, float weaponCD, std::int8_t type) {
       AMMO_USE_RSP(otherCD, weaponCD, type);
     }));
  on(E::E_AMMO_USE_Err_RSP,
     Listener<std::int8_t, std::int32_t>(this, "AMMO_USE_Err_RSP", [this](std::int8_t type, std::int32_t count) {
       AMMO_USE_Err_RSP(type, count);
     }));
  on(E::E_OnDragAndReleaseAmmo, Listener<std::int32_t>(this, "OnDragAndReleaseAmmo", [this](std::int32_t index) {
       OnDragAndReleaseAmmo(index);
     }));
  on(E::E_Automatic_TacticalWeapon,
     Listener<std::int32_t, plat::Vector3>(this, "Automatic_TacticalWeapon",
                                           [this](std::int32_t index, const plat::Vector3& point) {
                                             Automatic_TacticalWeapon(index, point);
                                           }));
  // The three integers are likewise told apart by order alone: award, wreck percent, star level.
  on(E::E_REFRESH_BATTLEDATA,
     Listener<std::int32_t, std::int32_t, std::int32_t>(
         this, "E_REFRESH_BATTLEDATA",
         [this](std::int32_t award, std::int32_t wreck, std::int32_t star) { E_REFRESH_BATTLEDATA(award, wreck, star); }));
  on(E::E_RefreshDriveShipUseable, Listener<>(this, "RefreshDriveShipUseable", [this] { RefreshDriveShipUseable(); }));
  // UndriveShip relies on the battle screen's handler having run first, so this listener has to be
  // registered after that one.
  on(E::E_UndriveShip, Listener<>(this, "UndriveShip", [this] { UndriveShip(); }));
  on(E::E_Change_AutomaticState,
     Listener<AutomaticCombatStateID>(this, "Change_AutomaticState",
                                      [this](AutomaticCombatStateID id) { Change_AutomaticState(id); }));
  on(E::E_IsViewModel, Listener<>(this, "IsViewModel", [this] { IsViewModel(); }));
  on(E::E_RefreshPing, Listener<>(this, "RefreshPing", [this] { RefreshPing(); }));
  // Null pointers are passed on here and for the enemy warning; those handlers test them
  // themselves.
  on(E::E_SetFireTarget,
     Listener<plat::GameObject*>(this, "SetFireTarget", [this](plat::GameObject* target) { SetFireTarget(target); }));
  on(E::E_ShowEnemyWarning, Listener<plat::GameObject*>(this, "ShowEnemyWarning",
                                                        [this](plat::GameObject* enemy) { ShowEnemyWarning(enemy); }));
  // A null picture is passed on as well, so the hidden display comes back in that case too.
  on(E::E_ScreenShoot_Suc,
     Listener<Screenshot>(this, "ScreenShoot_Suc", [this](const Screenshot& texture) { ScreenShoot_Suc(texture); }));
}

// A second call finds an empty list and does nothing. Delayed actions that were already scheduled
// are not cancelled by this.
void BattlePanel_Model::RemoveListener() { listeners_.clear(); }
