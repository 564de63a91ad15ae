#pragma once
// The refinery screen (panel Refines): the cells of the refineries placed on one
// colonize station, shown on the colonize stage with the camera blur on, refreshed once
// a second while the panel shows.
//
// Arguments: the station uid (32-bit integer); optionally a text naming a building
// type, whose refinery's speed-up pop-up opens 0.1 s after showing. Without arguments:
// the station last shown on the stage when the store was the panel before, else the
// station defending home.
#include <cstdint>
#include <memory>

#include "base/refinery/Refines_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiCamera.h"
#include "ui/shell/UIInterface.h"

class Refines_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kRefreshSeconds = 1.0f;
  static constexpr float kUpPanelDelaySeconds = 0.1f;
  static constexpr std::int8_t kDefendHome = 1;

  std::shared_ptr<Refines_Model> model;
  plat::Ref<plat::ui::UiCamera> uicamera;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

 private:
  plat::Routine refreshLoop();
  plat::Routine openUpPanel(std::int32_t buildingType);
  std::shared_ptr<ColonizeStation> chooseStation(const Corvane::UI::UIArgs& args) const;

  plat::RoutineHandle refresh_;
  plat::RoutineHandle upPanel_;
};
