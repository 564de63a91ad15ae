#pragma once
// The least of the colonize, guard and status-bar services that the defence editor
// calls, until those services land beside it: the running upgrade of a guard satellite,
// the guard warehouse cell that the upgrade pop-up takes, and the calls the editor makes
// into those services (DefendEditServices). The station switcher row is the colonize
// screens' own (ColonizeChangeShipButton).
#include <cstdint>
#include <functional>
#include <memory>

#include "base/guards/OwnedUnits.h"
#include "base/turrets/upgrade/TurretOrGuardCell.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/defend/ColonizeChangeShipButton.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

namespace guard_standin {

// The timer of one guard satellite upgrade.
struct GuardUpgradeEvent {
  std::int32_t guardUid = 0;
};

// The warehouse cell of a guard satellite, as the upgrade pop-up takes it.
using GuardStorageButton = ::TurretOrGuardCell;

}  // namespace guard_standin

// What the editor asks of the services around it. Each entry has a least default
// (DefendEditServices::Defaults); the services that own the behaviour replace it.
struct DefendEditServices {
  using UpgradeEvent = std::shared_ptr<guard_standin::GuardUpgradeEvent>;
  using UpEventPtr = UpgradeEvent;
  // Crystal to repair the station's damaged turrets (the station's rule by default).
  std::function<std::int32_t(const ColonizeStation&)> GetTurretFixCry;
  // Crystal to repair its damaged refineries and guard satellites (the station's rule).
  std::function<std::int32_t(const ColonizeStation&)> GetRefineAndGuardFixCry;
  // 3012/20 (station uid, map flag), watched.
  std::function<void(std::int32_t stationUid, bool isSlg)> SendFixTurret;
  // The station model changes shape; with the edit flag editing ends with a save first.
  std::function<void(bool defendEdit)> SetColnizeShipAnimator;
  // The station model settles its placed units again; with isBroad set it does not
  // announce the end (E_Translating_Over).
  std::function<void(bool isBroad)> ResetShipPos;
  // The quick-buy offer of the missing crystal; nothing by default.
  std::function<void(std::int32_t missing)> popCoinBuyRes;
  // The running upgrade of a guard satellite, or none (the default).
  std::function<UpgradeEvent(std::int32_t guardUid)> guardUpgradeEvent;
  // Opens the turret and guard upgrade pop-up with the cell and the number 6;
  // nothing while no pop-up is installed.
  std::function<void(const guard_standin::GuardStorageButton&, std::int32_t)> openGuardUpgrade;
  // The player is on the strategic map.
  std::function<bool()> inSlg;
  // The editor switched to another station (the battle session keeps it).
  std::function<void(const std::shared_ptr<ColonizeStation>&)> changeShip;
  // Flies home (the home scene's way back).
  std::function<void()> goToPlanet;
  // A station switch of the stage is under way.
  std::function<bool()> stageChanging;

  static DefendEditServices Defaults();
};
