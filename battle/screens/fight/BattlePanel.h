#pragma once
// The in-battle display (sub-panel "Layout/Battle" of the battle screen): the view of
// BattlePanel_Model. It runs the clock routine, the buff list routine and the weapon
// cool-down routine, and once per physics step, after the battle tick, places the enemy
// markers and the focus-fire marker and then charges the armed tactical weapon.
// Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/screens/BattlePanelBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class BattlePanel_Model;
class BattleSceneBehaviour;
namespace plat {
class Camera;
}
namespace plat::ui {
class UiCamera;
struct Image;
}

class BattlePanel : public BattlePanelBase {
 public:
  // After the battle scene's tick in each fixed step.
  static constexpr int executionOrder = 100;

  BattlePanel() = default;
  BattlePanel(const BattlePanel& other) : BattlePanelBase(other) {}

  std::shared_ptr<BattlePanel_Model> m_model;

  // ---- head-up display (BattlePanel.cpp) ----
  plat::Ref<plat::GameObject> pointFireTag;
  plat::Ref<plat::GameObject> pointFireTarget;
  // Enemy unit -> its warning marker, in the order they were recorded.
  std::vector<std::pair<plat::Ref<plat::GameObject>, plat::Ref<plat::GameObject>>> enemyTagList;
  std::vector<plat::Ref<plat::GameObject>> ammoPoses;
  plat::Ref<plat::GameObject> screenShootTween, positionXY, screenShotTex, tweenStartPos;
  plat::Vector3 firePos, receiveFirePos;
  float setFireResetTime = 0.0f;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Clear() override;
  void ReLoad() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  void Start_refreshBattleClock();
  void Stop_refreshBattleClock();
  void lockPointFireTarget();
  void showEnemyWarning();
  void RefreshPointFirePos();

  // The template of the enemy-warning marker.
  static constexpr const char* kEnemyMarkerTemplate = "underAttack";
  // Pixels the share frame's start moves right when the host asked for edge anchors.
  static constexpr float kShareAnchorShift = 60.0f;
  // The kept look-ups: the battle scene driver, the main camera and the UI camera that
  // renders the panel's layer; each is looked up again once its object is gone.
  BattleSceneBehaviour* battleScene();
  plat::Camera* mainCamera();
  plat::ui::UiCamera* uiCamera();
  // False while auto-combat is on; otherwise whether the first touch is over a widget.
  bool uicameraIsOverUI();
  // Puts the marker over the unit: its position seen by the main camera, through the UI
  // camera, at z 0. False (nothing moved) when a camera is missing.
  bool placeOver(plat::GameObject& marker, const plat::GameObject& unit);
  // Records the enemy with a marker rented from the pool, placed over it.
  void addEnemyMarker(plat::GameObject& enemy);
  // Plays the share frame's tween forward or backward.
  void playShareFrame(bool forward);
  // The screenshot on the share frame and the frame played back (0.1 s after it came).
  void showScreenshot(std::shared_ptr<const plat::ui::Image> texture);
  plat::Ref<plat::Camera> m_mainCamera;
  plat::Ref<plat::ui::UiCamera> m_uiCamera;

  // ---- fleet row (BattlePanelFleetRow.cpp) ----
  static constexpr float kBuffListInterval = 0.1f;
  void StartRefreshBuffList();
  void StopRefreshBuffList();
  plat::Routine RefreshBuffList();

  // ---- weapon row (BattlePanelAmmoRow.cpp) ----
  // The per-step charge of the armed weapon.
  void chargeArmedAmmo();
  void ShotAmmo();
  static constexpr float kAmmoCDStep = 0.02f;
  void Start_AmmoCDCountDown();
  void Stop_AmmoCDCountDown();
  plat::Routine AmmoCDCountDown();

  static void Register();
};
