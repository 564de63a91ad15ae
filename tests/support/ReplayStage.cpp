/*
 * Builds a battle client without screens and feeds it one replay body at a time. Construction
 * installs the wiring, tables and scene once; each Play then clears the session, sends the body
 * through the message dispatcher and steps the battle until replay mode ends or the cap is
 * reached. Much of the state lives in statics of BattleManager, BattleSceneBehaviour and
 * ResourcesLoader, so two stages alive at once would share it.
 */
#include "tests/support/ReplayStage.h"

#include <string>

#include "battle/effects/BattleComponents.h"
#include "battle/factories/UnitComponents.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "battle/session/BattleSides.h"
#include "battle/session/BattleWiring.h"
#include "battle/session/record/ReplayServices.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "fleet/FleetWiring.h"
#include "net/ByteBuffer.h"
#include "net/MessageDispatcher.h"
#include "tests/support/BattleClientWiring.h"
#include "tests/support/BattleScenario.h"
#include "tests/support/Harness.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"

namespace testing_support {

namespace {

constexpr std::int16_t kReplayReply = 1601;

}  // namespace

ReplayStage::ReplayStage() : harness_(std::make_unique<Harness>()) {
  ResetBattleClient();
  RegisterServiceComponents();
  RegisterBattleComponents();
  RegisterUnitComponents();
  InstallBattleSession();
  InstallFleet();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  tables_ = ScenarioTables();
  ResourcesLoader::ResetForTests();
  ResourcesLoader::Hooks hooks;
  hooks.source = ScenarioTemplate;
  hooks.inBattleScene = [] { return BattleManager::InBattleScene(); };
  // The hooks must be in place before loadInstance, which gets the scene from their source.
  ResourcesLoader::SetHooks(std::move(hooks));
  scene_ = ResourcesLoader::loadInstance(scenario::kScenePath);
  harness_->frames(1);
}

ReplayStage::~ReplayStage() {
  // Clearing runs a frame and so needs the harness, which is why harness_ is released last.
  clear();
  if (plat::GameObject* scene = scene_.get()) harness_->engine().DestroyImmediate(*scene);
  ResetBattleClient();
  ResourcesLoader::ResetForTests();
  SampleFactoryComponent::setTables(nullptr);
  harness_.reset();
}

bool ReplayStage::ready() const { return BattleSceneBehaviour::current && scene_; }

void ReplayStage::clear() {
  ResetBattleSession();
  // The destructions clearing asked for take effect.
  harness_->frames(1);
}

ReplayStage::Played ReplayStage::Play(std::span<const std::uint8_t> body, int stepCap) {
  Played played;
  clear();
  // Through the dispatch, which reports a reply that failed to read.
  Corvane::Net::ByteBuffer message;
  message.writeShort(kReplayReply);
  message.writeBytes(body);
  Corvane::Net::NetHooks hooks;
  hooks.findHandler = [](std::int16_t id) { return GeneralManager::FindHandler(id); };
  std::vector<std::string> waits;
  Corvane::Net::MessageDispatcher(hooks, waits).dispatch(message);
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  played.replaying = driver && BattleSceneBehaviour::inReplayMode && BattleSceneBehaviour::record;
  // On this exit units and steps stay 0 and left stays false.
  if (!played.replaying) return played;
  // What the replay screen does once its fade is over.
  BattleManager::ResetBattleTime();
  driver->SpawnReplaySides(static_cast<std::int32_t>(BattleManager::slgType), false);
  played.units = BattleSceneBehaviour::Attackers.size() + BattleSceneBehaviour::Defenders.size();
  BattleSceneBehaviour::StartReplay();
  // With a cap of 600 and a replay that leaves during step 240, steps ends at 240 and left is
  // true; a cap of 0 runs no step.
  while (played.steps < stepCap && BattleSceneBehaviour::inReplayMode) {
    harness_->fixedSteps(1);
    ++played.steps;
  }
  // Read from the mode and not from the step count, so a replay that leaves on exactly the last
  // allowed step still counts as left.
  played.left = !BattleSceneBehaviour::inReplayMode;
  // Not over within the cap: left as the replay screen's close leaves it.
  if (!played.left) BattleManager::QuitBattleScreen();
  return played;
}

}  // namespace testing_support
