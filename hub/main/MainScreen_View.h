#pragma once
// The view of the panel MainScreen, the hub the game returns to: it puts the
// home scene into its station state on every show, keeps the main screen's
// ready flag (the first show after the scene loads is masked for 4 s, a
// return from another panel is ready at once), lets the pop-up queue move
// 0.2 s after it becomes ready, and runs the screen's timed refreshes.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "hub/main/MainScreen_Model.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Grid.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"

class MainScreen_View : public Corvane::UI::UIInterface {
 public:
  static constexpr float kReadySeconds = 4.0f;
  static constexpr float kPopUpDelaySeconds = 0.2f;
  static constexpr float kShowDuiSeconds = 0.5f;
  static constexpr float kCameraSeconds = 2.0f;
  static constexpr float kRefineSeconds = 60.0f;

  static inline bool isFirstLogin = true;
  // Marks the heartbeat answered; empty: the network pump's.
  static inline std::function<void()> resetPing;
  static inline plat::Ref<MainScreen_View> mainScreen;
  static bool Ready() { return ready_; }
  // True: the pop-up queue moves 0.2 s later (held weakly) and
  // E_WhenMainJoinAndReady goes out at once.
  static void Ready(bool value);
  // The home planet: the object "homeworld" under the scene object registered as
  // "HomeScene"; null when the home scene is not there.
  static plat::GameObject* HomePlanet();

  MainScreen_View() = default;
  MainScreen_View(const MainScreen_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<MainScreen_Model> model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::GameObject> right, shop, login, moonCard, noviceActivity, compensationBtn, slgAwardBtn, battlePass,
      firstCharge, fund, touristTip, NPCtalk, m_viewPort_tl, m_viewPort_br, report;
  plat::Ref<plat::ui::Grid> rightGrid;
  std::int32_t crystalNum = 0;
  std::int32_t metalNum = 0;

  void Awake() override;
  void OnDisable() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}

  void SetAnchors();
  void StartRefreshActivityTime();
  void Start_refreshTimer();
  void Stop_refreshTimer();
  void StartMyCoroutines();
  void StopMyCoroutines();
  void StartRefreshTime();
  void SetPlanetAlertState();
  void SetEquipAlertSate();
  void SetSlgAwardBtn();
  void DestoryFirstCharge();
  void SendChart();
  // The chat line's change message "OnInputChange".
  void OnInputChange(const std::string& text);
  bool ReceiveMessage(std::string_view method, const std::string& text) override;
  void SetAlHelp();
  void ReloadGame();
  // Shows or hides a side button and lays the column out again.
  void SetButton(const plat::Ref<plat::GameObject>& button, bool shown);
  void LayoutColumn();
  // Waits a second, then shows the level-up pop-up. Nothing starts it.
  plat::Routine Delay_Pop_Upgrade();

  static void ResetForTests();

 private:
  plat::Routine refreshTimer();
  plat::Routine showDui();
  plat::Routine MainScreenReady();
  plat::Routine RefreshTime();
  plat::Routine refreshRes();
  plat::Routine initCameraView();
  plat::Routine RefreshActivityTime();
  void findWidgets();

  static inline bool ready_ = false;
  static inline std::shared_ptr<DelyEvent> readyDelay_;
};
