#pragma once
// A guide trigger: it belongs to one guide mission (sid), waits for any of its
// events and, when one fires and every condition holds, points the guide
// overlay at nodeName and runs its actions in order.
#include <cstddef>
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
  // The places kept beside the trigger's other hot fields: a longer list is not kept.
  static constexpr std::size_t kKeptPlaces = 3;

 public:
  // What a hot broadcast reads of a trigger comes first, next to the control block that
  // make_shared puts before it: the lists, the flags, the kept places and list, the node.
  std::vector<std::shared_ptr<Condition>> conditions;
  std::vector<std::shared_ptr<Action>> actions;
  bool disEnableSelfWhenTriggered = false;

 private:
  bool isEnable = true;
  bool live_ = false;
  // The list's length as init kept it, its conditions and the list of their answers
  // (KeptAnswer.h): read while the list still holds exactly those conditions (keyed_
  // keeps them alive, so an address names no other).
  std::uint8_t keptCount_ = 0;
  const Condition* keptConditions_[kKeptPlaces] = {};
  KeptListHold keptList_;

 public:
  std::string nodeName;
  // Only setTriggersEnable reads it.
  std::string group;
  std::int32_t sid = 0;
  // The trigger's number in the file; the client does not read it.
  std::int32_t id = 0;
  std::vector<std::shared_ptr<Event>> events;

  bool IsEnable() const { return isEnable; }
  void IsEnable(bool value) { isEnable = value; }
  // True from init until release: its events listen.
  bool live() const { return live_; }

  // Hooks the trigger to its events (each event's init, then this trigger's
  // firing added to it) and keys its pure conditions (KeptAnswer.h), holding them
  // until release. A live trigger is not hooked again.
  void init();
  // Unhooks every event of a live trigger and gives up the keys init took; nothing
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
  // without asking any: they fail, they hold, or one must be asked. A list still as
  // init kept it is answered by its kept list, without reaching the conditions.
  using Kept = Corvane::Trigger::Kept;
  [[gnu::always_inline]] Kept keptAnswers() const {
    if (KeptList* const list = keptList_.get(); list && keptListStands()) return list->answer();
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
  // True while the list holds exactly the conditions init kept, in their places.
  [[gnu::always_inline]] bool keptListStands() const {
    if (conditions.size() != keptCount_) return false;
    const std::shared_ptr<Condition>* const places = conditions.data();
#pragma GCC unroll 3
    for (std::size_t i = 0; i < kKeptPlaces; ++i) {
      if (i == keptCount_) break;
      if (places[i].get() != keptConditions_[i]) return false;
    }
    return true;
  }
  // Keeps a list of at most kKeptPlaces places, as it is now (init's step).
  void keepList();
  // The overlay's node and the actions; false when a throw ended them.
  bool pointAndRun();
  // Logs a throw that ended a firing; answers false.
  bool failed(const std::exception& e) const;

  // The conditions keyed by init, given back by release: exactly the holds taken,
  // whatever the list holds by then.
  std::vector<std::shared_ptr<Condition>> keyed_;
};

}  // namespace Corvane::Trigger
