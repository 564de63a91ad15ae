#pragma once
// The colonize factory (panel ColonizeFactory, tag 33): the owned stations on the
// stage with their commands, produce mode and the skin panel (ColonizeFactory_Model).
//
// Arguments: none; one argument, a station uid (a boxed int32 or its text) to select
// at every list fill; or a panel link's [uid, n, "jump"] or [uid, n, "jump", "back"]:
// the station is selected, then n = 0 opens its speed-up pop-up 0.1 s later and any
// other n opens the refinery panel with [uid, n]. Arguments that do not read as
// numbers open nothing.
#include <cstdint>
#include <memory>

#include "core/timer/PendingDelay.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "strategy/colonize/ColonUpgrade_View.h"
#include "strategy/colonize/ColonizeFactory_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class PlayTween;
class ScrollView;
class Widget;
}  // namespace plat::ui

class ColonizeFactory_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kRefreshSeconds = 1.0f;
  static constexpr float kStepUpDelaySeconds = 0.1f;
  static constexpr float kMainViewportX = 0.25f;
  static constexpr float kStageViewportX = 0.22f;

  static void Register();

  std::shared_ptr<ColonizeFactory_Model> model;
  std::int32_t lightType = 0;
  std::int32_t curretUid = 0;
  // The stage camera's viewport left edge as last set (0.22 in states 0 and 1, else 0).
  float stageViewportX = 0.0f;

  plat::Ref<plat::GameObject> layout;
  plat::Ref<plat::GameObject> upPanelLayout;
  plat::Ref<plat::GameObject> finishProduceBtn;
  plat::Ref<ColonUpgrade_View> upgradeView;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> produceTween;
  plat::Ref<plat::ui::ScrollView> m_scrollview;
  plat::Ref<plat::ui::ScrollView> colonizeListView;
  plat::Ref<plat::ui::Widget> shipGridAnchors;
  plat::Ref<plat::ui::Widget> upgradeGridAnchors;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void hide() override;
  void Clear() override;
  void OnDestroy() override;

  void refreshViewPort();
  void SetAnchors();
  void SelRankColonize();
  bool routineRunning() const { return refresh_.running(); }

  // The embedded upgrade view: filled for the station (none: emptied and hidden).
  void InitUpgradeView(const std::shared_ptr<ColonizeStation>& station);
  // Its tween, played as state 1 is entered (the view shows) and left (it hides).
  void PlayUpgradeTween(bool entering);
  std::int32_t upgradeTweenPlays() const { return upgradeTweenPlays_; }

 private:
  plat::Routine RoutineProcessing();
  void openJumpLink(const Corvane::UI::UIArgs& args);

  plat::RoutineHandle refresh_;
  PendingDelay stepUpLater_;
  std::int32_t upgradeTweenPlays_ = 0;
};
