#pragma once
// What the battle screens ask of the parts outside the battle library: the home
// scene's orbit camera and status bar, the strategic map's war kinds and fleet
// records, the fleet screens' edit targets and the profile request. The hub and the
// fleet feature install them; an empty hook does nothing and reads as false, 0 or none.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/bind/Collection.h"

class AtkFleet;
class ColonizeStation;
class Ship;

struct BattleScreenHooks {
  // --- Home scene ----------------------------------------------------------------------
  // The top status bar shown or hidden.
  std::function<void(bool shown)> showStatusBar;
  // The orbit camera's object active or not.
  std::function<void(bool active)> orbitActive;
  // The orbit camera locked (IsLockCamera) or not.
  std::function<void(bool locked)> lockOrbit;
  // Pinch zoom on the orbit camera allowed.
  std::function<void(bool allowed)> allowPinch;
  // The orbit camera's nearest distance (minDistance), when a camera is there.
  std::function<float()> orbitMinDistance;
  // The orbit view settings of the battle scene reset to the far view (hide).
  std::function<void()> resetOrbitView;
  // The orbit view settings of the battle scene without their preset view, starting in
  // the far view (a replay).
  std::function<void()> freeOrbitView;
  // The orbit camera's motion allowed (allowMotion of its mainOrbit).
  std::function<void(bool allowed)> allowOrbitMotion;
  // The colonize ship model at the selected planet replaced by the station.
  std::function<void(std::shared_ptr<ColonizeStation> station)> replacePlanetShip;
  // The battle scene's orbit view settings: no preset view, the automatic view mode.
  std::function<void()> autoOrbitView;

  // --- Common services -----------------------------------------------------------------
  // Sharing screenshots is offered (CommonManager.CanShare).
  std::function<bool()> canShare;
  // The login manager's network delay in milliseconds (NetworkDelay).
  std::function<std::int32_t()> networkDelay;

  // --- Strategic map -------------------------------------------------------------------
  // Stores a fleet's formation type on the server (5501/11).
  std::function<void(std::int32_t fleetUid, std::int8_t type)> saveFormationType;
  // Sets the formation type of the own map march of that uid.
  std::function<void(std::int32_t fleetUid, std::int8_t type)> setMarchFormationType;

  // --- Fleets --------------------------------------------------------------------------
  // Some formation of the side (or, for none, of the player's own fleets) is not full;
  // false when there is nothing to walk.
  std::function<bool(const AtkFleet* side)> formationNotFull;
  // The formation screen edits that drill set (0 own, 1 and 2 drills) and, for the map,
  // that the next opening is a map fleet's.
  std::function<void(std::int32_t drillIndex)> setDrillFleetIndex;
  std::function<void(bool mapFleet)> setMapFleet;
  // The resources a side puts at stake.
  struct Stakes {
    std::int32_t metal = 0, crystal = 0, upgradePoint = 0;
  };
  std::function<Stakes(const AtkFleet& side)> stakes;
  // The metal a next opponent costs at the player's level.
  std::function<std::int32_t()> pvpCost;

  // The defence manager's stations of a colonize battle (attacking or defending) and its
  // attack flag for the editor.
  std::function<std::shared_ptr<ColonizeStation>(bool attacking)> defenceStation;
  std::function<void(bool attacking)> setDefenceIsAttack;

  // The shipyard's ship row of that type: among the ships of the war being fought
  // (RealShips) or among the player's own (Ships); none when not held.
  std::function<std::shared_ptr<Ship>(std::int8_t shipType)> realShip;
  std::function<std::shared_ptr<Ship>(std::int8_t shipType)> ownShip;

  // --- Social --------------------------------------------------------------------------
  // The profile of the player last looked at asked for again (3042/1).
  std::function<void()> lookOverPlayerInfoAgain;

  // --- Shared defence layout (the ready panel's share view) ---------------------------
  // Who shared the layout being looked at: corps, name and rank row id.
  struct Sharer {
    std::string corpsName, playerName;
    std::int16_t rank = 0;
  };
  // The sharer of the shared layout record, or none without one.
  std::function<std::optional<Sharer>()> sharedLayoutSharer;
  // The five saved-layout slot items (ColFormationListItem) of the share view: made when
  // the list is empty, then each refreshed for the type of the shared colonize station.
  std::function<void(plat::bind::ObservableList<plat::bind::Context>& slots)> refreshSharedLayoutSlots;
  // The shared layout record dropped (leaving the share view).
  std::function<void()> dropSharedLayout;
};

BattleScreenHooks& battleScreenHooks();

// Calls the hook when it is there; else answers the fallback.
template <class R, class... A, class... P>
R callHook(const std::function<R(A...)>& hook, R fallback, P&&... args) {
  return hook ? hook(std::forward<P>(args)...) : fallback;
}
template <class... A, class... P>
void callHook(const std::function<void(A...)>& hook, P&&... args) {
  if (hook) hook(std::forward<P>(args)...);
}
