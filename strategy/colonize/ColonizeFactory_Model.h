#pragma once
// The colonize factory's model (panel ColonizeFactory): the owned stations with the
// defender first, the selected one shown on the stage, its upgrade, repairs, jobs,
// refineries, equipment, name, mark and destroy; the produce mode and its producible
// list; the skin panel. Every request goes through the colonize and skin managers,
// whose replies' events the model follows while the panel shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "strategy/colonize/ColonizeProduceBtn.h"
#include "strategy/colonize/ColonizeShipButton.h"
#include "strategy/colonize/SkinButton.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

class ColonizeFactory_View;

class ColonizeFactory_Model : public Corvane::UI::UIModel, public SkinListHost {
 public:
  using StationPtr = std::shared_ptr<ColonizeStation>;
  using RowPtr = std::shared_ptr<ColonizeShipButton>;

  static constexpr std::int32_t STATE_NORMAL = 0, STATE_UPGRADE = 1, STATE_PRODUCE = 2, STATE_PRODUCING = 3;
  // Player.Buildings' key of the colonize factory building.
  static constexpr std::int8_t BLD_COLONIZE_FACTORY = 80;

  explicit ColonizeFactory_Model(plat::Ref<ColonizeFactory_View> view);
  ~ColonizeFactory_Model() override;

  plat::Ref<ColonizeFactory_View> m_view;
  std::vector<RowPtr> upgradingButtons;
  bool canSelectRankShip = false;

  // ---- bound values ----
  plat::bind::Property<std::int32_t> FactoryStateProperty{STATE_NORMAL};
  plat::bind::Property<bool> IsSLGProperty{false};
  plat::bind::Property<bool> ShowProduceProperty{false};
  plat::bind::Property<bool> ShowChangeNameProperty{false};
  plat::bind::Property<std::string> CurColoShipNameProperty;
  plat::bind::Property<std::string> CurColoShipLevelProperty;
  plat::bind::Property<bool> UseMarkProperty{false};
  plat::bind::Property<bool> TurretNeedFixProperty{false};
  plat::bind::Property<bool> DefenseNeedFixProperty{false};
  plat::bind::Property<bool> UpgradableProperty{false};
  plat::bind::Property<bool> CanShowCancelProperty{false};
  plat::bind::Property<float> CurrentbuildPercentProperty{0.0f};
  plat::bind::Property<std::string> BuildTimeLastProperty;
  plat::bind::Property<std::int32_t> NeedMineProperty{0};
  plat::bind::Property<std::int32_t> ProduceMetalProperty{0};
  plat::bind::Property<std::int32_t> ProduceCrystalProperty{0};
  plat::bind::Property<std::string> NeedTimeProperty;
  plat::bind::Property<std::string> ProduceTimeProperty;
  plat::bind::Property<float> TimePercentProperty{0.0f};
  plat::bind::Property<std::string> ProduceCDProperty;
  plat::bind::Property<std::string> CurIconProperty;
  plat::bind::Property<std::string> CurNameProperty;
  plat::bind::Property<std::int32_t> ExpProperty{0};
  plat::bind::Property<bool> ShowSkinProperty{false};
  plat::bind::Property<std::int32_t> CostTypeProperty{0};
  plat::bind::Property<bool> CanBuyProperty{false};
  plat::bind::Property<std::string> RankIconProperty;
  plat::bind::Property<std::string> conditionProperty;
  plat::bind::Property<bool> ShowEquipProperty{false};
  // Bound and never set.
  plat::bind::Property<std::int32_t> ProduceEnergyProperty{0};
  plat::bind::Property<std::string> ColorProperty;

  plat::bind::ObservableList<ColonizeShipButton> ColonShipList;
  plat::bind::ObservableList<ColonizeProduceBtn> ColonProduceList;
  plat::bind::ObservableList<SkinButton> skinList;

