/*
 * Answers price questions from one process-wide, read-only set of tables. initContents or
 * setContents fills that slot, and the static getters read it through contentsOrComplain, then
 * hand over to the member of the same purpose. Each member runs priceOf on its own list, so the
 * rules for zero amounts and unmatched amounts stay in one place. The tables must be set before
 * the first price is asked.
 */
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

// The first row in file order that holds the amount prices it; none: 1 coin.
template <class Range, class Amount, class Cost>
std::int32_t priceOf(const std::vector<Range>& ranges, Amount amount, Cost cost) {
  // Free amounts leave before the search, so the 1 coin at the end is charged only for amounts
  // above 0.
  if (amount <= 0) return 0;
  // With rows 1 to 60 and 61 to 120, 60 takes the first row, while 60.5 lies in neither and costs
  // 1. Where rows overlap, the earlier one wins.
  for (const Range& r : ranges) {
    if (r.inRange(amount)) return r.getCost(cost);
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
  // The result replaces the slot even when it is null, so a failed reload also drops the tables
  // loaded before.
  loaded() = loader.LoadFile<GameContents>(CONTENT_PATH, false);
}

// Returns the slot itself: the reference shows later replacements, while a copy of the pointer
// keeps the old tables alive.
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

std::int32_t GameContents::timeCost(float seconds) const { return priceOf(timeCostList, seconds, seconds); }
std::int32_t GameContents::shipTimeCost(float seconds) const { return priceOf(shipTimeCostList, seconds, seconds); }
std::int32_t GameContents::resCost(std::int32_t amount) const {
  // The range check takes the integer, the cost the double that ResCost::getCost computes in.
  return priceOf(resCostList, amount, static_cast<double>(amount));
}
