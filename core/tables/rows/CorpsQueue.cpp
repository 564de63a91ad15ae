// The corps colony ships' production queue of the corps record.
#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "core/tables/rows/Corps.h"
#include "core/tables/rows/CorpsServices.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEventManager.h"

// Replacing the timer takes the old one off the service, while setting the same timer again leaves
// it running. Null just stops the old one. A new timer is only stored here, not added to the
// service.
void CorpsShip::ProduceEvent(std::shared_ptr<CorpsColonProduceEvent> timer) {
  if (produceEvent.timer && produceEvent.timer != timer) TimeEventManager::Instance().removeTimeEvent(produceEvent.timer);
  produceEvent.timer = std::move(timer);
}

float CorpsShip::RemainSeconds() const { return produceEvent.timer ? produceEvent.timer->RemainTime() : 0.0f; }

void Corps::SortProduceShip() {
  // The keys are taken once, so that the clock cannot move between two comparisons.
  std::vector<std::tuple<std::int32_t, float, std::shared_ptr<CorpsShip>>> keyed;
  keyed.reserve(produceColonShip.size());
  // The remaining time is negated so that ascending order puts the longer first: 30 and 90 seconds
  // become -30 and -90. The pointers are moved out until the loop below puts them back, and no
  // queue entry may be null.
  for (auto& ship : produceColonShip) keyed.emplace_back(ship->enterTime, -ship->RemainSeconds(), std::move(ship));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  for (std::size_t i = 0; i < keyed.size(); ++i) produceColonShip[i] = std::move(std::get<2>(keyed[i]));
  // Keeps producingShip equal to the head; removeQueued does not update it.
  producingShip = produceColonShip.empty() ? nullptr : produceColonShip.front();
}

void Corps::OnAllocateShip(std::int8_t shipType, std::int16_t count) {
  const std::shared_ptr<CorpsShip>* stock = CorpShips.find(shipType);
  if (!stock || !*stock) return;
  // Worked out in 32 bits and then clamped: 3 in stock less 5 gives 0, not -2.
  const std::int32_t left = std::clamp<std::int32_t>(std::int32_t{(*stock)->Count()} - count, 0,
                                                     std::numeric_limits<std::int16_t>::max());
  (*stock)->Count(static_cast<std::int16_t>(left));
}

std::string Corps::GetProducingRemainTime() const {
  if (!producingShip) return {};
  const auto seconds = static_cast<std::int32_t>(producingShip->RemainSeconds());
  const auto& text = corpsRowServices().remainTimeText;
  return text ? text(seconds) : std::to_string(seconds);
}

// The ships stay queued, but their remaining time reads 0 from here on.
void Corps::StopProduceTimers() {
  for (const auto& ship : produceColonShip) ship->ProduceEvent(nullptr);
}

// Matches the same object, not the ship type. The timer is stopped before the erase, which alone
// would not take it off the service.
void Corps::removeQueued(const std::shared_ptr<CorpsShip>& ship) {
  auto it = std::find(produceColonShip.begin(), produceColonShip.end(), ship);
  if (it == produceColonShip.end()) return;
  (*it)->ProduceEvent(nullptr);
  produceColonShip.erase(it);
}

void Corps::resetMyCdTime() {
  if (const std::shared_ptr<CorpsMember> me = GetMyMemberData()) me->cdTime = 0;
}
