#pragma once
// The march list of the map's clock: the marches' two ticks (a leg, a retreat or
// colonize countdown) in one dense list of small entries in registration order,
// each naming the march's leg clock, then any other owner's ticks on a
// plat::TickList. A running leg is ticked on its clock alone; the record is
// called only when the leg's time is up and for a countdown.
//
// The list keeps plat::TickList's rules: a pass runs the entries listed when it
// began (one removed during the pass still runs in it, one added waits for the
// next); a march that has gone is skipped and its entries dropped after the pass;
// adding a listed pair does nothing; a tick that throws is logged naming the list
// and the owner's class, and the pass goes on. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/TickList.h"

class FleetMarch;
struct LegClock;

namespace Corvane::Net {

class FleetTickList {
 public:
  explicit FleetTickList(std::string name) : others_(name), name_(std::move(name)) {}
  FleetTickList(const FleetTickList&) = delete;
  FleetTickList& operator=(const FleetTickList&) = delete;
  ~FleetTickList();

  const std::string& name() const { return name_; }

  // The march's leg (OnUpdate) and its countdown (OnRepreatTimeUpdate); false when
  // listed already or the march is null.
  bool AddLeg(const std::shared_ptr<FleetMarch>& march) { return add(march.get(), Tick::Leg); }
  bool AddCountdown(const std::shared_ptr<FleetMarch>& march) { return add(march.get(), Tick::Countdown); }
  // False when it was not listed; march is a live record (or null).
  bool RemoveLeg(const FleetMarch* march) { return remove(march, Tick::Leg); }
  bool RemoveCountdown(const FleetMarch* march) { return remove(march, Tick::Countdown); }
  bool ContainsLeg(const FleetMarch* march) const { return find(march, Tick::Leg) != kNotListed; }
  bool ContainsCountdown(const FleetMarch* march) const { return find(march, Tick::Countdown) != kNotListed; }

  // Any other owner's operation, run after the marches (as plat::TickList::Add).
  template <auto operation, class Owner>
  bool Add(const std::shared_ptr<Owner>& owner) {
    static_assert(!std::is_same_v<Owner, FleetMarch>, "a march ticks through AddLeg or AddCountdown");
    return others_.Add<operation>(owner);
  }
  template <auto operation, class Owner>
  bool Remove(const Owner* owner) {
    return others_.Remove<operation>(owner);
  }

  // Takes every tick off (a running pass still runs those it began with).
  void Clear();
  // Ticks listed whose march or owner is still alive.
  std::size_t liveCount() const;
  bool empty() const { return liveCount() == 0; }

  // One pass: the marches' entries, then the others'. A pass started from inside a
  // tick is refused with an error (it would run entries twice in one step).
  void Run(float step);

 private:
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);

  enum class Tick : std::uint8_t { Leg, Countdown };
  struct Entry {
    // 16 bytes on 64-bit targets: four entries a cache line.
    LegClock* clock = nullptr;
    Tick tick = Tick::Leg;
    // Removed during the pass that is running: it still runs in it, then is dropped.
    bool removed = false;
  };

  bool add(FleetMarch* march, Tick tick);
  bool remove(const FleetMarch* march, Tick tick);
  std::size_t find(const FleetMarch* march, Tick tick) const;
  void runMarches(float step);
  // The record's part of a tick: the end of a leg, a countdown step.
  void callOwner(FleetMarch& march, Tick tick, float step);
  // Drops the removed entries and those of marches that have gone.
  void dropFinished();

  plat::TickList others_;
  std::string name_;
  std::vector<Entry> marches_;
  bool running_ = false;
  // Set by a removal during the pass or a march found gone.
  bool dropAfterPass_ = false;
};

}  // namespace Corvane::Net
