/*
 * Reads the package's triggers file into one list, hooks a guide mission's triggers to their
 * events and unhooks them before they leave that list. BeginLoad does the read and then the first
 * activation; a guide mission arriving later comes in through the registered missions view and
 * ends in the same initOneTrigger. The list is absent until a read succeeds, so the methods that
 * walk it test for that first. InstallTriggerEngine ties this to the panel manager's start, the
 * missions and the gestures.
 */
#include "guide/trigger/TriggerManager.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Progress.h"
#include "core/tools/ObjectFiles.h"
#include "guide/trigger/TriggerBehaviour.h"
#include "platform/gesture/Recognizers.h"
#include "platform/log/Log.h"
#include "platform/nrbf/ObjectFile.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/missions/MissionsView.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

namespace Corvane::Trigger {

// The total text bound can exceed the 1 MiB allowed for the file because one stored text counts
// again at each use: 4 << 20 is 4,194,304 bytes against 1 << 20, or 1,048,576.
plat::nrbf::Limits TriggerManager::limits() {
  plat::nrbf::Limits l;
  l.maxBytes = std::size_t{1} << 20;
  l.maxValues = 200'000;
  l.maxDepth = 64;
  l.maxTextBytes = std::size_t{64} << 10;
  // The authored file's texts are a few tens of kilobytes; shared ones count at each use.
  l.maxTotalTextBytes = std::size_t{4} << 20;
  return l;
}

// Unhooks but leaves the list as it is; the callers clear or reset it afterwards. Calling it twice
// is harmless, since release does nothing for a trigger that is not live.
void TriggerManager::dropAll() {
  if (!triggers) return;
  for (const std::shared_ptr<Trigger>& trigger : *triggers) {
    if (trigger) trigger->release();
  }
}

void TriggerManager::Release() {
  dropAll();
  // The list stays present but empty here, whereas a failed read leaves no list at all.
  if (triggers) triggers->clear();
}

void TriggerManager::BeginLoad() {
  loadTriggers();
  initTriggers();
}

void TriggerManager::loadTriggers() {
  // The old list goes before the path is known, so every early return below leaves no triggers
  // rather than stale ones.
  dropAll();
  triggers.reset();
  const std::optional<std::filesystem::path> path = ObjectFiles::StreamingAssetsFile(fileName);
  if (!path) return;
  // The file is optional: a package without it starts with no triggers, noted only.
  std::error_code missing;
  // The error_code overload reports a failed lookup as false instead of throwing, so that case is
  // also noted as no file.
  if (!std::filesystem::exists(*path, missing)) {
    plat::log::info("no triggers file in the package: the guide has no triggers");
    return;
  }
  const std::optional<std::string> bytes = plat::nrbf::readObjectBytes(*path, limits().maxBytes);
  if (!bytes) return;
  loadBytes(*bytes);
}

bool TriggerManager::loadBytes(std::string_view bytes) {
  dropAll();
  triggers.reset();
  plat::nrbf::Decoded<TriggerList> decoded = plat::nrbf::fromBytes<TriggerList>(bytes, limits());
  if (!decoded.ok()) {
    plat::log::error(fmt::format("triggers rejected: {}", decoded.error));
    return false;
  }
  // Null entries go here because the later loops dereference each trigger without a test.
  std::erase(*decoded.value, nullptr);
  triggers = std::move(decoded.value);
  return true;
}

void TriggerManager::initTriggers() {
  const Player* player = Player::player.get();
  if (player && player->Missions()) {
    for (const auto& [sid, mission] : *player->Missions()) {
      if (!mission || (mission->type != 1 && mission->type != 3)) continue;
      initOneTrigger(*mission);
      // Only the first match in map order is tried. With missions of type 2, type 3 (finished) and
      // type 1 (unfinished), the type 3 one is taken, initOneTrigger turns it down and nothing is
      // hooked.
      break;
    }
  }
  // Runs with or without a player or a guide mission, since the panels start from here.
  if (UI::UIManager* ui = UI::UIManager::Instance()) ui->InitUI();
}

void TriggerManager::initOneTrigger(const Mission& mission) {
  if (!triggers || mission.State() != Mission::MissionState::notFinish) return;
  std::int32_t number = 1;
  for (const std::shared_ptr<Trigger>& trigger : *triggers) {
    // Skipping live triggers also keeps their events' numbers from an earlier call.
    if (trigger->sid != mission.sid || !trigger->IsEnable() || trigger->live()) continue;
    for (const std::shared_ptr<Event>& event : trigger->events) {
      // Numbers are given before init hooks the events. Two triggers with two events and one event
      // get 1, 2 and 3; a null event uses up no number, and the next call starts at 1 again.
      if (event) event->id = number++;
    }
    trigger->init();
  }
}

void TriggerManager::RemoveTrigger(std::int16_t sid) {
  if (!triggers) return;
  // Taken out first: a release that reaches back into the engine sees the list without them.
  TriggerList removed;
  std::erase_if(*triggers, [&](const std::shared_ptr<Trigger>& trigger) {
    if (trigger->sid != sid) return false;
    // This second handle keeps the trigger alive once the list drops its own, until the function
    // returns.
    removed.push_back(trigger);
    return true;
  });
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) (*it)->release();
}

// Changes the flag only. A live trigger that is disabled stays hooked but does not fire, and one
// enabled here is not hooked until initOneTrigger runs for its mission.
void TriggerManager::setTriggersEnable(const std::string& group, bool isEnable) {
  if (!triggers) return;
  for (const std::shared_ptr<Trigger>& trigger : *triggers) {
    if (trigger->group == group) trigger->IsEnable(isEnable);
  }
}

namespace {

// A guide mission reaches the trigger engine while one exists.
class GuideMissions final : public MissionsView {
 public:
  void GuideMissionArrived(const std::shared_ptr<Mission>& mission) override {
    if (TriggerManager* engine = TriggerManager::Instance(); engine && mission) engine->initOneTrigger(*mission);
  }
};

// One static instance, so Unregister is given the same object that Register was.
GuideMissions& guideMissions() {
  static GuideMissions guide;
  return guide;
}

// Every recognised gesture goes on the bus as E_OnGestureEvent, after its own handlers,
// while the engine is installed.
plat::bind::Subscription& gestureBridge() {
  static plat::bind::Subscription bridge;
  return bridge;
}

}  // namespace

void UninstallTriggerEngine() {
  missionsView().Unregister(guideMissions());
  gestureBridge().reset();
}

void InstallTriggerEngine() {
  using plat::ui::TemplateRegistry;
  // The Has tests let the install run again without registering a template twice.
  if (!TemplateRegistry::Has("TriggerManager")) TemplateRegistry::Register<TriggerManager>("TriggerManager");
  if (!TemplateRegistry::Has("TriggerBehaviour")) TemplateRegistry::Register<TriggerBehaviour>("TriggerBehaviour");
  if (!TemplateRegistry::Has("TriggerCollections")) TemplateRegistry::Register<TriggerCollections>("TriggerCollections");
  UI::shellServices().beginTriggerLoad = [](UI::UIManager& ui) {
    if (TriggerManager* engine = TriggerManager::Instance()) {
      // BeginLoad ends in InitUI through initTriggers, so the panels start once on either branch.
      engine->BeginLoad();
    } else {
      ui.InitUI();
    }
  };
  missionsView().Register(guideMissions());
  gestureBridge() = plat::GestureRecognizer::ObserveAll(
      [](const plat::Gesture& gesture) { Messenger::Broadcast(EGameEvent::E_OnGestureEvent, gesture); });
}

}  // namespace Corvane::Trigger
