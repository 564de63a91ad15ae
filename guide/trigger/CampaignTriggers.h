#pragma once
// The campaign's guide pieces: condition 27 holds once the star is passed in either
// campaign; action 17 opens the star map on a star and leaves its chained action to the
// player's next tap on the guide overlay.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "guide/trigger/Action.h"
#include "guide/trigger/Condition.h"

class PassedCustoms : public Corvane::Trigger::Condition {
 public:
  static constexpr std::int32_t kTag = 27;

  // The star row id, looked up as its 16 bits.
  std::int32_t sid = 0;

  bool checkCondition() override;
  std::string ToString() const override;
  std::shared_ptr<Corvane::Trigger::Condition> Clone() const override {
    return std::make_shared<PassedCustoms>(*this);
  }
  // Pure: reads the player's passed stars only.
  std::string sharingKey() const override { return keyOf(*this); }
  static const plat::refl::Fields<PassedCustoms>& fields();
};

class EnterPveBattle : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 17;

  // Opens the star map panel on the star. Empty: the panel manager's StarMap (20).
  static inline std::function<void(std::int16_t sid)> openStarMap;

  std::int16_t sid = 0;

  void action() override;
  static const plat::refl::Fields<EnterPveBattle>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<EnterPveBattle>(*this); }
};

// Registers both with the trigger factories.
void RegisterCampaignTriggers();
