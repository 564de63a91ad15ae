#pragma once
// A stand-in for the managers that keep a battle's sides: registered while it lives, it
// answers what a test sets and hands every other call to the implementation registered
// before it (the fleet feature's when it is installed; nothing without one). Restores
// that one when it goes.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "battle/session/BattleSideManagers.h"
#include "tests/support/ViewStub.h"

namespace testing_support {

class BattleSideManagersStub final : public ViewStub<BattleSideManagers> {
 public:
  BattleSideManagersStub() : ViewStub(battleSideManagers()) {}

  // Registers the stub again over whatever registered after it (a feature's install).
  void Reregister() {
    if (battleSideManagers().get() == this) return;
    previous_ = battleSideManagers().get();
    battleSideManagers().Register(*this);
  }

  // The test's answer when set.
  std::function<bool()> hasShipInFleet;

  void SetDrillFleet(std::int32_t item, const AtkFleet& side) override {
    if (previous_) previous_->SetDrillFleet(item, side);
  }
  bool HasShipInFleet() override {
    if (hasShipInFleet) return hasShipInFleet();
    return previous_ && previous_->HasShipInFleet();
  }
  void SetAttackStation(std::shared_ptr<ColonizeStation> station) override {
    if (previous_) previous_->SetAttackStation(std::move(station));
  }
  void SetDefendStation(std::shared_ptr<ColonizeStation> station) override {
    if (previous_) previous_->SetDefendStation(std::move(station));
  }
  bool IsTurret() override { return previous_ && previous_->IsTurret(); }
  void ClearTurret() override {
    if (previous_) previous_->ClearTurret();
  }
};

}  // namespace testing_support
