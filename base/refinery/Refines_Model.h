#pragma once
// The refinery screen's model (panel Refines): one cell per refinery placed on the
// colonize station shown, sorted by building type, refreshed in place; the listeners
// that keep the cells current while the panel shows.
#include <cstdint>
#include <memory>
#include <vector>

#include "base/refinery/RefineBuildingBox.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIModel.h"

class Refines_View;

class Refines_Model : public Corvane::UI::UIModel {
 public:
  explicit Refines_Model(plat::Ref<Refines_View> view);

  plat::bind::ObservableList<RefineBuildingBox> RefineList;
  std::shared_ptr<RefineBuilding> selRefine;
  std::int32_t m_lightType = 0;
  std::int32_t m_colonizeUid = 0;
  plat::Ref<Refines_View> m_view;

  void RefreshRefineShips();
  void OpenRefineShipCamera();
  // Every cell of the row's building type shows the row.
  void RefreshRefine(const std::shared_ptr<RefineBuilding>& row);
  void RefreshCost(std::int32_t amount, PlayerResType type);
  // The first cell of that building type opens its speed-up pop-up; nothing without one.
  void ShowRefineUpPanel(std::int32_t buildingType);
  void Select_Refine(const std::shared_ptr<RefineBuilding>& row);
  void Refresh_TimeHourglass();
  void OnPlayerCrstalChange(std::int32_t amount);
  void OnPlayerMetalChange(std::int32_t amount);
  void RefreshUpProgress();
  void ClearCache();
  void AddListener();
  void RemoveListener();

 private:
  std::vector<Messenger::Subscription> listeners_;
};
