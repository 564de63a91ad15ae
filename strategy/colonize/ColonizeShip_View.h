#pragma once
// The colonize ship screen (panel ColonizeShip, 9) around the ship that defends the
// home planet in orbit. Arguments: an optional boxed boolean asking for the upgrade and
// a second asking for the speed-up pop-up, opened 0.1 s later. The screen timer and the
// upgrade cost timer run once a second from show to hide; nothing runs after hide.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "strategy/colonize/ColonUpgrade_View.h"
#include "strategy/colonize/ColonizeShip_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class PlayTween;
class ScrollView;
class Widget;
}  // namespace plat::ui

class ColonizeShip_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kTimerSeconds = 1.0f;
  static constexpr float kSpeedUpDelaySeconds = 0.1f;

  ColonizeShip_View() = default;
  ColonizeShip_View(const ColonizeShip_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<ColonizeShip_Model> m_model;
  plat::Ref<ColonUpgrade_View> m_upgradeView;
  plat::Ref<plat::ui::PlayTween> m_changeTween, m_finishTween, m_Tween;
  plat::Ref<plat::GameObject> collectHunkBtn;
  plat::Ref<plat::ui::ScrollView> m_scrollview;
  plat::Ref<plat::GameObject> layout;
  plat::Ref<plat::ui::Widget> upPanelWidget, refineListWidget, upPanelBg, middleAnchors, m_ShareListBg;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override;
  void back() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  void SetColonizeShip();
  void refreshCollectState();
  void ChangeTweenPlay();
  void FinishTweenPlay();
  void Start_refreshTimeCost();
  void Stop_refreshTimeCost();
  bool refreshTimeCostRunning() const { return timeCost_.running(); }
  bool screenTimerRunning() const { return screenTimer_.running(); }

  // The embedded upgrade pop-up.
  void UpgradeTweenPlay();
  void InitUpgradeModel(const std::shared_ptr<ColonizeStation>& station);
  void HideUpgradeView();
  // The skin list's scroll view back at its start.
  void ResetSkinScroll();

 private:
  void anchorWidgets();
  plat::Routine screenTimer();
  plat::Routine refreshTimeCost();
  plat::Routine openSpeedUpLater();

  plat::RoutineHandle screenTimer_, timeCost_, speedUp_;
};
