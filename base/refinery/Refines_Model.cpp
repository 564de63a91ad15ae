/*
 * Turns the refineries placed in the layout editor into a list of cells and keeps those cells
 * current. RefreshRefineShips builds the list from the placed objects' rows; after that, events
 * from Messenger and the view's timer redraw single cells or all of them without rebuilding it.
 * The station uid stored by that build is reused by later redraws, so it has to run before them.
 */
#include "base/refinery/Refines_Model.h"

#include <algorithm>

#include "base/buildings/ViewPortCamera.h"
#include "base/refinery/RefineBehaviour.h"
#include "base/refinery/RefineryScene.h"
#include "base/refinery/Refines_View.h"
#include "battle/units/ColonizeShipBehaviour.h"

Refines_Model::Refines_Model(plat::Ref<Refines_View> view) : m_view(std::move(view)) {
  registerCollection("RefineList", RefineList);
}

void Refines_Model::RefreshRefineShips() {
  RefineryScene& scene = RefineryScene::hooks();
  std::vector<plat::Ref<RefineBehaviour>>* placed = scene.placedRefineries ? scene.placedRefineries() : nullptr;
  if (!placed || placed->empty()) {
    RefineList.clear();
    return;
  }
  // An object that has gone or has no row counts as type 0, which gives the sort a defined key for
  // every entry.
  auto typeOf = [](const plat::Ref<RefineBehaviour>& held) -> std::int32_t {
    const RefineBehaviour* refinery = held.get();
    return refinery && refinery->refine() ? refinery->refine()->type : 0;
  };
  // Stable on the type, so objects of one type keep the editor's order.
  std::stable_sort(placed->begin(), placed->end(),
                   [&typeOf](const auto& a, const auto& b) { return typeOf(a) < typeOf(b); });
  // Entries without a row drop out here, so there can be fewer cells than placed objects.
  std::vector<std::shared_ptr<RefineBuilding>> rows;
  for (const auto& held : *placed) {
    if (const RefineBehaviour* refinery = held.get(); refinery && refinery->refine()) rows.push_back(refinery->refine());
  }
  ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get();
  // The uid is 0 when there is no current colonize ship object or it has no station.
  m_colonizeUid = ship && ship->colonizeStation ? ship->colonizeStation->uid : 0;
  // Cells are reused by position. With 3 cells and 5 rows, cells 0 to 2 are refreshed and two are
  // added; with 3 cells and 2 rows, the loop below removes the last one.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < RefineList.size()) {
      RefineList.at(i)->Refresh(rows[i], m_colonizeUid);
    } else {
      RefineList.add(std::make_shared<RefineBuildingBox>(rows[i], m_colonizeUid));
    }
  }
  while (RefineList.size() > rows.size()) RefineList.removeAt(RefineList.size() - 1);
  // Runs after the list has its final size, so cells just added get their camera too.
  OpenRefineShipCamera();
}

void Refines_Model::OpenRefineShipCamera() {
  plat::ui::UiCamera* camera = m_view.get() ? m_view->uicamera.get() : nullptr;
  for (std::size_t i = 0; i < RefineList.size(); ++i) {
    auto cell = RefineList.at(i);
    // A cell without a viewport is skipped. The camera passed on is null when the view or its
    // camera is missing.
    if (cell->m_viewPort.get()) cell->InitCamera(camera, m_lightType);
  }
}

void Refines_Model::RefreshRefine(const std::shared_ptr<RefineBuilding>& row) {
  if (!row) return;
  for (std::size_t i = 0; i < RefineList.size(); ++i) {
    auto cell = RefineList.at(i);
    if (cell->m_refine && cell->m_refine->type == row->type) cell->Refresh(row, m_colonizeUid);
  }
}

void Refines_Model::RefreshCost(std::int32_t amount, PlayerResType type) {
  for (std::size_t i = 0; i < RefineList.size(); ++i) RefineList.at(i)->RefreshCost(amount, type);
}

void Refines_Model::ShowRefineUpPanel(std::int32_t buildingType) {
  for (std::size_t i = 0; i < RefineList.size(); ++i) {
    auto cell = RefineList.at(i);
    if (cell->m_refine && cell->m_refine->type == buildingType) {
      cell->StepUpProduction();
      return;
    }
  }
}

void Refines_Model::Select_Refine(const std::shared_ptr<RefineBuilding>& row) { selRefine = row; }

void Refines_Model::Refresh_TimeHourglass() {
  // The selected row serves only as a key: its station uid and type look up the row in the
  // player's station, and that row is what gets drawn. Without an upgradeEvent there nothing is
  // redrawn.
  if (!selRefine || !Player::player) return;
  auto station = Player::player->getColonizeStationByUID(selRefine->colonizeShipUid);
  if (!station) return;
  const auto* found = station->buildings.find(selRefine->type);
  if (!found || !*found || !(*found)->upgradeEvent) return;
  RefreshRefine(*found);
}

void Refines_Model::OnPlayerCrstalChange(std::int32_t amount) { RefreshCost(amount, PlayerResType::Crystal); }
void Refines_Model::OnPlayerMetalChange(std::int32_t amount) { RefreshCost(amount, PlayerResType::Metal); }

void Refines_Model::RefreshUpProgress() {
  for (std::size_t i = 0; i < RefineList.size(); ++i) RefineList.at(i)->RefreshUpProgress();
}

void Refines_Model::ClearCache() {
  for (std::size_t i = 0; i < RefineList.size(); ++i) {
    // The viewport objects are reached through the cells, so they are switched off before the list
    // is cleared.
    if (ViewPortCamera* view = RefineList.at(i)->m_viewPort.get()) view->gameObject().SetActive(false);
  }
  RefineList.clear();
}

void Refines_Model::AddListener() {
  // Dropping the earlier subscriptions first keeps a repeated call from running each handler
  // twice.
  RemoveListener();
  using Row = std::shared_ptr<RefineBuilding>;
  for (EGameEvent event : {EGameEvent::E_REFINE_BLD_START, EGameEvent::E_REFINE_BLD_CANCEL_RSP, EGameEvent::E_REFINE_BLD_OVER}) {
    // Start, cancel and finish of an upgrade each carry the row, and the same redraw serves them;
    // a null row is ignored there.
    listeners_.emplace_back(Messenger::AddListener(event, Listener<Row>(this, "refine", [this](const Row& row) { RefreshRefine(row); })));
  }
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_Player_Crystal_Change,
                                                 Listener<std::int32_t>(this, "crystal", [this](const std::int32_t& n) { OnPlayerCrstalChange(n); })));
  listeners_.emplace_back(Messenger::AddListener(EGameEvent::E_Player_Metal_Change,
                                                 Listener<std::int32_t>(this, "metal", [this](const std::int32_t& n) { OnPlayerMetalChange(n); })));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "hourglass", [this] { Refresh_TimeHourglass(); })));
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_Select_Refine, Listener<Row>(this, "select", [this](const Row& row) { Select_Refine(row); })));
}

void Refines_Model::RemoveListener() { listeners_.clear(); }
