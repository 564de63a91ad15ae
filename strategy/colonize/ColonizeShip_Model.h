#pragma once
// The colonize ship screen's model (panel ColonizeShip, 9): the change list of the
// ships that may defend the home, the shown ship's name, level, safe-mode time and
// refinery rows, the links to the editors, sharing, the drills, the upgrade flow and
// the resource and hulk collection. Most commands act on the focused ship model
// (ColonizeShipBehaviour::current); while the stage swaps models they do nothing.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/refinery/RefineButton.h"
#include "core/Messenger.h"
#include "fleet/defend/ColonizeChangeShipButton.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "strategy/colonize/SkinButton.h"
#include "ui/shell/UIModel.h"

class ColonizeShip_View;
class ColonizeShipBehaviour;
class ColonizeStation;

class ColonizeShip_Model : public Corvane::UI::UIModel,
                           public SkinListHost,
                           public std::enable_shared_from_this<ColonizeShip_Model> {
 public:
  using StationPtr = std::shared_ptr<ColonizeStation>;
  static constexpr std::int32_t STATE_NORMAL = 0, STATE_UPGRADE = 1, STATE_UPGRADING = 2;

  explicit ColonizeShip_Model(plat::Ref<ColonizeShip_View> view);
  ~ColonizeShip_Model() override;

  plat::Ref<ColonizeShip_View> m_view;
  bool m_CanChange = true;
  // Hulk metal and coin credited in the current collection run.
  static inline std::int32_t m_collectSumMetal = 0;
  static inline std::int32_t m_collectSumCoin = 0;

  plat::bind::Property<bool> CanShareProperty{false}, ShowDrillProperty{false}, NewUnitProperty{false},
      InSafeModeProperty{false}, InCollectProperty{false}, HaveHulkProperty{false}, CanCollectResProperty{false},
      IsChangeOutProperty{false}, CanBuyProperty{false}, ShowEquipProperty{false}, IsUpgradingProperty{false},
      ShowUpgradeProperty{false}, ShowSkinProperty{false}, IsShowShareListProperty{false}, ShareARBtnProperty{false},
      IsOpenColonAtkProperty{false};
  plat::bind::Property<std::int32_t> ShipUIStateProperty{0}, CostTypeProperty{0}, MineCostProperty{0};
  plat::bind::Property<std::string> ColonizeShipNameProperty, ShipLevelProperty, SafeTimeProperty,
      CollectPercentLabelProperty, ColorProperty, conditionProperty, RankIconProperty, TimeRemainProperty;
  plat::bind::Property<float> CollectPercentProperty{0.0f}, BuildPerentProperty{0.0f};

  plat::bind::ObservableList<ColonizeChangeShipButton> ColonShipList;
  plat::bind::ObservableList<RefineButton> refineList;
  plat::bind::ObservableList<SkinButton> skinList;

  // The skin rows compare with the shown model's station.
  std::shared_ptr<ColonizeStation> SkinStation() const override { return shownStation(); }
  plat::bind::ObservableList<SkinButton>& SkinRows() override { return skinList; }

  std::int32_t ShipUIState() const { return ShipUIStateProperty.get(); }
  // Plays the embedded upgrade pop-up's tween on every change into or out of 1.
  void ShipUIState(std::int32_t value);
  bool InCollect() const { return InCollectProperty.get(); }
  // Also ColonizeManager::m_incollect, which the dredgers read.
  void InCollect(bool value);

  // The ship model shown; setting it rebuilds the refinery rows from the given model.
  ColonizeShipBehaviour* colonizeShip() const { return m_colonizeShip.get(); }
  void colonizeShip(ColonizeShipBehaviour* model);
  const std::shared_ptr<ColonizeChangeShipButton>& lastSelectShip() const { return lastSelectShip_; }
  // Stores the row and marks it.
  void lastSelectShip(std::shared_ptr<ColonizeChangeShipButton> row);

  // ---- the change list, the shown ship, links and sharing ----
  void Change();
  void ShipEdit();
  void defenseFleets();
  void Factory();
  void Compound();
  void Refine();
  void Equip();
  void ShowShareList();
  void Share();
  void ShareAR() {}
  void ClearCache();

  void SelectShip(std::int32_t uid);
  void ReplaceShip(const StationPtr& previous, const StationPtr& next);
  void RefreshShipList();
  void AddListener();
  void RemoveListener();
  void refreshNewUnittag();
  void OnResCountChange();
  void RefreshRefineList(ColonizeShipBehaviour* model);
  void initColonizeStation(ColonizeShipBehaviour& model);
  void refreshShipInfo(const ColonizeStation& station);
  void RefreshColonizeStation(const StationPtr& station);
  // One step of the screen timer: safe mode and hulks.
  void RefreshScreenTimer();

  // ---- resources and hulks ----
  void CollectAllRes();
  void CollectHulks();
  void refreshCanCollectState();
  void checkCollectHulks();
  void refreshCollectPercent();

  // ---- drills and the upgrade ----
  void Drill();
  void ColseDrill();
  void AtkFleetDrill();
  void ColonizeShipDrill();
  void ColonizeShipAttack();
  void ColonizeShipAttackBattle();
  void Upgrade();
  void UpgradeSure();
  void UpgradeExit();
  void CloseUpgrade();
  void StepUpProduction();
  void FinishNow();
  void Cancel();
  void SendCancelUp();
  void CloseUpgrading();
  void SetUpgradePanel(bool show);
  void ShowUpgradingPanel();
  void StopUpgrading();
  // One step of the upgrade cost timer.
  void RefreshUpgradeCost();

  // ---- skins ----
  void Skin();
  void BuySkin();
  void EquipSkin();
  void UnsalSkin();
  void RefreshSkinByColon(std::int32_t type);
  void RefreshSkinCount();
  void BuySkinAndChange(std::int16_t sid);

 private:
  void OnChangeShipSelected();
  void SetChangeSelected(const std::shared_ptr<ColonizeChangeShipButton>& row);
  void COLONIZE_CHANGE(bool ok, const StationPtr& previous, const StationPtr& next);
  void REFRESH_RES_COLLECT_RSP(std::int8_t key);
  void COLLECT_HULK_RSP(std::int32_t metal, std::int32_t coin);
  void CollectedHulk();
  void ChangeColonizeName_RSP(std::int32_t uid);
  void colonizeStationListChange(const std::vector<StationPtr>& stations);
  void ColonizeUpHandler(std::int32_t uid);
  void ColonizeUpCancelHandler(std::int32_t uid);
  void ShipUpgradeFinishHandler(std::int32_t uid);
  void OnChangeShipSkinSelected();
  // The record of the shown model, or none.
  StationPtr shownStation() const;
  void openPanel(std::int32_t tag, const Corvane::UI::UIArgs& args);

  plat::Ref<ColonizeShipBehaviour> m_colonizeShip;
  std::shared_ptr<ColonizeChangeShipButton> lastSelectShip_;
  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> selections_;
};
