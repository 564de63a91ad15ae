#pragma once
// Counts the war's remaining time down once a second on two labels set in the
// scene (those that are active show it as remaining-time text). StatusPreView
// starts from the map model's LeftTime; the count ends below 1 with the last text
// kept. instance is the last one that woke.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace plat::ui {
class Label;
}

class SlgStausBehavior : public plat::Behaviour {
 public:
  static constexpr float kStepSeconds = 1.0f;

  static inline plat::Ref<SlgStausBehavior> instance;

  plat::Ref<plat::ui::Label> readyLab;
  plat::Ref<plat::ui::Label> matchingLab;
  std::int32_t curTime = 0;

  void Awake() override { instance = plat::Ref<SlgStausBehavior>(this); }
  void StatusPreView();

 private:
  plat::Routine CountDown();
  void showTime();
};
