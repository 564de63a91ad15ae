#include "battle/session/BattleStepRoutines.h"

#include <algorithm>
#include <exception>
#include <string>

#include "battle/session/BattleSceneBehaviour.h"
#include "platform/log/Log.h"

namespace battle_step_detail {

struct Entry {
  BattleStepRoutines::Action action;
  plat::Ref<plat::Behaviour> owner;
  bool owned = false;
  bool repeating = false;
  bool stopped = false;
  // Its action is being called (a stop from inside it keeps the action until it returns).
  bool calling = false;
  // The clock step whose pass skips it: the step under way when it had its first pass.
  std::int64_t skipStep = -1;
  float start = 0.0f;
  float delay = 0.0f;

  void End() {
    stopped = true;
    if (!calling) action = nullptr;
  }
  bool ownerGone() const {
    if (!owned) return false;
    plat::Behaviour* alive = owner.get();
    return !alive || alive->destroying();
  }
};

}  // namespace battle_step_detail

namespace {

using battle_step_detail::Entry;

struct Registry {
  std::vector<std::shared_ptr<Entry>> entries;
  bool passing = false;
  // The clock step of the last pass: a start at another step count falls inside a step
  // whose pass is still to come.
  std::int64_t lastPassStep = -1;
};

Registry& registry() {
  static Registry routines;
  return routines;
}

// Calls the entry's action; a throw is logged and ends nothing else.
void call(Entry& entry) {
  entry.calling = true;
  try {
    entry.action();
  } catch (const std::exception& error) {
    plat::log::error(std::string("battle step routine err:") + error.what());
  } catch (...) {
    plat::log::error("battle step routine err");
  }
  entry.calling = false;
  if (entry.stopped) entry.action = nullptr;
}

void dropEnded(Registry& routines) {
  std::erase_if(routines.entries, [](const std::shared_ptr<Entry>& e) { return e->stopped; });
}

}  // namespace

BattleStepRoutine& BattleStepRoutine::operator=(BattleStepRoutine&& other) noexcept {
  if (this != &other) {
    Stop();
    entry_ = std::move(other.entry_);
    other.entry_.reset();
  }
  return *this;
}

void BattleStepRoutine::Stop() {
  if (std::shared_ptr<battle_step_detail::Entry> entry = entry_.lock()) entry->End();
  entry_.reset();
}

bool BattleStepRoutine::running() const {
  std::shared_ptr<battle_step_detail::Entry> entry = entry_.lock();
  return entry && !entry->stopped;
}

BattleStepRoutine BattleStepRoutines::StartRepeating(Action action, plat::Ref<plat::Behaviour> owner) {
  auto entry = std::make_shared<Entry>();
  entry->action = std::move(action);
  entry->owned = bool(owner);
  entry->owner = std::move(owner);
  entry->repeating = true;
  BattleStepRoutine handle(entry);
  if (!entry->action) return handle;
  Registry& routines = registry();
  routines.entries.push_back(entry);
  if (BattleSceneBehaviour::PauseTime()) return handle;
  const std::int64_t step = BattleSceneBehaviour::clock().steps();
  if (routines.passing || step != routines.lastPassStep) entry->skipStep = step;
  if (entry->ownerGone()) {
    entry->End();
  } else {
    call(*entry);
  }
  return handle;
}

BattleStepRoutine BattleStepRoutines::StartOnce(float delaySeconds, Action action, plat::Ref<plat::Behaviour> owner) {
  auto entry = std::make_shared<Entry>();
  entry->action = std::move(action);
  entry->owned = bool(owner);
  entry->owner = std::move(owner);
  entry->start = BattleSceneBehaviour::clock().time();
  entry->delay = delaySeconds;
  BattleStepRoutine handle(entry);
  if (entry->action) registry().entries.push_back(entry);
  return handle;
}

void BattleStepRoutines::RunStep() {
  Registry& routines = registry();
  if (routines.passing) return;
  routines.passing = true;
  const std::int64_t step = BattleSceneBehaviour::clock().steps();
  routines.lastPassStep = step;
  // Started during the pass: beyond this count, they wait for the next pass.
  const std::size_t count = routines.entries.size();
  for (std::size_t i = 0; i < count && i < routines.entries.size(); ++i) {
    std::shared_ptr<Entry> entry = routines.entries[i];
    if (entry->stopped) continue;
    if (entry->ownerGone()) {
      entry->End();
      continue;
    }
    if (entry->repeating) {
      if (entry->skipStep != step) call(*entry);
      continue;
    }
    if (BattleSceneBehaviour::clock().time() - entry->start < entry->delay) continue;
    // Ended before the call, so a stop or a restart from inside it sees it done.
    entry->calling = true;
    entry->End();
    call(*entry);
  }
  routines.passing = false;
  dropEnded(routines);
}

void BattleStepRoutines::Clear() {
  Registry& routines = registry();
  for (const auto& entry : routines.entries) entry->End();
  if (!routines.passing) routines.entries.clear();
  // The battle clock starts again: the last pass was the old battle's, and a start in the
  // new battle's first steps must not take it for its own.
  routines.lastPassStep = -1;
}

std::size_t BattleStepRoutines::Count() {
  const auto& entries = registry().entries;
  return std::size_t(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !e->stopped; }));
}
