/*
 * Lets a test watch or replace single feature calls while the rest keep their earlier behaviour.
 * Each override gives the base's pass the std::function field for its call, the pointer to the
 * interface method it overrides and the arguments as they came; the field is the test's answer,
 * the pointer names the call to fall back on. The fields start empty, so a fresh stub falls back
 * for each call until a test assigns one.
 */
#pragma once
// A stand-in for the feature calls of the player model: registered while it lives, it
// hands each call to what the test sets, else to the calls registered before it (the
// client's when the hub is installed; nothing without them), and restores those when
// it goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "player/PlayerFeatures.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class PlayerFeaturesStub final : public ViewStub<PlayerFeatures> {
 public:
  PlayerFeaturesStub() : ViewStub(playerFeatures()) {}

  // Fields and overrides differ mostly in the case of the first letter. Calling an empty field
  // directly throws std::bad_function_call, so code that wants the fallback must go through the
  // override.
  std::function<void(const std::string&)> setCorpsId;
  std::function<void(std::int8_t total, bool extraBought)> setWorkers;
  std::function<void()> clearBlueprints;
  std::function<void(std::int16_t chapterSid)> setMissionChapter;
  std::function<void(std::int16_t missionType)> raiseMissionRedPoint;
  std::function<void(const std::shared_ptr<TimeEvent>&)> occupyWorker;
  std::function<void(std::int8_t buildingType)> refreshStationEffect;
  std::function<void(std::int16_t shipSid)> refreshColonizeFactory;
  // A field with a result must return one: what the test's function returns becomes the caller's
  // answer.
  std::function<std::string()> galaxyWarId;
  std::function<PushSources()> pushSources;
  std::function<std::shared_ptr<ColonizeStation>(std::int32_t uid)> slgColonizeStation;
  std::function<void()> proofreadingResources;
  // The shared pointer gives a handler write access to the object its caller holds, while the
  // record is read-only. Both come by reference, so a test that keeps them past the call stores
  // copies.
  std::function<void(const std::shared_ptr<Fort>&, const Proto::Fort&)> gainFort;
  std::function<void(const std::shared_ptr<GuardSatellite>&, const Proto::GuardSatellite&)> gainGuardSatellite;
  std::function<void(const std::shared_ptr<Ship>&, const Proto::Ship&)> gainShip;
  std::function<void(const std::shared_ptr<Blueprint>&, const Proto::Blueprint&)> gainBlueprint;

  void SetCorpsId(const std::string& id) override { pass(setCorpsId, &PlayerFeatures::SetCorpsId, id); }
  void SetWorkers(std::int8_t total, bool bought) override {
    // With setWorkers assigned, SetWorkers(3, true) reaches it as (3, true); the earlier calls
    // then don't get the new total.
    pass(setWorkers, &PlayerFeatures::SetWorkers, total, bought);
  }
  void ClearBlueprints() override { pass(clearBlueprints, &PlayerFeatures::ClearBlueprints); }
  void SetMissionChapter(std::int16_t sid) override { pass(setMissionChapter, &PlayerFeatures::SetMissionChapter, sid); }
  void RaiseMissionRedPoint(std::int16_t type) override {
    pass(raiseMissionRedPoint, &PlayerFeatures::RaiseMissionRedPoint, type);
  }
  void OccupyWorker(const std::shared_ptr<TimeEvent>& job) override {
    pass(occupyWorker, &PlayerFeatures::OccupyWorker, job);
  }
  void RefreshStationEffect(std::int8_t type) override {
    pass(refreshStationEffect, &PlayerFeatures::RefreshStationEffect, type);
  }
  void RefreshColonizeFactory(std::int16_t sid) override {
    pass(refreshColonizeFactory, &PlayerFeatures::RefreshColonizeFactory, sid);
  }
  std::string GalaxyWarId() override { return pass(galaxyWarId, &PlayerFeatures::GalaxyWarId); }
  // The one pair whose names differ beyond the first letter: GatherPushSources is answered by
  // pushSources.
  PushSources GatherPushSources() override { return pass(pushSources, &PlayerFeatures::GatherPushSources); }
  std::shared_ptr<ColonizeStation> SlgColonizeStation(std::int32_t uid) override {
    return pass(slgColonizeStation, &PlayerFeatures::SlgColonizeStation, uid);
  }
  void ProofreadingResources() override { pass(proofreadingResources, &PlayerFeatures::ProofreadingResources); }
  void GainFort(const std::shared_ptr<Fort>& copy, const Proto::Fort& record) override {
    pass(gainFort, &PlayerFeatures::GainFort, copy, record);
  }
  void GainGuardSatellite(const std::shared_ptr<GuardSatellite>& copy, const Proto::GuardSatellite& record) override {
    pass(gainGuardSatellite, &PlayerFeatures::GainGuardSatellite, copy, record);
  }
  void GainShip(const std::shared_ptr<Ship>& copy, const Proto::Ship& record) override {
    pass(gainShip, &PlayerFeatures::GainShip, copy, record);
  }
  void GainBlueprint(const std::shared_ptr<Blueprint>& copy, const Proto::Blueprint& record) override {
    pass(gainBlueprint, &PlayerFeatures::GainBlueprint, copy, record);
  }
};

}  // namespace testing_support
