#pragma once
// The map status bar (panel "SLGStatusBar"), shown beside the map panel: its view
// holds the process's one instance (set on wake), through which the map model
// writes the remaining time and the map panel hides the bar. show and hide are
// idempotent (canShow). Leaving the map ends here: on the panel's answer
// E_Send_Exit_Slg_RSP (true) back sends every own model's pending march, leaves the
// map, hides the bar and clears the map's fleet models and countdowns; then the
// panel manager starts again at Expedition_View. Main thread only.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/map/SLGStatusBar_Model.h"
#include "ui/shell/UIInterface.h"

class SLGStatusBar_View : public Corvane::UI::UIInterface {
 public:
  // Where the looked-up objects sit under the panel.
  static constexpr const char* kBackBtnPath = "layout/bg/back";
  static constexpr const char* kBuffListTweenPath = "layout/sideBar/move";
  static constexpr const char* kTopAnnouncePath = "layout/bg/Announce/RollAnnounce/RollAnnounceItem";
  static constexpr float kBuffPercentSeconds = 1.0f;

  static inline plat::Ref<SLGStatusBar_View> instance;

  SLGStatusBar_View() = default;
  SLGStatusBar_View(const SLGStatusBar_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<SLGStatusBar_Model> model;
  // True while the bar is not shown.
  bool canShow = true;
  plat::Ref<plat::GameObject> backBtn;
  plat::Ref<plat::ui::PlayTween> BuffListTween;
  plat::Ref<plat::GameObject> topAnnounceObj;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

  void SetAnchors();
  // The buff list's side bar (its scene tween toggles open and closed).
  void playBuffList();
  void StartRefreshBuff();
  void StopRefreshBuff();

  static void ResetForTests() { instance.reset(); }

 private:
  plat::Routine RefreshBuffPercent();
};
