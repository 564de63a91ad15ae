#pragma once
// The boss map panel's view: shows hide the home scene, switch the anchored layer
// and the music, show the map and run the phase's countdown; hiding undoes them.
#include <memory>

#include "platform/core/Routine.h"
#include "strategy/boss/BossMapView_Model.h"
#include "ui/shell/UIInterface.h"

class BossMapView_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<BossMapView_Model> m_Model;
  plat::RoutineHandle m_Countdown;

  BossMapView_View() = default;
  BossMapView_View(const BossMapView_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void OnDestroy() override;
  // Takes no arguments.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Forgets the last tapped cell and goes back.
  void back() override;
  void Clear() override {}

  void StartRefreshCountdown();
  void StopRefreshCountdown();

 private:
  plat::Routine RefreshCountdown();
};
