#pragma once
// What the player model asks of the feature managers above it as it reads its
// records: the corps, the workers, the blueprints, the missions, the station's
// effects, the colonize factory, the camp war, the strategic map, the background
// notifications' sources, the resource proofreading and the gains (reply 1313) of
// the features that own them. The client registers its implementation when the hub
// installs (app's ClientPlayerFeatures); until then every call is logged once by
// name and answers the default given here (nothing done). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ViewSlot.h"
#include "player/host/PushNotifications.h"

class Blueprint;
class ColonizeStation;
class Fort;
class GuardSatellite;
class Ship;
class TimeEvent;
namespace Proto {
class Blueprint;
class Fort;
class GuardSatellite;
class Ship;
}  // namespace Proto

class PlayerFeatures {
 public:
  virtual ~PlayerFeatures() = default;

  // The snapshot's corps id, workers (their total and whether the extra one was
  // bought), the owned blueprints cleared before the list is read again.
  virtual void SetCorpsId(const std::string& corpsId) = 0;
  virtual void SetWorkers(std::int8_t total, bool extraBought) = 0;
  virtual void ClearBlueprints() = 0;
  // The mission chapter of the snapshot; a mission read finished raises its red point.
  virtual void SetMissionChapter(std::int16_t chapterSid) = 0;
  virtual void RaiseMissionRedPoint(std::int16_t missionType) = 0;
  // A worker-bound job was read or added (research, colonize-ship or refinery-ship upgrade).
  virtual void OccupyWorker(const std::shared_ptr<TimeEvent>& job) = 0;
  // The home station's working effect of a building type.
  virtual void RefreshStationEffect(std::int8_t buildingType) = 0;
  // The colonize factory's model of the ship in production (0: none).
  virtual void RefreshColonizeFactory(std::int16_t shipSid) = 0;
  // The camp war's id, which a report made from the camp war panel carries. Default empty.
  virtual std::string GalaxyWarId() = 0;
  // What the background notifications are built from, gathered from the features when
  // the game goes to the background. Default: none running.
  virtual PushSources GatherPushSources() = 0;
  // Colonize station of the strategic map's fleets, while on the map. Default none.
  virtual std::shared_ptr<ColonizeStation> SlgColonizeStation(std::int32_t uid) = 0;
  // Resource proofreading request 3010/18.
  virtual void ProofreadingResources() = 0;

  // Gains (reply 1313). Each receives a fresh copy of the record's configuration row
  // and the record, fills the copy from it and keeps it: turrets and guard satellites
  // marked new in their lists; a ship whose type is held adds its count to the held
  // one, else it is stored under its type; a blueprint goes to the owned blueprints
  // and raises the new-blueprint mark of its ship type.
  virtual void GainFort(const std::shared_ptr<Fort>& copy, const Proto::Fort& record) = 0;
  virtual void GainGuardSatellite(const std::shared_ptr<GuardSatellite>& copy, const Proto::GuardSatellite& record) = 0;
  virtual void GainShip(const std::shared_ptr<Ship>& copy, const Proto::Ship& record) = 0;
  virtual void GainBlueprint(const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record) = 0;
};

// The registered feature calls.
ViewSlot<PlayerFeatures>& playerFeatures();

// A job read with the player's records takes its worker.
inline void occupyWorker(const std::shared_ptr<TimeEvent>& job) {
  if (PlayerFeatures* features = playerFeatures().For("OccupyWorker")) features->OccupyWorker(job);
}
