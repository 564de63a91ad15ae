#pragma once
// A guide trigger: it belongs to one guide mission (sid), waits for any of its
// events and, when one fires and every condition holds, points the guide
// overlay at nodeName and runs its actions in order.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "guide/trigger/Action.h"
#include "guide/trigger/Condition.h"
#include "guide/trigger/Event.h"
#include "guide/overlay/Help_Model.h"
#include "platform/refl/Fields.h"

namespace Corvane::Trigger {

class Trigger : public std::enable_shared_from_this<Trigger> {
 public:
  // Only setTriggersEnable reads it.
  std::string group;
  std::int32_t sid = 0;
  // The trigger's number in the file; the client does not read it.
  std::int32_t id = 0;
  bool disEnableSelfWhenTriggered = false;
  std::string nodeName;
  std::vector<std::shared_ptr<Event>> events;
  std::vector<std::shared_ptr<Condition>> conditions;
  std::vector<std::shared_ptr<Action>> actions;

  bool IsEnable() const { return isEnable; }
  void IsEnable(bool value) { isEnable = value; }
  // True from init until release: its events listen.
  bool live() const { return live_; }

  // Hooks the trigger to its events (each event's init, then this trigger's
  // firing added to it) and keys its pure conditions (KeptAnswer.h). A live trigger
  // is not hooked again.
  void init();
  // Unhooks every event of a live trigger and gives up its conditions' keys; nothing
  // for one not live.
  void release();
  // The firing: conditionsHold, then fire. The caller holds a strong handle to the
  // trigger for the call (an event's firing and a delayed firing both do).
  void checkCondition();
  // The conditions in order, the first false stopping; a throw is logged and
  // answers false. Conditions only read: asking them needs no hold.
  bool conditionsHold() { return holdAll<false>(); }
  // The same inside an event's walk, where equal pure conditions share one answer
  // per run (KeptAnswer.h). Inlined into the events' walk (Firing.h): a call would
  // cost a trigger a good part of its tests.
  [[gnu::always_inline]] bool conditionsHoldInWalk() { return holdAll<true>(); }
  // What the answers kept in this run already tell of the conditions, in order,
  // without asking any: they fail, they hold, or one must be asked.
  enum class Kept { fails, hold, ask };
  [[gnu::always_inline]] Kept keptAnswers() const {
    const std::uint64_t run = KeptAnswers::run();
    for (const std::shared_ptr<Condition>& condition : conditions) {
      if (!condition) continue;
      const KeptAnswer& kept = condition->keptAnswer();
      if (kept.heldIn == run) continue;
      return kept.failedIn == run ? Kept::fails : Kept::ask;
    }
    return Kept::hold;
  }
  // The firing when it writes nothing but the trigger's own flag (no actions, the
  // overlay already on its node): done, and true; false when fire() must do it.
  // Calls nothing, so a walk of such firings needs no call.
  [[gnu::always_inline]] bool firedQuietly() {
    if (!actions.empty()) return false;
    if (!isEnable) return true;
    const std::string& shown = Help_Model::helpName;
    if (shown.size() != nodeName.size()) return false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (shown[i] != nodeName[i]) return false;
    }
    if (disEnableSelfWhenTriggered) isEnable = false;
    return true;
  }
  // When enabled, the overlay's node and the actions; a throw ends the firing
  // (logged) without disabling the trigger. With actions to run the caller holds
  // the trigger: they may remove it.
  void fire() {
    // Each frame's firing names the same node again: a quiet firing copies no text.
    if (firedQuietly() || !isEnable || !pointAndRun()) return;
    if (disEnableSelfWhenTriggered) isEnable = false;
  }
  // A field-by-field copy with every event, condition and action cloned; not live.
  std::shared_ptr<Trigger> Clone() const;

  static const plat::refl::Fields<Trigger>& fields();

 private:
  template <bool inWalk>
  [[gnu::always_inline]] bool holdAll() {
    try {
      for (const std::shared_ptr<Condition>& condition : conditions) {
        if (!condition) continue;
        if (!(inWalk ? condition->answerInWalk() : condition->checkCondition())) return false;
      }
    } catch (const std::exception& e) {
      return failed(e);
    }
    return true;
  }
  // The overlay's node and the actions; false when a throw ended them.
  bool pointAndRun();
  // Logs a throw that ended a firing; answers false.
  bool failed(const std::exception& e) const;

  bool isEnable = true;
  bool live_ = false;
};

}  // namespace Corvane::Trigger