  // ---- state with side effects ----
  std::int32_t FactoryState() const { return FactoryStateProperty.get(); }
  // Refreshes the stage viewport; entering or leaving 1 plays the upgrade view's tween.
  void FactoryState(std::int32_t state);
  const RowPtr& LastOwnSelected() const { return lastOwnSelected_; }
  void LastOwnSelected(const RowPtr& row);
  const std::shared_ptr<ColonizeProduceBtn>& lastProduceSelected() const { return lastProduceSelected_; }
  void lastProduceSelected(const std::shared_ptr<ColonizeProduceBtn>& row);
  const StationPtr& curStation() const { return curStation_; }
  // A changed station is shown on the stage while the panel shows.
  void curStation(const StationPtr& station);
  bool BProduce() const { return bProduce_; }
  void BProduce(bool on);

  // ---- the owned-station list ----
  // The defender first, then level descending, kind ascending, uid ascending.
  static bool SortByID(const StationPtr& a, const StationPtr& b);
  void RefreshShipList();
  RowPtr getOwnListButton(std::int32_t uid) const;
  void SetOwnSelected(std::int32_t uid);
  void onOwnShipSelected();
  bool CheckShipState();
  void RefreshProcessing();
  void RefreshUpTime();
  void RefreshColoNameAndLevel();
  RowPtr RefreshShipBar(std::int32_t uid, ColonizeStation::State state);
  void DeleteOwnSelected();
  void ClearCache();
  void AddListener();
  void RemoveListener();
  std::size_t listenerCount() const { return listeners_.size(); }

  // ---- commands ----
  void OperateBarHandler(const StationPtr& station);
  void ChangeShipRankType(const StationPtr& station);
  void Upgrade();
  void UpgradeSure();
  void FixSure();
  void StepUpProduction();
  void FinishNow();
  void CancelOperation();
  void CloseProcess();
  void TurrentFactory();
  void defenseFleets();
  void Refine();
  void Equip();
  void ChangeName();
  void MarkSlg();
  void RefreshSlgColon();

  // ---- produce mode ----
  void Produce();
  void RefreshProduceList();
  std::shared_ptr<ColonizeProduceBtn> getProduceListButton(std::int16_t sid) const;
  void SetProduceSelected(std::int16_t sid);
  void OnProduceShipSelected();
  void RefreshProduceNeeds();
  void RefreshProducingInfo();
  void LeftClick();
  void RightClick();
  void ProduceSelect();
  void ProduceNow();
  void ProduceCancel();
  // The per-second part of produce mode.
  void RefreshProduceTimer();

  // ---- the skin panel ----
  void Skin();
  void BuySkin();
  void EquipSkin();
  void UnsalSkin();
  void RefreshSkinByColon(std::int32_t kind);
  void OnChangeShipSkinSelected();
  void BuySkinAndChange(std::int16_t sid);
  void RefreshSkinName();
  std::shared_ptr<ColonizeStation> SkinStation() const override;
  plat::bind::ObservableList<SkinButton>& SkinRows() override { return skinList; }

 private:
  void registerValues();
  void showOnStage(const StationPtr& station);
  void refreshShapeOfShownShip();
  void refreshAllTurretCounts();
  void forgetUpgrading(const ColonizeShipButton* row);
  void joinUpgrading(const RowPtr& row);
  // Nothing to repair (cost below 1): the panel opens with the uid. Otherwise the crystal
  // is checked against the cost: short, the coin offer; else the confirmation, then send.
  void repairOrOpen(std::int32_t cost, Corvane::UI::UiTag panel, const std::string& sureKey,
                    void (*send)(std::int32_t, bool));
  // A turret or defence repair of the shown station ended: its parts are marked repaired.
  void partRepaired(std::int32_t uid, void (ColonizeStation::*markRepaired)(), plat::bind::Property<bool>& needFix);
  void UpgradeCancel();
  void FixCancel();
  void ShipUpgradeFinishHandler(std::int32_t uid);
  void ChangeColonizeName_RSP(std::int32_t uid);
  void PlayerColonizeAni();
  void refreshEquipOffer(const SkinButton& row);
  void showSkinPrice(const ::Skin& skin);

  RowPtr lastOwnSelected_;
  std::shared_ptr<ColonizeProduceBtn> lastProduceSelected_;
  StationPtr curStation_;
  bool bProduce_ = false;
  std::vector<Messenger::Subscription> listeners_;
  std::vector<plat::bind::Subscription> selections_;
};
