#pragma once
// What a colonize ship asks of a refinery object around it: its animator follows the
// ship's shape ("state" 0 or 15, "changeInt" while switching).
#include <string_view>

class ColonizeRefinery {
 public:
  virtual ~ColonizeRefinery() = default;
  virtual void SetAnimator(std::string_view name, int value) = 0;
};
