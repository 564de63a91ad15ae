#pragma once
// What the player model asks of the host application and of the feature managers
// above it (its screens are reached through PlayerView). Every entry may be empty; an empty
// entry does nothing (or answers the stated default). The real subsystems
// install theirs when they start; tests install fakes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/timer/TimeEvent.h"
#include "player/host/PushNotifications.h"
#include "ui/shell/UIArgs.h"

class ColonizeStation;
class Fort;
class GuardSatellite;
class Ship;
class Blueprint;
namespace Proto {
class Fort;
class GuardSatellite;
class Ship;
class Blueprint;
}  // namespace Proto

struct PlayerServices {
  // The per-player stored "Level" (0 when never stored) and its writer.
  std::function<std::int32_t()> storedLevel;
  std::function<void(std::int32_t)> storeLevel;

  // Host application method calls ("login", "qlmLoginSuc").
  std::function<void(const std::string& method, const std::string& argument)> callHost;
  // Push notifications: alias with sequence 1, and tags.
  std::function<void(const std::string& alias)> setPushAlias;
  std::function<void(const std::vector<std::string>& tags)> setPushTags;
  std::function<std::string()> currentLanguage;
  std::function<std::uint8_t()> accountPlatform;
  std::function<std::string()> loginArgument;  // saved e-mail and register type joined by ","

  // Feature managers touched by the snapshot.
  std::function<void()> onSnapshotStart;        // login state 2, guest flag off, store first-open
  std::function<void(const std::string&)> setCorpsId;
  std::function<void(std::int8_t total, bool extraBought)> setWorkers;
  std::function<void()> clearBlueprints;
  std::function<void(std::int16_t chapterSid)> setMissionChapter;
  std::function<void(std::int16_t missionType)> raiseMissionRedPoint;
  // A worker-bound job was read or added (research, colonize-ship or refinery-ship upgrade).
  std::function<void(const std::shared_ptr<TimeEvent>& job)> occupyWorker;
  // The home station's working effect of a building type.
  std::function<void(std::int8_t buildingType)> refreshStationEffect;
  std::function<void(std::int16_t shipSid)> refreshColonizeFactory;
  // The camp war's id, which a report made from the camp war panel carries; empty: none.
  std::function<std::string()> galaxyWarId;
  // What the background notifications are built from, gathered from the features
  // above the player model when the game goes to the background; empty: none running.
  std::function<PushSources()> pushSources;
  // Colonize station of the strategic map's fleets, while on the map.
  std::function<std::shared_ptr<ColonizeStation>(std::int32_t uid)> slgColonizeStation;
  // Resource proofreading request 3010/18.
  std::function<void()> proofreadingResources;

  // Gains (reply 1313) of the features that own them. Each receives a fresh
  // copy of the record's configuration row and the record, fills the copy
  // from it and keeps it: turrets and guard satellites marked new in their
  // lists; a ship whose type is held adds its count to the held one, else it
  // is stored under its type; a blueprint goes to the owned blueprints and
  // raises the new-blueprint mark of its ship type.
  std::function<void(const std::shared_ptr<Fort>&, const Proto::Fort&)> gainFort;
  std::function<void(const std::shared_ptr<GuardSatellite>&, const Proto::GuardSatellite&)> gainGuardSatellite;
  std::function<void(const std::shared_ptr<Ship>&, const Proto::Ship&)> gainShip;
  std::function<void(const std::shared_ptr<Blueprint>&, const Proto::Blueprint&)> gainBlueprint;
};

// The process's services of the player model.
PlayerServices& playerServices();

// The reveal pop-up's arguments: element 0 the list of gained blueprints,
// element 1 the replaced blueprint when there is one.
Corvane::UI::UIArgs blueprintRevealArgs(const std::vector<std::shared_ptr<Blueprint>>& gained,
                                        const std::shared_ptr<Blueprint>& old);

// The localised text of a key (plat::ui::Localization::Get).
std::string localizedKey(const std::string& key);

// A job read with the player's records takes its worker, when the station has said how.
inline void occupyWorker(const std::shared_ptr<TimeEvent>& job) {
  if (const auto& occupy = playerServices().occupyWorker) occupy(job);
}
