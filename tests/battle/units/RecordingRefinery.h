#pragma once
// A refinery that records the animator values a colonize ship hands it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/units/ColonizeRefinery.h"
#include "battle/units/FightBehavior.h"

class RecordingRefinery : public FightBehavior, public ColonizeRefinery {
 public:
  RecordingRefinery() { m_FightBehaviorType = FightBehaviorType::refine; }
  std::vector<std::pair<std::string, int>> values;
  void SetAnimator(std::string_view name, int value) override { values.emplace_back(std::string(name), value); }
};
