#pragma once
// The boss raid screen's view: shows ask for the boss list, the countdown of the
// current phase, the boss list's scroll easing and the widgets' anchors.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "strategy/boss/BossView_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class Slider;
}

class BossView_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kCountdown = "Countdown";
  // Within this of its target the scroll value snaps to it.
  static constexpr float kScrollSnap = 0.005f;

  std::shared_ptr<BossView_Model> m_Model;
  plat::Ref<plat::ui::Slider> scroll;
  float changeValue = 0.0f;
  bool isChange = true;

  BossView_View() = default;
  BossView_View(const BossView_View& other) : Corvane::UI::UIInterface(other) {}

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  // Its arguments are ignored.
  void show(const Corvane::UI::UIArgs& args) override;
  // Also resets the battle mode to NONE.
  void hide() override;
  void back() override;
  void Clear() override {}

  void ScrollTo(float target);
  // The scroll value one frame of dt nearer the target.
  static float EaseScroll(float value, float target, float dt);

  void StartRefreshCountdown();
  void StopRefreshCountdown() { StopRoutine(kCountdown); }

 private:
  // Each widget that exists held to "Layout", when the device needs it.
  void SetAnchors();
  plat::Routine RefreshCountdown();
};
