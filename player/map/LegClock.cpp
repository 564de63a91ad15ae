#include "player/map/LegClock.h"

#include <array>
#include <vector>

// Five fields and the owner: a slot never grows past 24 bytes on 64-bit targets.
static_assert(sizeof(void*) != 8 || sizeof(LegClock) == 24);

namespace leg_clock_pool {

namespace {

// 256 slots of 24 bytes: a chunk of 6 KB.
constexpr std::size_t kChunkSlots = 256;

struct Pool {
  std::vector<std::unique_ptr<std::array<LegClock, kChunkSlots>>> chunks;
  // Taken from the back: the slots of a new chunk in address order.
  std::vector<LegClock*> free;

  void grow() {
    auto& chunk = chunks.emplace_back(std::make_unique<std::array<LegClock, kChunkSlots>>());
    for (auto slot = chunk->rbegin(); slot != chunk->rend(); ++slot) free.push_back(&*slot);
  }
};

// Never destroyed: records that outlive static destruction still give their slots back.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

void recycle(LegClock* clock) {
  *clock = LegClock{};
  pool().free.push_back(clock);
}

}  // namespace

LegClock* Take(FleetMarch* owner) {
  Pool& slots = pool();
  if (slots.free.empty()) slots.grow();
  LegClock* clock = slots.free.back();
  slots.free.pop_back();
  clock->owner = owner;
  return clock;
}

void Release(LegClock* clock) {
  if (!clock) return;
  clock->owner = nullptr;
  if (clock->listed == 0) recycle(clock);
}

void Unlist(LegClock* clock) {
  if (clock->listed == 0) return;
  if (--clock->listed == 0 && !clock->owner) recycle(clock);
}

}  // namespace leg_clock_pool
