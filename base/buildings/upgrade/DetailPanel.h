/*
 * Pairs a model that turns one building into bindable values with the view that opens and closes
 * it. The view holds the model by shared pointer, and the model keeps a handle back, through which
 * it closes the panel and finds the objects for its effects. The refresh methods read
 * m_curBuilding and the event handlers replace it, so the panel follows the game just while its
 * listeners are subscribed.
 */
#pragma once
// The building upgrade panel, a sub-panel inside the screen that opens it: for
// a building kind with no running job, the preconditions of the next level
// (unmet first), its duration and rewards, with build or upgrade; while a
// construction or upgrade runs, its time, progress, finish price and the
// hourglasses, with finish-now and cancel. Requests go through the building
// service. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/buildings/upgrade/UpgradeItems.h"
#include "base/speedup/HourglassList.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

class DetailPanel_View;

class DetailPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kWorkingColor = "#2f7938";

  explicit DetailPanel_Model(plat::Ref<DetailPanel_View> view);

  // The building on display, either an owned one or a table row for a type not yet built. Handlers
  // swap the pointer, so do not keep references into it across events.
  std::shared_ptr<Building> m_curBuilding;
  plat::Ref<DetailPanel_View> m_view;
  // The same object as the unmet worker row in Requirements, or null; it lets the countdown update
  // that row without refilling the list.
  std::shared_ptr<UpgradeRequirementItem> m_scvItem;
  HourglassScroll scroll;

  plat::bind::Property<std::string> BuildingNameProperty;
  plat::bind::Property<std::string> BuildingInfoProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<bool> IsBuildedProperty{false};
  plat::bind::Property<bool> isFiirstProperty{false};
  plat::bind::Property<bool> IsWorkingProperty{false};
  // Gates both Build and Upgrade; true when RefreshRequirement finds no unmet precondition.
  plat::bind::Property<bool> CanUpgradeProperty{false};
  // False from an accepted finish-now until the panel is shown again or a building list arrives
  // with the job still running.
  plat::bind::Property<bool> isShowFinishProperty{true};
  plat::bind::Property<bool> IsFreeFinishProperty{false};
  plat::bind::Property<std::string> TimeRemainProperty;
  plat::bind::Property<float> PercentProperty{0.0f};
  // Zero when there is no job or when finishing is free.
  plat::bind::Property<std::int32_t> CoinCostProperty{0};
  plat::bind::Property<std::string> BuildingStateColorProperty{std::string(kWorkingColor)};
  plat::bind::Property<bool> ShowMoveLeftProperty{false};
  plat::bind::Property<bool> ShowMoveRightProperty{true};
  plat::bind::ObservableList<UpgradeRequirementItem> Requirements;
  plat::bind::ObservableList<UpgradeRewardItem> Rewards;
  plat::bind::ObservableList<TimeHourglassItem> TimeHourglassList;

  void show(const Corvane::UI::UIArgs& args) override;

  void RefreshAll();
  void RefreshUpgradeView();
  void RefreshUpgradingView();
  void RefreshTime();
  void RefreshRequirement();
  void RefreshRewards();
  void RefreshHourglasslist();

  // Commands.
  void Build();
  void Upgrade();
  void FinishNow();
  void Cancel();
  void DoCancel();

  void AddListener();
  // Destroying the subscription objects is what ends the subscriptions.
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

 private:
  bool owned() const;
  std::shared_ptr<const Building> nextRow() const;
  void hidePanel();

  std::vector<Messenger::Subscription> listeners_;
};

class DetailPanel_View : public UISubInterface {
 public:
  DetailPanel_View() = default;
  DetailPanel_View(const DetailPanel_View& other) : UISubInterface(other) {}

  std::shared_ptr<DetailPanel_Model> model;
  // The screen that opened the panel; on closing, MainScreen makes HideMySelf broadcast the
  // building toggle.
  Corvane::UI::UiTag pre = Corvane::UI::UiTag::None;
  plat::Ref<plat::GameObject> finishButton;
  plat::Ref<plat::GameObject> m_percentBar;

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void ShowMySelf(const std::shared_ptr<Building>& building, Corvane::UI::UiTag tag);
  void HideMySelf() override;
  void Clear() override {}
  // Counts as hidden until Awake has created the model, so HideMySelf can dereference the model
  // after this check.
  bool shown() const { return model && model->UIState(); }

  static void Register();

 private:
  plat::Routine countdown();
};
