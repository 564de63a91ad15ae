#pragma once
// The piloting screen: a sub-panel of the battle screen. Its first opening in a
// battle creates the flagship and sends it in with the jump-in; later openings hand
// the same flagship back to the player; closing leaves it flying on its own. While
// open it owns the main camera (chase camera) and the lock markers. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/flagship/DriveShipCockpit.h"
#include "battle/flagship/pilot/DriveShipLock.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class DriveShip;
class DriveShipPanel2;
class DriveShipSliderArea;
class FieldStar;
class JoystickAreaBehaviour;
class JoystickBehaviour;
class Ship;
namespace plat::ui {
class Sprite;
}

class DriveShipPanel2_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int16_t kPilotGuideMission = 2040;
  static constexpr float kGuideMoveDelaySeconds = 4.0f;

  explicit DriveShipPanel2_Model(plat::Ref<DriveShipPanel2> view);

  plat::Ref<DriveShipPanel2> m_View;
  // Kept as the original kept it: nothing sets or reads it.
  std::shared_ptr<FieldStar> star;

  plat::bind::Property<bool> ShowGuideMoveProperty{false};
  plat::bind::Property<bool> IsShowBtnTurnRoundProperty{false};
  plat::bind::Property<std::int32_t> Missile1AmountProperty{0};
  plat::bind::Property<std::int32_t> Missile2AmountProperty{0};
  plat::bind::Property<std::int32_t> Missile3AmountProperty{0};
  plat::bind::Property<std::string> TimeCountdownTxtProperty;

  // The model's "Missile<index>Amount" property, or none.
  plat::bind::Property<std::int32_t>* MissileAmount(std::int32_t index);

  // Commands.
  void OnBtnTurnRoundClick();
  void CloseDriveShip();
  void OnClickGuideMoveMask();

  // Listeners of the open panel.
  void OnHpChange(float current, Ship* ship);
  void OnEnergyChange(float current, float capacity);
  void WhenSpeedUp_DriveShip();
  void AddListener();
  void RemoveListener();
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::vector<Messenger::Subscription> listeners_;
};

class DriveShipPanel2 : public UISubInterface {
 public:
  static constexpr float JumpStartDistance = 80.0f;
  static constexpr float JumpDistance = 60.0f;
  static constexpr float SightMoveRange = 100.0f;
  static constexpr float TurnRoundRange = 10.0f;
  static constexpr float AutoTurnRoundRange = 20.0f;
  static constexpr const char* kEntranceEffect = "flagship_entrance";
  // Runs before the battle step, so the closing's target reset is the step's first work.
  static constexpr int executionOrder = -100;

  DriveShipPanel2() = default;
  // A copy keeps the template's settings only.
  DriveShipPanel2(const DriveShipPanel2& other) : UISubInterface(other) {}

  plat::Ref<DriveShip> driveShip;
  plat::Ref<JoystickBehaviour> joystick;
  plat::Ref<JoystickAreaBehaviour> joystickArea;
  plat::Ref<plat::ui::Sprite> Sight;
  plat::Ref<DriveShipSliderArea> SliderArea;
  plat::Ref<plat::ui::Sprite> BtnCannonFire;
  plat::Ref<plat::ui::Sprite> HpBar;
  plat::Ref<plat::ui::Sprite> EnergyBar;
  plat::Ref<plat::GameObject> m_DriveShipJumpInEffectObject;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Clear() override {}
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;

  std::shared_ptr<DriveShipPanel2_Model> GetModel() const { return m_Model; }
  bool shown() const { return m_Model && m_Model->UIState(); }
  // The flagship's side of the panel (stick, sight, boost, locks).
  const std::shared_ptr<DriveShipCockpit>& cockpit() const { return cockpit_; }

  void SetupMissileButtons();
  void SetBtnTurnRoundVisible(bool visible);
  // Life and energy bar fills; 0 where the whole is 0.
  void SetHpFill(float current, float life);
  void SetEnergyFill(float current, float capacity);

  // Lock operations (the flagship's manual state drives them).
  DriveShipLock& Locks() { return locks_; }
  std::vector<plat::Ref<plat::GameObject>> GetLockTargetList() const { return locks_.GetLockTargetList(); }
  void ClearLockTarget() { locks_.ClearLockTarget(); }

  // Registers the panel's component under "DriveShipPanel2" and the controls'.
  static void Register();

 private:
  plat::Routine TimeCountdownCoroutine();
  bool createDriveShip();
  void takeCamera(DriveShip& ship);
  void giveCameraBack();
  void raisePendingReset();

  std::shared_ptr<DriveShipPanel2_Model> m_Model;
  std::shared_ptr<DriveShipCockpit> cockpit_;
  DriveShipLock locks_;
  std::vector<plat::Ref<plat::Behaviour>> pausedGestures_;
  // The fight behaviour whose targeting units drop at the next battle step.
  plat::Ref<DriveShip> pendingReset_;
  bool resetPending_ = false;
};
