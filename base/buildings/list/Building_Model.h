#pragma once
// The station screen's model (panel Building): the side list of the station's
// building kinds, one cell per kind, sorted with the locked kinds last, its
// selection, and the reactions to the building service's events while the
// screen is shown. Delayed actions hold the model and the cell weakly and are
// cancelled when the model goes. Main thread only.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "base/buildings/list/BuildingListButton.h"
#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

class Building_View;

class Building_Model : public Corvane::UI::UIModel, public std::enable_shared_from_this<Building_Model> {
 public:
  static constexpr float kSelectDelay = 0.3f, kEnterDelay = 1.0f, kReturnDelay = 0.5f;

  // True while the upgrade panel is open; process-wide.
  static inline bool isInDetailPanel = false;

  explicit Building_Model(plat::Ref<Building_View> view);
  ~Building_Model() override;
  // Builds the list and follows its selection; run once after make_shared.
  void Prepare();

  std::set<std::int8_t> VisibleBuildSet;
  std::vector<std::shared_ptr<Building>> visibleRecordList;
  std::shared_ptr<Building> m_curBuilding;
  plat::Ref<Building_View> view;
  plat::bind::ObservableList<BuildingListButton> BuildingList;
  plat::bind::Property<bool> ToggleProperty{false};

  const std::shared_ptr<BuildingListButton>& LastSelected() const { return lastSelected_; }
  void LastSelected(const std::shared_ptr<BuildingListButton>& cell);

  void SetCurrentBuilding(const std::shared_ptr<Building>& building);
  std::shared_ptr<BuildingListButton> GetButton(const std::shared_ptr<Building>& building) const;
  std::shared_ptr<BuildingListButton> GetButton(std::int8_t type) const;
  std::int32_t GetBuildingBarIndex(std::int8_t type) const;

  void InitSideWindow();
  void SortList();
  void onSelectionChange();
  void EnterDetail(BuildingListButton& cell, Corvane::UI::UiTag tag);
  void Enter(BuildingListButton& cell);
  void EnterDefault(const std::shared_ptr<Building>& building, bool shouldEnterDetail, Corvane::UI::UiTag tag);
  void EnterOrEnterDetail(std::int8_t type, std::int32_t where);
  void OnBuildingUpgraded(const std::shared_ptr<Building>& building, bool isSuccess);
  // Each running cell's progress and time (the 1-s display).
  void refreshTimeCost();

  // Commands.
  void ResetSideBar();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  std::size_t pendingActions() const;

 private:
  void select(const BuildingListButton& cell);
  void refreshCell(const std::shared_ptr<Building>& building);
  void delay(float seconds, std::function<void(Building_Model&)> action);

  std::shared_ptr<BuildingListButton> lastSelected_;
  std::vector<Messenger::Subscription> listeners_;
  plat::bind::Subscription selection_;
  std::vector<std::shared_ptr<TimeEvent>> delayed_;
  std::shared_ptr<TimeEvent> return_;
};
