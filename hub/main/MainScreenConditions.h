#pragma once
// The guide conditions that read the main screen and its pop-up queue; they live with
// the main view manager they read and register their kinds from the home scene's wiring.
#include <cstdint>

#include "guide/trigger/StateConditions.h"

// The main view manager's pop-up queue is empty and the main screen is ready; false without the manager.
class AboutAnnounce : public StateCondition<AboutAnnounce> {
 public:
  static constexpr std::int32_t kTag = 24;
  bool checkCondition() override;
  static const plat::refl::Fields<AboutAnnounce>& fields();
};

// The main view manager reports the main screen ready; false without the manager.
class MainScreenIsReady : public StateCondition<MainScreenIsReady> {
 public:
  static constexpr std::int32_t kTag = 41;
  bool checkCondition() override;
  static const plat::refl::Fields<MainScreenIsReady>& fields();
};

// Registers both with the condition kind table.
void RegisterMainScreenConditions();
