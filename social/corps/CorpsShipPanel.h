#pragma once
// The corps colony ship tab of the corps main screen: fits and shows the ship
// stage while shown, fills its model from the corps record at every show, and
// counts the ship in production down each second with the routine
// "RoutineProducingState".
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/corps/CorpsShipPanel_Model.h"
#include "social/corps/CorpsTabPanel.h"

class CorpsShipPanel : public CorpsTabPanel {
 public:
  static constexpr const char* kProducingRoutine = "RoutineProducingState";

  CorpsShipPanel() = default;
  CorpsShipPanel(const CorpsShipPanel& other) : CorpsTabPanel(other) {}

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  // Starting first stops a running one, so at most one runs.
  void StartProducingRoutine();
  void StopProducingRoutine() { StopRoutine(kProducingRoutine); }
  bool producingRoutineRuns() const { return producing_.running(); }

  std::shared_ptr<CorpsShipPanel_Model> model;
  // The corners of the screen area the stage camera draws in.
  plat::Ref<plat::GameObject> viewPort_tl;
  plat::Ref<plat::GameObject> viewPort_br;
  // Where the order, speed-up and finish-now effects show.
  plat::Ref<plat::GameObject> orderBtn;
  plat::Ref<plat::GameObject> speedUpEffect;
  plat::Ref<plat::GameObject> speedUpBtn;

 private:
  void fitStage();
  plat::Routine RoutineProducingState();

  plat::RoutineHandle producing_;
};
