#pragma once
// The feature managers as the player model sees them (PlayerFeatures): each call
// handed to the feature that owns it (corps, workers, blueprints, missions, the home
// station, the colonize factory, the camp war, the strategic map, the background
// notifications, the gains). InstallHub registers the one instance.
#include <cstdint>
#include <memory>
#include <string>

#include "player/PlayerFeatures.h"

class ClientPlayerFeatures final : public PlayerFeatures {
 public:
  // The instance InstallHub registers.
  static ClientPlayerFeatures& instance();

  void SetCorpsId(const std::string& corpsId) override;
  void SetWorkers(std::int8_t total, bool extraBought) override;
  void ClearBlueprints() override;
  void SetMissionChapter(std::int16_t chapterSid) override;
  void RaiseMissionRedPoint(std::int16_t missionType) override;
  void OccupyWorker(const std::shared_ptr<TimeEvent>& job) override;
  void RefreshStationEffect(std::int8_t buildingType) override;
  void RefreshColonizeFactory(std::int16_t shipSid) override;
  std::string GalaxyWarId() override;
  PushSources GatherPushSources() override;
  std::shared_ptr<ColonizeStation> SlgColonizeStation(std::int32_t uid) override;
  void ProofreadingResources() override;
  void GainFort(const std::shared_ptr<Fort>& copy, const Proto::Fort& record) override;
  void GainGuardSatellite(const std::shared_ptr<GuardSatellite>& copy, const Proto::GuardSatellite& record) override;
  void GainShip(const std::shared_ptr<Ship>& copy, const Proto::Ship& record) override;
  void GainBlueprint(const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record) override;
};
