#pragma once
// The coin price tables of "contents.xml", loaded once at boot: the price of
// finishing a remaining time now (two lists: general and ship production) and
// of buying a missing resource amount.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/contents/PriceRanges.h"

class SampleFactory;

class GameContents {
 public:
  static constexpr std::string_view CONTENT_PATH = "contents.xml";
  // Coin prices of workers by the worker count; a count of 4 or more cannot buy another.
  static constexpr std::array<std::int32_t, 4> scvCost{0, 500, 1000, 2000};

  std::vector<TimeCost> timeCostList;
  std::vector<TimeCost> shipTimeCostList;
  std::vector<ResCost> resCostList;

  static const plat::refl::Fields<GameContents>& fields();

  // Reads "contents.xml" (plain, not scrambled) through the loader; on failure
  // the loader has logged why and the tables stay absent.
  static void initContents(const SampleFactory& loader);
  static const std::shared_ptr<const GameContents>& Contents();
  static void setContents(std::shared_ptr<const GameContents> contents);

  // Coins for the amount by the first range that holds it: 0 for an amount of
  // 0 or less, 1 when no range holds it; with no tables loaded, 0 and the
  // error "need initContents".
  static std::int32_t getTimeCost(float seconds);
  static std::int32_t GetShipTimeCost(float seconds);
  static std::int32_t getResCost(std::int32_t amount);

  // The same rules on these tables.
  std::int32_t timeCost(float seconds) const;
  std::int32_t shipTimeCost(float seconds) const;
  std::int32_t resCost(std::int32_t amount) const;
};
