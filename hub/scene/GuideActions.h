#pragma once
// The guide actions of the home scene that the trigger engine creates by tag.
#include <cstdint>
#include <memory>

#include "guide/trigger/Action.h"

// Tag 6: launches the docked colony ship, then runs the chained action; nothing
// without a station.
class SendColonizeShipHome : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 6;
  void action() override;
  static const plat::refl::Fields<SendColonizeShipHome>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<SendColonizeShipHome>(*this); }
};

// Tag 23: broadcasts E_PlayerColonizeAni; runs no chained action.
class PlayerColonizeAni : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 23;
  void action() override;
  static const plat::refl::Fields<PlayerColonizeAni>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<PlayerColonizeAni>(*this); }
};

void RegisterGuideActions();
