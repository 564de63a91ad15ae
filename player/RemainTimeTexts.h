#pragma once
// Player::getRemainTime for many durations in a row (a list's rows): each unit text
// ("day", "hours", "minute", "second") is localised once per batch, when first used.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class RemainTimeTexts {
 public:
  // Player::getRemainTime's text.
  std::string Text(std::int32_t seconds);

 private:
  const std::string& unit(std::size_t which);
  std::array<std::optional<std::string>, 4> units_;
};
