#pragma once
// Guide action 20: moves the map camera ("slgCamera" of the scene reference map) to the
// centre of a cell, runs the chained action and raises E_SLG_MOVE_CAMERA with the cell.
// Without the camera, its touch camera or the board nothing moves, and the chain and
// the event still go on.
#include <cstdint>
#include <memory>
#include <string>

#include "guide/trigger/Action.h"

class MoveSlgCameraToPos : public Corvane::Trigger::Action {
 public:
  static constexpr std::int32_t kTag = 20;

  std::int32_t slg_m_x = 0;
  std::int32_t slg_m_y = 0;

  void action() override;
  std::string ToString() const;
  static const plat::refl::Fields<MoveSlgCameraToPos>& fields();

 protected:
  std::shared_ptr<Corvane::Trigger::Action> copy() const override { return std::make_shared<MoveSlgCameraToPos>(*this); }
};

// Registers the map's guide actions (20 and 21) with the trigger factory.
void RegisterMapGuideActions();
