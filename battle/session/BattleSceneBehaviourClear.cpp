// Emptying the battle scene between battles, and handing the battle effects back.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/ammo/AmmoAble.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleStepRoutines.h"
#include "battle/session/GroupBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/spawn/SpawnServices.h"
#include "battle/units/FightBehavior.h"
#include "core/Tag.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/GridIndex.h"
#include "platform/phys/Physics.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// A unit already being destroyed is passed over, so clearing may reach one object through more
// than one reference.
void destroyObject(plat::Behaviour* unit) {
  if (unit && !unit->destroying()) plat::Destroy(unit->gameObject());
}

void destroyUnits(std::vector<plat::Ref<FightBehavior>>& side) {
  for (const auto& unit : side) destroyObject(unit.get());
  side.clear();
}

// Shots still in flight end as a shot ends, back to their pools: none flies on into the
// next battle or keeps a collider number from it.
void endShotsInFlight(const std::vector<BattleSceneBehaviour::FightEntry>& entries) {
  // The shots are gathered before any is stopped, so the walk over the tick list is over when
  // stopFireEffect runs and nothing it does to that list can disturb the loop.
  std::vector<plat::Ref<AmmoAble>> flying;
  for (const auto& entry : entries) {
    auto* shot = dynamic_cast<AmmoAble*>(entry.owner.get());
    if (shot && shot->isActive() && !shot->destroying()) flying.emplace_back(*shot);
  }
  for (const auto& shot : flying) {
    // Checked again because stopping an earlier shot may have ended this one too.
    if (AmmoAble* live = shot.get(); live && live->isActive()) live->stopFireEffect();
  }
}

// The highest registration number among the colliders in the world.
std::uint32_t highestRegistration() {
  std::uint32_t highest = 0;
  for (const plat::phys::Collider* collider : plat::Engine::current().FindObjectsOfType<plat::phys::Collider>(true)) {
    highest = std::max(highest, collider->registration());
  }
  return highest;
}

// A group array of the scene with a missing entry is a broken scene: clearing logs it.
void clearGroups(const std::vector<plat::Ref<GroupBehaviour>>& groups) {
  for (const auto& group : groups) {
    GroupBehaviour* live = group.get();
    // The throw leaves through the try in clearBattleScene: the remaining groups are not cleared,
    // and the destroys that follow there are skipped.
    if (!live) throw std::runtime_error("missing fleet group");
    if (const auto& clear = spawnServices().clearGroup) clear(*live);
  }
}

}  // namespace

void BattleSceneBehaviour::DestoryFightObj(std::string_view tag) {
  for (plat::GameObject* object : plat::Engine::current().FindGameObjectsWithTag(tag)) plat::Destroy(*object);
}

void BattleSceneBehaviour::clearBattleScene() {
  // Flushed first, while the frame, clock and units of the last step still stand.
  BattleStepHashes::Flush();
  inReplayMode = false;
  battleFrame = 0;
  clock().Reset();
  // Must come before the tick list is emptied, since the shots are found through it.
  endShotsInFlight(fightInfo_);
  fightInfo_.clear();
  lastFrameActions_.clear();
  curFrameActions_.clear();
  replayGated_ = false;
  replayCursor_ = 0;
  computerCursor_ = 0;
  try {
    clearGroups(attackFleets);
    clearGroups(supporters);
    clearGroups(ava_defenders);
    clearGroups(ava_attackers);
    clearGroups(show_attackers);
    supporters.clear();
    DestoryFightObj(Tag::TAG_EFFECT);
    destroyObject(FlagShip.get());
    destroyUnits(Attackers);
    destroyObject(defenderColonizeShip.get());
    defenderColonizeShip = nullptr;
    destroyObject(attackColonizeShip.get());
    attackColonizeShip = nullptr;
    destroyUnits(Defenders);
  } catch (const std::exception& error) {
    plat::log::error(std::string("clear err:") + error.what());
  }
  DestoryFightObj("0");
  DestoryFightObj("1");
  // Repeated outside the try: after a throw the lists and station references would otherwise still
  // point at units of the old battle.
  Attackers.clear();
  Defenders.clear();
  attackColonizeShip = nullptr;
  defenderColonizeShip = nullptr;
  // Whatever the last battle moved, the next one places its groups from the scene's layout.
  restoreGroupPositions();
  BattleStepRoutines::Clear();
  arena().Clear();
  ResourcesLoader::ClearAllBattleSrc();
  RestartRegistration();
  if (unitIndex_) unitIndex_->Clear();
  // What the effect manager tracks so far is of the battle just cleared, not of the next.
  BattleEffectManager::SceneCleared();
}

// The reset comes first, or the base would be read from the old numbers. If the highest number
// left is 40 the base is 40; with no collider in the world it is 0.
void BattleSceneBehaviour::RestartRegistration() {
  plat::phys::Physics::ResetRegistration();
  registrationBase_ = highestRegistration();
}

// The lists are emptied first, so binding again does not enter a group twice.
void BattleSceneBehaviour::BindGroups() {
  show_attackers.clear();
  ava_defenders.clear();
  ava_attackers.clear();
  authoredPositions_.clear();
  auto below = [](const plat::Ref<plat::GameObject>& anchor, std::vector<plat::Ref<GroupBehaviour>>& into) {
    if (plat::GameObject* parent = anchor.get()) {
      for (GroupBehaviour* group : parent->GetComponentsInChildren<GroupBehaviour>(true)) into.emplace_back(*group);
    }
  };
  below(attackers_showPoint, show_attackers);
  below(ava_L, ava_defenders);
  below(ava_R, ava_attackers);
  for (auto* groups : {&ava_defenders, &ava_attackers}) {
    for (const auto& group : *groups) {
      // The position is read at the moment of binding, so binding must happen while the groups
      // still stand where the scene put them; a group moved earlier would have the moved place
      // taken as its authored one.
      if (GroupBehaviour* live = group.get()) authoredPositions_.emplace_back(group, live->transform().localPosition());
    }
  }
}

void BattleSceneBehaviour::restoreGroupPositions() {
  BattleSceneBehaviour* driver = current.get();
  if (!driver) return;
  // Positions are local, so a group returns to its place below its anchor wherever the anchor
  // stands. Groups gone since binding are skipped.
  for (const auto& [group, position] : driver->authoredPositions_) {
    if (GroupBehaviour* live = group.get()) live->transform().setLocalPosition(position);
  }
}

void BattleSceneBehaviour::StartClearEffects() {
  StopRoutine("ClearEffects");
  StartRoutine("ClearEffects", ClearEffects());
}

plat::Routine BattleSceneBehaviour::ClearEffects() {
  // The ended effects are taken once, up front; one that ends during the waits below is not part
  // of this run.
  const BattleEffectManager::Tracked effects = BattleEffectManager::TakeEndedEffects();
  const std::int32_t slice = CommonSetting::Tuning().战斗对象池上限;
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // With a limit of 30 and 70 effects the waits fall before indexes 30 and 60, giving slices of
    // 30, 30 and 10. A limit of 0 or less hands everything back without waiting, and the test also
    // keeps the modulo from dividing by zero.
    if (i >= 1 && slice > 0 && i % std::size_t(slice) == 0) co_await plat::WaitForSeconds{0.1f};
    BattleEffectManager::HandBack(effects[i].second);
  }
}
