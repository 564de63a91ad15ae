/*
 * Keeps one-shot actions in one list shared by the whole process and runs those whose moment on
 * the battle clock has come. After stores an absolute due time and hands out a weak handle, so the
 * list is what keeps a waiting timer alive. RunDue works from a snapshot but checks each entry
 * against the live list, so actions may add, cancel or clear timers while it runs.
 */
#include "battle/buffs/BattleTimer.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "platform/log/Log.h"

struct BattleTimer::Entry {
  float due = 0.0f;
  std::function<void()> action;
};

namespace {

// Pending timers in creation order; a battle's clearing empties it.
std::vector<std::shared_ptr<BattleTimer::Entry>>& pending() {
  static std::vector<std::shared_ptr<BattleTimer::Entry>> timers;
  return timers;
}

}  // namespace

BattleTimer::Handle BattleTimer::After(float seconds, std::function<void()> action) {
  auto entry = std::make_shared<Entry>();
  entry->due = BattleSceneBehaviour::clock().time() + seconds;
  entry->action = std::move(action);
  pending().push_back(entry);
  return entry;
}

void BattleTimer::Cancel(const Handle& timer) {
  std::shared_ptr<Entry> entry = timer.lock();
  if (!entry) return;
  std::erase(pending(), entry);
}

bool BattleTimer::Pending(const Handle& timer) {
  std::shared_ptr<Entry> entry = timer.lock();
  // A live handle is not proof enough: RunDue's snapshot still holds entries that have already
  // left the list.
  return entry && std::find(pending().begin(), pending().end(), entry) != pending().end();
}

void BattleTimer::RunDue() {
  const float now = BattleSceneBehaviour::clock().time();
  std::vector<std::shared_ptr<Entry>> due;
  for (const auto& entry : pending()) {
    // A timer created by one of the actions below is not in this snapshot, so even a delay of 0
    // waits for the next call.
    if (entry->due <= now) due.push_back(entry);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
  for (const auto& entry : due) {
    // An earlier action may have cancelled it.
    auto it = std::find(pending().begin(), pending().end(), entry);
    if (it == pending().end()) continue;
    // Removed before it runs, so an action that throws is not repeated.
    pending().erase(it);
    try {
      entry->action();
    } catch (const std::exception& error) {
      plat::log::error(std::string("battle timer: ") + error.what());
    }
  }
}

void BattleTimer::Clear() { pending().clear(); }
