#pragma once
// The upgrade pop-up "POP_TurretOrGuardUp" of one owned turret (kind 2) or guard
// satellite (kind 6). With no upgrade running it shows the next level's gains, the
// requirements with the upgrade time, the upgrade and the one-button upgrade; while
// one runs, the countdown with its progress, the finish-now price, the player's
// hourglasses and the cancel. Opened beside the panels with (cell, kind); the
// opening screens refresh it with E_SET_TURRET_OR_GUARD_UP_VIEW. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/buildings/upgrade/UpgradeItems.h"
#include "base/speedup/HourglassList.h"
#include "base/turrets/upgrade/TurretOrGuardCell.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_TurretOrGuardUp_View;

class POP_TurretOrGuardUp_Model : public Corvane::UI::UIModel {
 public:
  // The kinds, as the warehouse tabs number them.
  static constexpr std::int32_t TAB_TURRET = 2, TAB_GUARD = 6;
  // The hourglass use kinds of the two upgrades.
  static constexpr std::int32_t USE_TURRET_UP = 3, USE_GUARD_UP = 5;

  explicit POP_TurretOrGuardUp_Model(plat::Ref<POP_TurretOrGuardUp_View> view);

  plat::Ref<POP_TurretOrGuardUp_View> m_view;
  std::shared_ptr<TurretOrGuardCell> curButton;
  std::int32_t _index = 0;
  std::shared_ptr<Ship> m_Ship;
  std::shared_ptr<Fort> m_Fort;
  std::shared_ptr<GuardSatellite> m_Guard;
  std::shared_ptr<UnitJobEvent> upEvent;
  std::shared_ptr<UpgradeRequirementItem> m_scvItem;
  HourglassScroll scroll;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> IsWorkingProperty{false};
  plat::bind::Property<bool> ShowUpPanelProperty{false};
  plat::bind::ObservableList<UpgradeRewardItem> Rewards;
  plat::bind::ObservableList<UpgradeRequirementItem> Requirements;
  plat::bind::Property<bool> CanUpgradeProperty{false};
  plat::bind::Property<std::int32_t> OneBtnCostCoinProperty{0};
  plat::bind::Property<std::string> TimeRemainProperty;
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<std::int32_t> CoinCostProperty{0};
  plat::bind::Property<bool> isShowFinishProperty{true};
  plat::bind::ObservableList<TimeHourglassItem> TimeHourglassList;
  plat::bind::Property<bool> ShowMoveLeftProperty{false};
  plat::bind::Property<bool> ShowMoveRightProperty{true};

  void SetButton(const std::shared_ptr<TurretOrGuardCell>& cell, std::int32_t kind);
  void RefreshAll();
  void RefreshRewards();
  void RefreshRequirement();
  void SetOneBtnCostCoin();
  // One countdown tick.
  void RefreshTime();
  void RefreshHourglasslist();
  void Refresh_TimeHourglass();
  // The hourglass rows' jump-back link for the panel shown now.
  std::string HourglassJumpLink(std::int32_t uid) const;

  // Commands.
  void Upgrade();
  void OneBtnUp();
  void FinishNow();
  void Cancel();
  void CancelConfirmed();
  void Close();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  std::int32_t unitUid() const;
  void setWorking(bool working);

  std::vector<Messenger::Subscription> listeners_;
};

class POP_TurretOrGuardUp_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* kPanel = "POP_TurretOrGuardUp";

  POP_TurretOrGuardUp_View() = default;
  POP_TurretOrGuardUp_View(const POP_TurretOrGuardUp_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_TurretOrGuardUp_Model> m_model;
  plat::Ref<plat::GameObject> m_finishBtn;
  plat::Ref<plat::GameObject> m_oneBtnUp;
  plat::Ref<plat::GameObject> m_percentBar;

  void Awake() override;
  // (cell, kind): takes the cell and starts the countdown; with none only shows.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void SetButton(const std::shared_ptr<TurretOrGuardCell>& cell, std::int32_t kind);
  void StartCountdown();
  void StopCountdown() { StopRoutine("countdown"); }

  // Opens the pop-up beside the panels for the cell; null without the panel manager
  // or the template.
  static POP_TurretOrGuardUp_View* Open(const std::shared_ptr<TurretOrGuardCell>& cell, std::int32_t kind);
  static void Register();

 private:
  plat::Routine countdown();
};
