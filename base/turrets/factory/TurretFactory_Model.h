#pragma once
// The model of the turret factory screen (panel TurretFactory, 10): two tabs,
// turrets and guard satellites, each with the rows the factory's level can
// produce, the units now in production and the detail of the row or unit
// selected; the once-a-second progress poll; the reactions to the services'
// events; and the commands of the panel's buttons. Works only while the player
// owns building 72. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/turrets/factory/FactoryTab.h"
#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/InfoListButton.h"
#include "ui/shell/UIModel.h"

class TurretFactory_View;

class TurretFactory_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t turret = 0, guard = 1;
  static constexpr std::int32_t STATE_NONE = 0, STATE_PRODUCE = 1, STATE_UPGRADE = 1, STATE_PROCESSING = 3,
                                STATE_INFO = 4, STATE_PRODUCTING = 5;
  // The mission during which selecting an in-progress turret leaves its highlight off.
  static constexpr std::int16_t kGuideMission = 140;
  // Speed-up pop-up page kinds.
  static constexpr std::int32_t kTurretProducePage = 2, kGuardProducePage = 4;
  // Warehouse tabs.
  static constexpr std::int32_t kTurretStoreTab = 2, kGuardStoreTab = 6;

  explicit TurretFactory_Model(plat::Ref<TurretFactory_View> view);
  ~TurretFactory_Model() override;

  plat::Ref<TurretFactory_View> m_view;
  FactoryTab<FactoryTurrets> turrets;
  FactoryTab<FactoryGuards> guards;

  plat::bind::Property<std::int32_t> StatesProperty{0};
  plat::bind::Property<std::int32_t> StateProperty{0};
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<bool> ProductingProperty{false};
  plat::bind::Property<bool> AmmoNewProperty{false};
  plat::bind::Property<bool> MaskStateProperty{false};
  plat::bind::Property<bool> CanProduceProperty{false};
  plat::bind::Property<bool> CanUpgradeProperty{false};
  plat::bind::Property<bool> IsLockProperty{false};
  plat::bind::Property<std::string> TipProperty;
  plat::bind::Property<std::string> TipsProperty;
  plat::bind::Property<std::string> TurretNameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::int32_t> HpProperty{0}, DpsProperty{0}, HpUpProperty{0}, DpsUpProperty{0},
      HpTotalProperty{0}, DpsTotalProperty{0}, UpgradeCountProperty{0}, EnergyProperty{0}, NeedMineProperty{0};
  plat::bind::Property<std::string> RangeProperty, ProduceCostProperty, RobotCostProperty, TimeCostProperty;
  plat::bind::Property<std::string> WeaponIconProperty, DefendIconProperty, WeaponTipProperty, DefendTipProperty,
      RangeTipProperty, EnergyTipProperty;
  plat::bind::Property<float> CurrentbuildPercentProperty{0.0f};
  plat::bind::Property<std::string> BuildTimeLastProperty;
  plat::bind::Property<bool> ShowInfoProperty{false};
  plat::bind::Property<std::string> TurretCountProperty;
  plat::bind::ObservableList<InfoListButton> InfoList;
  plat::bind::ObservableList<InfoListButton> GuardInfoList;

  std::int32_t States() const { return StatesProperty.get(); }
  std::int32_t State() const { return StateProperty.get(); }
  // Every set to 1 broadcasts E_TurretUIEnterProduce (1).
  void State(std::int32_t value);
  bool BGuard() const { return bGuard_; }
  // The stage shows its background only on the turret tab; the guard tab locks the camera.
  void BGuard(bool value);
  bool ShowInfo() const { return ShowInfoProperty.get(); }
  // The plain accessors of AmmoNew.
  bool NewTurret() const { return AmmoNewProperty.get(); }
  void NewTurret(bool value) { AmmoNewProperty.set(value); }

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void RefshFortList() { turrets.RefreshUnits(); }
  void RefreshGuardList() { guards.RefreshUnits(); }
  void RefreshProduceTurret();
  void RefreshProduceGuard();
  void RefreshProccessButtons();
  void RefreshGuardProccessButtons();
  void RefreshProductList();
  void RefreshGuardProductList();

  void OnProduceButtonSelected();
  void OnGuardProduceListSelected();
  void OnProductingSelected();
  void OnGuardProductingSelected();
  void SetButtonsSelected(int index);
  void SetGuardButtonSelected(int index);
  void SetProductingSelected(int index);
  void SetGuardProductingSelected(int index);
  void SetTurretProSelectByUid(std::int32_t uid);
  void SetGuardProSelectByUid(std::int32_t uid);

  void TURRET_BUILD_RSP(const std::shared_ptr<TurretProduceEvent>& event, const std::shared_ptr<Fort>& fort);
  void Guard_BUILD_RSP(const std::shared_ptr<GuardProduceEvent>& event, const std::shared_ptr<GuardSatellite>& guard);

  void RefeshTurretInfo(const std::shared_ptr<Fort>& fort);
  void RefreshGuardInfo(const std::shared_ptr<GuardSatellite>& guard);
  void GetCurrentWeapon(Fort& fort);
  // One step of the progress poll.
  void RefreshUpTime();
  // Leaves the job view after a job ended.
  void SetUpgradeState();
  void setNew();
  void ToTurret() { switchTab(false); }
  void ToGuard() { switchTab(true); }

  // Commands.
  void Produce();
  void StepUpProduction();
  void FinishNow();
  void Cancel();
  void DoCancel();
  void CancelProduce();
  void ChooseProduce() { State(STATE_PRODUCE); }
  void ShowTurretInfo();
  void CloseInfo();
  void ToTurretPage();

 private:
  template <class Kind>
  void refreshProduce(FactoryTab<Kind>& tab, std::int32_t states);
  template <class Kind>
  void refreshProductList(FactoryTab<Kind>& tab);
  template <class Kind>
  void onProduceSelected(FactoryTab<Kind>& tab);
  template <class Kind>
  void onProductingSelected(FactoryTab<Kind>& tab);
  template <class Kind>
  void selectBuildable(FactoryTab<Kind>& tab, int index);
  // False when the index is outside the list.
  template <class Kind>
  bool selectProducing(FactoryTab<Kind>& tab, int index);
  void switchTab(bool toGuard);
  void showDetail(const std::shared_ptr<Fort>& fort) { RefeshTurretInfo(fort); }
  void showDetail(const std::shared_ptr<GuardSatellite>& unit) { RefreshGuardInfo(unit); }
  // The row's detail with the next level's values beside; the top level shows its own.
  template <class Unit>
  void showRow(Unit& unit, std::int32_t dps, std::string range, const Ship* next, std::int32_t nextDps);
  // The shown job's progress, remaining time and finish price.
  template <class Event>
  void showJob(Event& event);
  // Cost texts of producing the row.
  template <class Unit>
  void refreshCosts(Unit& unit);
  // A started production: the unit goes in front, its cell in the in-progress list, selected.
  template <class Kind, class Event, class Unit>
  void buildStarted(FactoryTab<Kind>& tab, const std::shared_ptr<Event>& event, const std::shared_ptr<Unit>& unit);
  void refreshShown();

  bool bGuard_ = false;
  std::vector<plat::bind::Subscription> selections_;
  std::vector<Messenger::Subscription> listeners_;
};
