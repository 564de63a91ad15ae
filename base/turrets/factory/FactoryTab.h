#pragma once
// One tab of the turret factory screen, written once for turrets and guard
// satellites: the screen's copy of the service's idle units with the units in
// production in front, the in-progress cells rebuilt from the service's
// production timers, the buildable rows of the factory's level and the two
// bound lists with their selections. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/turrets/factory/FactoryCells.h"
#include "platform/bind/Collection.h"

class AmmunitionBuilding;

template <class Kind>
class FactoryTab {
 public:
  using Unit = typename Kind::Unit;
  using Cell = UnitListButton<Kind>;
  using Choice = UnitChoiceButton<Kind>;

  // FortList / guardList.
  std::vector<std::shared_ptr<Unit>> units;
  // ProccessButtons / GuardProccessButtons.
  std::vector<std::shared_ptr<Cell>> process;
  plat::bind::ObservableList<Choice> produceList;
  plat::bind::ObservableList<Cell> producingList;
  std::shared_ptr<Cell> lastProducing;
  std::shared_ptr<Choice> lastProduce;
  // The buildable index last chosen by index; -1 for none.
  int selectedIndex = -1;
  // The row or unit whose details were shown last.
  std::shared_ptr<Unit> shown;

  // The selection setters switch the old cell's highlight off and the new one's on.
  void SetProducing(std::shared_ptr<Cell> cell);
  void SetProduce(std::shared_ptr<Choice> cell);

  void RefreshUnits() { units = Kind::Idle(); }
  // Reuses the buildable cells by position: refreshes, appends, locks by the
  // factory's level, removes the surplus from the end.
  void RefreshProduce(const AmmunitionBuilding* factory);
  // Rebuilds the in-progress cells from the service's production timers when
  // their numbers differ; a timer naming no row is skipped. Each rebuilt unit
  // goes through onBuild (the started-production handler).
  template <class OnBuild>
  void RefreshProcessButtons(OnBuild onBuild) {
    const auto events = Kind::ProduceEvents();
    if (process.size() == events.size()) return;
    process.clear();
    for (const auto& event : events) {
      std::shared_ptr<Unit> unit = event ? Kind::Copy(Kind::RowOf(*event)) : nullptr;
      if (!unit) continue;
      unit->uid = event->Uid();
      onBuild(event, unit);
    }
  }
  // Inserts the unit in front unless that very object is held.
  void AddUnit(const std::shared_ptr<Unit>& unit);
  // A new cell, not draggable, for the first unit of the uid; none without one.
  std::shared_ptr<Cell> GetProductingButton(std::int32_t uid) const;
  // The bound in-progress list becomes the cells in order; true when it has items.
  bool RebuildProductList();
  // The first cell of the uid leaves the in-progress cells.
  void BuildDone(std::int32_t uid);
  // Position in the bound in-progress list of the first cell of the uid; -1 for none.
  int ProducingIndexOf(std::int32_t uid) const;
  // The buildable cell of the row id, or none.
  std::shared_ptr<Choice> GetProduceButton(std::int16_t sid) const;
};

extern template class FactoryTab<FactoryTurrets>;
extern template class FactoryTab<FactoryGuards>;

// The tip of a row that needs a higher factory level.
std::string FactoryLevelTip(std::int32_t needLevel);
