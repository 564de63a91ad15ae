#pragma once
// The in-battle display's model: the bound values of the head-up display and its
// commands (clock, opponent, running result, delay, auto-combat, piloting, camera,
// share, retreat), the fleet row (Fleets with the picked button) and the weapon row
// (ammos with the armed button). It holds no battle state of its own beyond its
// selections; it drives the battle through the battle manager, the battle scene and
// the auto-combat state machine. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/timer/PendingDelay.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "ui/shell/UIModel.h"

namespace plat {
class GameObject;
}
namespace plat::ui {
struct Image;
}
enum class AutomaticCombatStateID : std::int32_t;
class AmmoUseButton;
class AtkFleet;
class BattlePanel;
class Fightable;
class FleetButton;

class BattlePanel_Model : public Corvane::UI::UIModel {
 public:
  // Colours of the result stars.
  static constexpr const char* kStarLit = "#f2b61b";
  static constexpr const char* kStarDark = "#404040";

  explicit BattlePanel_Model(plat::Ref<BattlePanel> view);
  ~BattlePanel_Model() override;

  plat::Ref<BattlePanel> m_view;
  // The display was left for the piloted flagship; the battle screen reads and clears it.
  bool driveShippanel = false;

  // ---- head-up display (BattlePanel_Model.cpp) ----
  plat::bind::Property<std::string> TimeLastProperty;
  plat::bind::Property<std::string> DefendNameProperty, IconProperty, CorpsProperty;
  plat::bind::Property<std::int32_t> DestoryAwardProperty{0}, WreckPercentProperty{0};
  plat::bind::Property<std::string> OneStarProperty{kStarLit}, TwoStarProperty{kStarLit}, ThreeStarProperty{kStarLit};
  plat::bind::Property<std::int32_t> PingProperty{0};
  plat::bind::Property<std::string> PingColorProperty;
  plat::bind::Property<bool> InStudyProperty{false}, IsAtkProperty{false}, IsPveProperty{false};
  plat::bind::Property<bool> IsGuideProperty{false}, ShowAmmosProperty{false};
  plat::bind::Property<bool> ShowAutomaticBtnProperty{false}, IsAutomaticCombatProperty{false};
  plat::bind::Property<bool> ShowAutomaticMaskProperty{false}, ShowShipsMaskProperty{false};
  plat::bind::Property<bool> CanJumpStarShipProperty{false}, CanUseStarShipProperty{false};
  plat::bind::Property<bool> InCameraViewProperty{false};
  plat::bind::Property<bool> CanShareProperty{false}, NeedHideProperty{false}, ShowShareTextureProperty{false};

  // Resets the result values and the delay.
  void ShowMySelf();
  void RefreshBattleInfo();
  void UnLockCamera();
  void RefreshDriveShipUseable();
  void InitAutomatic();
  void AddListener();
  void RemoveListener();
  void RefreshPing();

  // Commands.
  void SwitchShowDefendInfo();
  void Focus();
  void OpenDriveShip();
  void AutomaticCombat();
  void AutomaticMaskTipsShip();
  void AutomaticMaskTipsAmmo();
  void Share();
  void CloseShare();
  void endBattle();

  // Event handlers of the head-up display.
  void E_REFRESH_BATTLEDATA(std::int32_t destroyAward, std::int32_t wreckPercent, std::int32_t levelStar);
  void UndriveShip();
  void Change_AutomaticState(AutomaticCombatStateID id);
  void IsViewModel();
  void SetFireTarget(plat::GameObject* target);
  void ShowEnemyWarning(plat::GameObject* enemy);
  // The screenshot just taken (none shows an empty frame).
  void ScreenShoot_Suc(const std::shared_ptr<const plat::ui::Image>& texture);
  // Sets driveShippanel here and on the view, where the battle screen reads it.
  void DriveShipPanel(bool value);

  // ---- fleet row (BattlePanelFleetRow.cpp) ----
  plat::bind::ObservableList<FleetButton> Fleets;
  std::shared_ptr<FleetButton> lastSelected;

  void initFleets(const std::shared_ptr<AtkFleet>& attacker);
  void refreshFleetCount(std::int32_t fleetIndex, std::int32_t count);
  bool checkSendOver() const;
  void selectFleet();
  // Clears the row's selection (the selection step runs) and forgets the picked button.
  void dropFleetSelection();
  void HandleSendFleetEvent(std::int32_t fleetIndex);
  void ShipDie(const Fightable& ship);
  void ChangeBlueMapState(std::int8_t track, bool usable);
  void Automatic_Battleship(std::int32_t fleetIndex);
  void Automatic_ThrowInBlueMap(std::int8_t track);
  // Seconds from auto-combat's pick of a fleet to its throw.
  static constexpr float kAutomaticThrowDelay = 1.0f;

  // ---- weapon row (BattlePanelAmmoRow.cpp) ----
  plat::bind::ObservableList<AmmoUseButton> ammos;
  plat::bind::Property<bool> ShowGestureProperty{false};

  const std::shared_ptr<AmmoUseButton>& LastAmmoSelected() const { return m_lastAmmoSelected; }
  void LastAmmoSelected(const std::shared_ptr<AmmoUseButton>& value);
  void RefreshAmmos();
  void OnSelectAmmos();
  void SetAmmosByIndex(int index);
  bool CountCD(float elapsed);
  void OnDragAndReleaseAmmo(int index);
  void AMMO_USE_RSP(float otherCD, float weaponCD, std::int8_t type);
  void AMMO_USE_Err_RSP(std::int8_t type, std::int32_t count);
  void Automatic_TacticalWeapon(int index, const plat::Vector3& point);

 private:
  // The selection handlers of both rows; attached by the constructor.
  void attachFleetRow();
  void attachAmmoRow();

  std::shared_ptr<AmmoUseButton> m_lastAmmoSelected;
  // The fleet row's pending auto-combat throw.
  PendingDelay automaticThrow_;
  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription fleetSelection_, ammoSelection_;
};
