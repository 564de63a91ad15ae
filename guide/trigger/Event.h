#pragma once
// The base of the guide trigger events: what a live trigger waits for. A
// concrete event listens on the event bus (or a timer) from init to Release and
// calls callEvent when what it waits for happens; callEvent runs the firing of
// each trigger hooked to it. The event holds its triggers weakly: the trigger
// owns the event, never the other way round.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "guide/trigger/Kinds.h"
#include "guide/trigger/TagFactory.h"
#include "platform/refl/Derived.h"

namespace Corvane::Trigger {

class Trigger;

class Event : public std::enable_shared_from_this<Event> {
 public:
  virtual ~Event() = default;

  // An editor flag, stored and never read.
  bool inEdit = false;
  // Numbered when the trigger is activated; nothing reads it.
  std::int32_t id = 0;
  // A hooked trigger: the weak handle tells whether it is still alive, the address
  // reaches it without taking a hold (see callEvent).
  struct Hooked {
    std::weak_ptr<Trigger> handle;
    Trigger* trigger = nullptr;
  };
  // The triggers whose firing this event runs, in the order they were hooked. Not stored.
  std::vector<Hooked> triggedEvent;

  // Starts listening; the base listens to nothing.
  virtual void init() {}
  // Stops listening; removes exactly what init registered, and nothing when it is not listening.
  virtual void Release() = 0;
  virtual std::string ToString() const;

  // Runs the firing of each hooked trigger still alive, in the order added. Conditions
  // only read, so they are asked without a hold; a trigger with actions to run is held
  // for them, and so is this event (those actions may remove both).
  void callEvent();
  // callEvent inline, for the events that hear the bus; defined in Firing.h, which
  // every caller includes.
  inline void callEventNow();
  // Starts loading, without waiting for it, what the walk of this event reads at step
  // `depth` (0 its hook list, 1 the first hook, 2 that hook's trigger), each step
  // reading only what the step before loaded: a group calling many events readies the
  // next ones' steps while one walks (HeardGroup.h). Firing.h.
  template <int depth>
  inline void readyWalk() const;
  // The same after `seconds` on the timer service, once: the event and its hooked
  // triggers are held from now until then, so a removal meanwhile does not cancel it;
  // the timers dropped on the way to "login" drop it unfired.
  void callEventAfter(float seconds);
  // A field-by-field copy with no trigger hooked.
  std::shared_ptr<Event> Clone() const {
    std::shared_ptr<Event> copied = copy();
    copied->triggedEvent.clear();
    return copied;
  }

  // A fresh event of the kind's class with its defaults; none for a kind without one.
  static std::shared_ptr<Event> loadEvent(Events kind);

  static const plat::refl::Fields<Event>& fields();

 protected:
  virtual std::shared_ptr<Event> copy() const = 0;

 private:
  // The walk from its start, callEventNow's once the replay is ruled out. Firing.h.
  inline void walkNow();
  // From hooked trigger `first` on up to `count`, passes over each trigger whose kept
  // answers fail, and fires each that fires quietly (Trigger::firedQuietly) on kept
  // answers alone; answers the place of the first that needs more, or `count`. It
  // calls nothing, so the list stays as it is. `first` is at most `count`. Firing.h.
  inline std::size_t quietFrom(std::size_t first, std::size_t count);
  // The rest of the walk from hooked trigger `first`, which needs more than its kept
  // answers (walkNow's slow part).
  void walkOn(std::size_t first, std::size_t count);
  // callEventNow during a replay: nothing inside a replayed step, else walkNow.
  void callEventInReplay();
  // Fires, from hooked trigger `first` on up to `count`, each live trigger whose
  // conditions hold and which has no actions; answers the place of the first whose
  // conditions hold and which has actions to run, or `count`.
  std::size_t firePlainFrom(std::size_t first, std::size_t count);
  // The rest of a firing from hooked trigger `first`, whose conditions held and which
  // has actions: this event and each trigger are held while actions run.
  void runFrom(std::size_t first);
  // True inside a replayed battle step, whose events are not heard.
  static bool inReplayedStep();
};

using EventFactory = TagFactory<Event>;

}  // namespace Corvane::Trigger

// Fields holding a Event hold any registered event class.
template <>
struct plat::refl::StoredPolymorphic<Corvane::Trigger::Event> : std::true_type {};
