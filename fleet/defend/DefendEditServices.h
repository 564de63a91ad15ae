#pragma once
// The calls the defence editor makes into the colonize, guard and status-bar services
// around it (DefendEditServices). The guard upgrade timers are the guard service's own
// jobs; the station switcher row is the colonize screens' own (ColonizeChangeShipButton).
#include <cstdint>
#include <functional>
#include <memory>

#include "base/guards/OwnedUnits.h"
#include "base/turrets/UnitJobs.h"
#include "base/turrets/upgrade/TurretOrGuardCell.h"
#include "core/tables/rows/Buildings.h"
#include "fleet/defend/ColonizeChangeShipButton.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

// What the editor asks of the services around it. Each entry has a default reaching the
// service below the editor (DefendEditServices::Defaults); tests and the services above
// it replace them.
struct DefendEditServices {
  using UpgradeEvent = std::shared_ptr<GuardUpgradeEvent>;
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
  // The running upgrade of a guard satellite, or none (the guard service's job by default).
  std::function<UpgradeEvent(std::int32_t guardUid)> guardUpgradeEvent;
  // Opens the turret and guard upgrade pop-up with the cell and the number 6;
  // nothing while no pop-up is installed.
  std::function<void(const TurretOrGuardCell&, std::int32_t)> openGuardUpgrade;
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
