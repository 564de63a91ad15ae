/*
 * Maintains a tab's unit, in-progress and buildable lists. Changes to process reach the bound
 * producingList only through RebuildProductList, so after BuildDone a rebuild is needed before
 * ProducingIndexOf reflects the change. The buildable cells are updated in place by
 * RefreshProduce.
 */
#include "base/turrets/factory/FactoryTab.h"

#include <algorithm>

#include "core/tables/rows/Buildings.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"

std::string FactoryLevelTip(std::int32_t needLevel) {
  const std::string pattern = plat::ui::Localization::Get("need_turretFactory_level");
  // A translated pattern that can't be formatted is shown as it is instead of letting the error
  // out.
  try {
    return plat::text::Format(pattern, needLevel);
  } catch (const plat::text::FormatError&) {
    return pattern;
  }
}

template <class Kind>
void FactoryTab<Kind>::SetProducing(std::shared_ptr<Cell> cell) {
  // The old cell goes off before the new one goes on, so choosing the same cell again leaves it
  // highlighted.
  if (lastProducing) lastProducing->Toggle(false);
  lastProducing = std::move(cell);
  if (lastProducing) lastProducing->Toggle(true);
}

template <class Kind>
void FactoryTab<Kind>::SetProduce(std::shared_ptr<Choice> cell) {
  if (lastProduce) lastProduce->Toggle(false);
  lastProduce = std::move(cell);
  if (lastProduce) lastProduce->Toggle(true);
}

template <class Kind>
void FactoryTab<Kind>::RefreshProduce(const AmmunitionBuilding* factory) {
  static const std::vector<std::shared_ptr<Unit>> none;
  const auto& rows = factory ? Kind::kBuildable(*factory) : none;
  const std::int32_t level = factory ? factory->level : 0;
  // A position without a cell gets a new one. At factory level 3, a row needing 5 is locked and
  // one needing 3 is not. With five cells and three rows, indexes 4 and then 3 are removed.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::shared_ptr<Choice> cell = produceList.at(i);
    if (cell) {
      cell->Refresh(rows[i]);
    } else {
      cell = std::make_shared<Choice>(rows[i]);
      produceList.add(cell);
    }
    const bool locked = rows[i] && level < rows[i]->needLevel;
    cell->IsLock(locked);
    if (locked) cell->Tip(FactoryLevelTip(rows[i]->needLevel));
  }
  while (produceList.size() > rows.size()) produceList.removeAt(produceList.size() - 1);
}

// Pointers are compared, so another object with the same uid is inserted, and GetProductingButton
// then finds it first.
template <class Kind>
void FactoryTab<Kind>::AddUnit(const std::shared_ptr<Unit>& unit) {
  if (!unit || std::find(units.begin(), units.end(), unit) != units.end()) return;
  units.insert(units.begin(), unit);
}

template <class Kind>
auto FactoryTab<Kind>::GetProductingButton(std::int32_t uid) const -> std::shared_ptr<Cell> {
  auto it = std::find_if(units.begin(), units.end(), [uid](const auto& u) { return u && u->uid == uid; });
  return it == units.end() ? nullptr : std::make_shared<Cell>(*it, false);
}

template <class Kind>
bool FactoryTab<Kind>::RebuildProductList() {
  producingList.clear();
  for (const auto& cell : process) producingList.add(cell);
  return !producingList.empty();
}

template <class Kind>
void FactoryTab<Kind>::BuildDone(std::int32_t uid) {
  // The search reads uid unchecked, so process must not hold a null cell.
  auto it = std::find_if(process.begin(), process.end(), [uid](const auto& c) { return c->uid == uid; });
  if (it != process.end()) process.erase(it);
}

template <class Kind>
int FactoryTab<Kind>::ProducingIndexOf(std::int32_t uid) const {
  for (std::size_t i = 0; i < producingList.size(); ++i) {
    if (producingList.at(i)->uid == uid) return static_cast<int>(i);
  }
  return -1;
}

template <class Kind>
auto FactoryTab<Kind>::GetProduceButton(std::int16_t sid) const -> std::shared_ptr<Choice> {
  for (std::size_t i = 0; i < produceList.size(); ++i) {
    if (produceList.at(i)->sid == sid) return produceList.at(i);
  }
  return nullptr;
}

// RefreshProcessButtons is a member template, which these lines do not instantiate, so its body
// stays in the header.
template class FactoryTab<FactoryTurrets>;
template class FactoryTab<FactoryGuards>;
