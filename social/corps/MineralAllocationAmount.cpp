/*
 * Keeps the hand-out's count, its abbreviated text and its slider position in step through shared
 * properties. Typed text and slider moves both end in set, which clamps, writes all three and
 * records the fraction. slide compares against that fraction to tell an echo from a move.
 */
#include "social/corps/MineralAllocationAmount.h"

#include <cmath>

#include "core/tools/NumberTexts.h"
#include "platform/math/Mathf.h"
#include "platform/text/Parse.h"

void MineralAllocationAmount::set(std::int64_t value, std::int32_t source) {
  // The source is applied last so it wins: with 4000 in stock, 0 becomes 10000, then 4000.
  if (value < kMin) value = kMin;
  if (value > source) value = source;
  const auto amount = static_cast<std::int32_t>(value);
  count_.set(amount);
  shown_.set(NumberTexts::GetNumberAbbreviation(amount));
  const float fraction = source == 0 ? 0.0f : static_cast<float>(amount) / static_cast<float>(source);
  written_ = fraction;
  writePercent(fraction);
}

void MineralAllocationAmount::reset(std::int32_t source) {
  set(0, source);
  writePercent(0.0f);
  // NaN equals nothing, so a slide at 0 after this counts as a move.
  written_ = std::nanf("");
}

void MineralAllocationAmount::slide(std::int32_t source) {
  const float fraction = percent_.get();
  // The slider at the fraction the amount gave: the amount stands (the floor of
  // the product would round it one down).
  if (fraction == written_) return;
  set(plat::Mathf::FloorToInt(static_cast<float>(source) * fraction), source);
}

bool MineralAllocationAmount::moved(float fraction, std::int32_t source) {
  if (writing_) return false;
  percent_.set(fraction);
  slide(source);
  return true;
}

void MineralAllocationAmount::typed(bool selected, const std::string& text, std::int32_t source) {
  if (selected) {
    shown_.set("");
    return;
  }
  set(plat::text::TryParse<std::int32_t>(text, false).value_or(0), source);
}

void MineralAllocationAmount::writePercent(float fraction) {
  // Restoring the earlier flag keeps an outer write guarded when writes nest.
  const bool echo = writing_;
  writing_ = true;
  percent_.set(fraction);
  writing_ = echo;
}
