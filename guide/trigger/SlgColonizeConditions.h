#pragma once
// Guide conditions on the player's colonize ships on the map: 39 holds when having
// one equals needColonizeShip, 40 when having one whose station has placed a refine
// building equals needRefine.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/Condition.h"

class SlgHasColonizeShip : public Corvane::Trigger::Condition {
 public:
  static constexpr std::int32_t kTag = 39;

  bool needColonizeShip = false;

  bool checkCondition() override;
  std::string ToString() const override;
  std::shared_ptr<Corvane::Trigger::Condition> Clone() const override {
    return std::make_shared<SlgHasColonizeShip>(*this);
  }
  // Pure: reads the map's marches only.
  std::string sharingKey() const override { return keyOf(*this); }
  static const plat::refl::Fields<SlgHasColonizeShip>& fields();
};

class SlgColonizeHasRefine : public Corvane::Trigger::Condition {
 public:
  static constexpr std::int32_t kTag = 40;

  bool needRefine = false;

  bool checkCondition() override;
  std::string ToString() const override;
  std::shared_ptr<Corvane::Trigger::Condition> Clone() const override {
    return std::make_shared<SlgColonizeHasRefine>(*this);
  }
  // Pure: reads the map's marches only.
  std::string sharingKey() const override { return keyOf(*this); }
  static const plat::refl::Fields<SlgColonizeHasRefine>& fields();
};

// Registers the map's guide conditions with the trigger factory.
void RegisterMapGuideConditions();
