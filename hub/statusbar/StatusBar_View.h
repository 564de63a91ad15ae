#pragma once
// The view of the top status bar, made from the template "Statusbar" that the
// panel manager preloads; it has no panel tag, so screens reach it through
// the shared instance statusBar. It binds the model, sets the inset anchors,
// switches the layout mode, places and sizes the quick-buy and worker boxes
// and runs the bar's timed routines, one of each kind at a time.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "hub/statusbar/StatusBar_Model.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"

// A marker component of the status bar's template: it does nothing when it starts or
// per frame.
class StatusbarManager : public plat::Behaviour {};

class StatusBar_View : public Corvane::UI::UIInterface {
 public:
  enum StatusMode : std::int32_t { None = 0, MAIN = 1, BATTLE = 2 };
  static constexpr float kExpStepSeconds = 0.02f;
  static constexpr float kCapStepSeconds = 0.02f;
  static constexpr float kDelaySeconds = 0.2f;

  static inline plat::Ref<StatusBar_View> statusBar;

  StatusBar_View() = default;
  StatusBar_View(const StatusBar_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<StatusBar_Model> model;
  std::shared_ptr<Building> centerBuilding;
  plat::Ref<plat::GameObject> layout, bgTop, posCrystal, posMetal, posScv, quickBuy, quickBuyBG, quickBuyGrid, ScvList,
      quickBuyScvBg, quickBuyScvGrid, expSlider, playerLevel, metal, crystal, uCoin, announces, topAnnounceObj,
      playerInfo, backBtn, storeBtn;
  plat::Ref<plat::ui::PlayTween> mTween, RankTipTween, BuffListTween;
  // The bar's animation controller on the root: its triggers "crystalCap" and "metalCap".
  plat::Ref<plat::Animator> resourceAni;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

  void switchStatusMode(std::int32_t mode);
  void showBackButton(bool shown);
  void ShowEnergy(bool shown);
  void RefreshHeadIcon();
  static void showBuyScv();

  void SetPos(std::int32_t resType);
  void SetBGSize(std::int32_t count);
  void SetscvBgSize(std::int32_t count);
  void startEnergyIncr();
  void StartRefreshBuff();
  void StopRefreshBuff();
  void startAddExp(std::int32_t beforeExp, std::int32_t addExp);
  // Replaces a pending delayed count-up; after 0.2 s the model starts AddCapacity.
  void startDelayTime(std::int32_t cap, std::int32_t lastCap, std::int32_t step, std::int32_t state);
  void startAddCapacity(std::int32_t cap, std::int32_t shown, std::int32_t step, std::int32_t state);
  // Counts Energy up in 30 steps over the duration, from three tenths of the value's
  // shortened number in its unit, then shows the value abbreviated. Nothing starts it.
  plat::Routine RefreshEnergy(std::int64_t value, float duration);

  void playAt(const std::string& effect, const plat::Ref<plat::GameObject>& at);
  void fireTrigger(const std::string& name) {
    if (plat::Animator* animator = resourceAni.get()) animator->SetTrigger(name);
  }
  void playLevelEffect(bool shifted);
  void setExpBarShown(bool shown);
  void playRankTip();
  void playBuffList();

  static void ResetForTests();

 private:
  void findWidgets();
  void SetAnchors();
  plat::Routine RefreshBuffPercent();
  plat::Routine RefreshSCVSlider();
  plat::Routine AddExp(float exp, float addExp, float temp);
  plat::Routine DelayTime(std::int32_t cap, std::int32_t lastCap, std::int32_t step, std::int32_t state);
  plat::Routine AddCapacity(std::int32_t cap, std::int32_t shown, std::int32_t step, std::int32_t state);
};
