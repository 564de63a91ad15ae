#pragma once
// The output collected from the player's campaign stars: metal, crystal, the props
// with their counts and the output time it covers. The campaign manager keeps the
// last one; the item collection page (kind 2) shows it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tables/rows/Items.h"

class ColonialOutPut {
 public:
  std::int32_t metalCount = 0;
  std::int32_t crystalCount = 0;
  // Copies of the prop rows, each with its collected count.
  std::vector<std::shared_ptr<Props>> m_props;
  // Seconds of output covered.
  std::int32_t m_timer = 0;

  static ColonialOutPut InitColonizlOutPut(std::int32_t crystal, std::int32_t metal,
                                           std::vector<std::shared_ptr<Props>> props, std::int32_t timer) {
    ColonialOutPut output;
    output.crystalCount = crystal;
    output.metalCount = metal;
    output.m_props = std::move(props);
    output.m_timer = timer;
    return output;
  }

  // Metal or crystal was collected and at least one prop too: both must hold.
  bool HasAward() const { return (metalCount != 0 || crystalCount != 0) && !m_props.empty(); }
};
