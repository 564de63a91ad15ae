#pragma once
// The recorded unit actions of a battle: a focus-fire order and the deaths of ships and
// turrets. Carried out at their frame, live and in replays alike.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/session/ReAction.h"
#include "platform/core/Ref.h"

class AIState;
class FightBehavior;

// Every attacking ship that may select the target and has it within alert range drops
// its old target's claim, locks onto the target and starts its target line.
class FocusFireAction : public ReAction {
 public:
  FocusFireAction(std::int32_t uid, FightBehavior* target);
  // The lock state on a target.
  static inline std::function<std::shared_ptr<AIState>(FightBehavior& target)> lockOn;

  std::int32_t uid = 0;
  void replayAction() override;

 private:
  plat::Ref<FightBehavior> target_;
};

// A death: the unit is found, removed from its side's list and dies.
class ShipDestoryAction : public ReAction {
 public:
  ShipDestoryAction(std::int32_t uid, bool attacks) : uid(uid), attacks(attacks) {}
  std::int32_t uid = 0;
  bool attacks = false;
  void replayAction() override;
};

class FormationShipDestoryAction : public ReAction {
 public:
  FormationShipDestoryAction(std::int8_t bldType, std::int8_t h, std::int8_t l, std::int8_t w, std::int8_t shipType,
                             bool attacks)
      : bldType(bldType), h(h), l(l), w(w), shipType(shipType), attacks(attacks) {}
  std::int8_t bldType = 0;
  std::int8_t h = 0;
  std::int8_t l = 0;
  std::int8_t w = 0;
  std::int8_t shipType = 0;
  bool attacks = false;
  void replayAction() override;
};

class FortDestoryAction : public ReAction {
 public:
  FortDestoryAction(std::int32_t index, bool attacks) : index(index), attacks(attacks) {}
  std::int32_t index = 0;
  bool attacks = false;
  void replayAction() override;
};
