/*
 * Ticks marches through a vector of pointers to their leg clocks, then hands the step to the list
 * of other owners. Each entry holds one count in its clock's listed field, taken in add and given
 * back by Unlist when the entry is dropped, which keeps a slot from reuse while an entry names it.
 * During a march pass nothing is erased: removals set a flag, and dropFinished sweeps once the
 * pass is over.
 */
#include "player/map/FleetTickList.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

#include "platform/core/Diagnostics.h"
#include "platform/log/Log.h"
#include "player/map/FleetMarch.h"
#include "player/map/LegClock.h"
#include "player/map/MarchLeg.h"

namespace Corvane::Net {

FleetTickList::~FleetTickList() {
  for (const Entry& entry : marches_) leg_clock_pool::Unlist(entry.clock);
}

void FleetTickList::Clear() {
  others_.Clear();
  if (running_) {
    // runMarches indexes up to a count fixed at its start, so emptying the vector here would leave
    // it reading past the end.
    for (Entry& entry : marches_) entry.removed = true;
    dropAfterPass_ = true;
    return;
  }
  for (const Entry& entry : marches_) leg_clock_pool::Unlist(entry.clock);
  marches_.clear();
}

std::size_t FleetTickList::liveCount() const {
  const auto live = std::count_if(marches_.begin(), marches_.end(),
                                  [](const Entry& entry) { return !entry.removed && entry.clock->owner; });
  return static_cast<std::size_t>(live) + others_.liveCount();
}

void FleetTickList::Run(float step) {
  if (running_) {
    plat::log::error("tick " + name_ + ": a pass started from inside a pass is refused");
    return;
  }
  runMarches(step);
  others_.Run(step);
}

bool FleetTickList::add(FleetMarch* march, Tick tick) {
  // find passes over removed entries, so a pair taken off during a pass can be listed again in
  // that same pass.
  if (!march || find(march, tick) != kNotListed) return false;
  LegClock* clock = &march->legClock();
  marches_.push_back(Entry{clock, tick, false});
  // A march with both a leg and a countdown listed counts 2 here.
  ++clock->listed;
  return true;
}

bool FleetTickList::remove(const FleetMarch* march, Tick tick) {
  const std::size_t index = find(march, tick);
  if (index == kNotListed) return false;
  if (running_) {
    marches_[index].removed = true;
    dropAfterPass_ = true;
    return true;
  }
  leg_clock_pool::Unlist(marches_[index].clock);
  marches_.erase(marches_.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

std::size_t FleetTickList::find(const FleetMarch* march, Tick tick) const {
  if (!march) return kNotListed;
  const LegClock* clock = &march->legClock();
  // A march no list names needs no walk (most adds are of new marches).
  if (clock->listed == 0) return kNotListed;
  // Every entry naming the slot is this march's: a slot is reused only once none names it.
  for (std::size_t i = 0; i < marches_.size(); ++i) {
    const Entry& entry = marches_[i];
    if (entry.clock == clock && entry.tick == tick && !entry.removed) return i;
  }
  return kNotListed;
}

void FleetTickList::runMarches(float step) {
  running_ = true;
  // Entries added by a tick go to the back and wait for the next pass.
  const std::size_t count = marches_.size();
  const Entry* entries = marches_.data();
  for (std::size_t i = 0; i < count; ++i) {
    LegClock* clock = entries[i].clock;
    const Tick tick = entries[i].tick;
    // Release nulls the owner when the march goes, but the counted slot stays valid to read.
    if (!clock->owner) {
      dropAfterPass_ = true;
      continue;
    }
    // A leg still running stops here, without its march record being touched.
    if (tick == Tick::Leg && !march_leg::AdvanceLeg(*clock, step)) continue;
    callOwner(*clock->owner, tick, step);
    // The record's part may have grown the list.
    entries = marches_.data();
  }
  running_ = false;
  if (!dropAfterPass_) return;
  dropAfterPass_ = false;
  dropFinished();
}

// Catching everything also lets runMarches reach its end; an escaping exception would leave
// running_ true and Run would refuse each later pass.
void FleetTickList::callOwner(FleetMarch& march, Tick tick, float step) {
  try {
    if (tick == Tick::Leg) {
      march.OnLegEnd();
    } else {
      march.OnRepreatTimeUpdate(step);
    }
  } catch (...) {
    plat::log::exception("tick " + name_ + " of " + plat::typeName(typeid(FleetMarch)) +
                         " failed: " + plat::errorText(std::current_exception()));
  }
}

void FleetTickList::dropFinished() {
  std::erase_if(marches_, [](const Entry& entry) {
    if (!entry.removed && entry.clock->owner) return false;
    // With two entries for a march that has gone, the first Unlist takes the count from 2 to 1 and
    // the second recycles the slot, so the owner test still reads null for both.
    leg_clock_pool::Unlist(entry.clock);
    return true;
  });
}

}  // namespace Corvane::Net
