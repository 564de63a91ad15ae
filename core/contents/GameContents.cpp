#include "core/contents/GameContents.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "platform/log/Log.h"

namespace {

std::shared_ptr<const GameContents>& loaded() {
  static std::shared_ptr<const GameContents> contents;
  return contents;
}

// Rounds a price up to whole coins. A range with a zero divisor or extreme
// coefficients gives a value no coin count can hold: it is clamped (never
// converted out of range) and a NaN costs nothing, with a warning.
std::int32_t wholeCoins(double price) {
  if (std::isnan(price)) {
    plat::log::warning("contents.xml: a price range gives no number (is its range 0?); the price is 0");
    return 0;
  }
  double up = std::ceil(price);
  if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(up);
}

template <class Range, class Amount>
std::int32_t priceOf(const std::vector<Range>& ranges, Amount amount) {
  if (amount <= 0) return 0;
  for (const Range& r : ranges) {
    if (r.rangeMin <= amount && amount <= r.rangeMax) {
      // In the precision of the list: float for times, double for resources.
      Amount price = r.b + r.a * (amount - r.rangeMin + Amount{1}) / r.range;
      return wholeCoins(static_cast<double>(price));
    }
  }
  return 1;
}

const GameContents* contentsOrComplain() {
  const GameContents* c = loaded().get();
  if (!c) KestrionDebug::LogError("need initContents");
  return c;
}

}  // namespace

const plat::refl::Fields<GameContents>& GameContents::fields() {
  static const plat::refl::Fields<GameContents> f = plat::refl::Fields<GameContents>("GameContents")
                                                        .field("timeCostList", &GameContents::timeCostList, {.item = "timeCost"})
                                                        .field("shipTimeCostList", &GameContents::shipTimeCostList, {.item = "timeCost"})
                                                        .field("resCostList", &GameContents::resCostList, {.item = "resCost"});
  return f;
}

void GameContents::initContents(const SampleFactory& loader) {
  loaded() = loader.LoadFile<GameContents>(CONTENT_PATH, false);
}

const std::shared_ptr<const GameContents>& GameContents::Contents() { return loaded(); }

void GameContents::setContents(std::shared_ptr<const GameContents> contents) { loaded() = std::move(contents); }

std::int32_t GameContents::getTimeCost(float seconds) {
  const GameContents* c = contentsOrComplain();
  return c ? c->timeCost(seconds) : 0;
}

std::int32_t GameContents::GetShipTimeCost(float seconds) {
  const GameContents* c = contentsOrComplain();
  return c ? c->shipTimeCost(seconds) : 0;
}

std::int32_t GameContents::getResCost(std::int32_t amount) {
  const GameContents* c = contentsOrComplain();
  return c ? c->resCost(amount) : 0;
}

std::int32_t GameContents::timeCost(float seconds) const { return priceOf(timeCostList, seconds); }
std::int32_t GameContents::shipTimeCost(float seconds) const { return priceOf(shipTimeCostList, seconds); }
std::int32_t GameContents::resCost(std::int32_t amount) const { return priceOf(resCostList, static_cast<double>(amount)); }
