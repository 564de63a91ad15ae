/*
 * Fills a list item's bound values once from its station and handles taps on it. Selection lives
 * in ifselectProperty of each item, so OnSelect reaches the other items through the shared panel
 * model to clear or count them. Station values are not read again after construction.
 */
#include "strategy/map/ColonData.h"

#include <utility>

#include <fmt/format.h>

#include "core/tables/rows/Buildings.h"
#include "platform/ui/Localization.h"
#include "player/map/Slg.h"
#include "ui/shell/UITopManager.h"

ColonData::ColonData(std::shared_ptr<ColonizeStation> station, std::weak_ptr<ColonList> panel)
    : curStation(std::move(station)), slgModel(std::move(panel)) {
  // Registered before the station check, so an item without a station still offers every binding,
  // with the values left at their defaults.
  registerProperty("colonID", colonIDProperty);
  registerProperty("coloneName", coloneNameProperty);
  registerProperty("level", levelProperty);
  registerProperty("level2", level2Property);
  registerProperty("turretCount", turretCountProperty);
  registerProperty("memberCount", memberCountProperty);
  registerProperty("colonizeIcon", colonizeIconProperty);
  registerProperty("ifselect", ifselectProperty);
  registerProperty("selectColor", selectColorProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
  if (!curStation) return;
  colonIDProperty.set(curStation->uid);
  coloneNameProperty.set(curStation->GetSlgName());
  levelProperty.set(fmt::format("{}{}", plat::ui::Localization::Get("LV"), curStation->level));
  level2Property.set(std::to_string(curStation->level));
  turretCountProperty.set(std::to_string(curStation->forts ? curStation->forts->size() : 0));
  memberCountProperty.set(std::to_string(curStation->currentPopNum()));
  // The icon is text appended to a fixed stem: "3" gives "IC_SLG_ship_03".
  colonizeIconProperty.set("IC_SLG_ship_0" + curStation->icon);
}

void ColonData::ifselect(bool value) {
  ifselectProperty.set(value);
  selectColorProperty.set(value ? "#000000" : "#dcdcdc");
}

void ColonData::OnSelect() {
  ifselect(!ifselect());
  std::shared_ptr<ColonList> panel = slgModel.lock();
  if (!panel) return;
  // Set on every tap, also on one that deselects the item. The item must be owned by a shared_ptr,
  // or this pointer stays empty.
  panel->curColon = weak_from_this();
  const Slg& slg = Slg::instance();
  if (!slg.InCampBattle()) {
    for (const auto& item : panel->colonLst) {
      if (item && item.get() != this) item->ifselect(false);
    }
    return;
  }
  // Deselecting cannot exceed the limit, so only a new selection is counted.
  if (!ifselect()) return;
  std::int64_t selected = 0;
  // The count includes this item, already toggled above: with a limit of 3, a fourth selection
  // counts 4 and is taken back.
  for (const auto& item : panel->colonLst) selected += item && item->ifselect() ? 1 : 0;
  if (selected > slg.MaxColonFleet) {
    Corvane::UI::UITopManager::popWarning("Tip_FullColonizeInCampBattle");
    ifselect(false);
  }
}
