/*
 * Copies a colonize march, and the station it carries, into bound values for one list entry.
 * Construction sets the kind, then fills state and fleet texts; later the owner of the list calls
 * ShowState, IsFull and ifselect to keep status and colours current. Both colour inputs, selection
 * and fullness, meet in applyColours.
 */
#include "strategy/map/SlgViewConItem.h"

#include <utility>

#include "core/tables/rows/ColonizeStation.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"

SlgViewConItem::SlgViewConItem(std::shared_ptr<FleetMarch> march, std::int32_t index) : fleetData(std::move(march)) {
  registerProperty("fleetName", fleetNameProperty);
  registerProperty("stauslab", stauslabProperty);
  registerProperty("memberCount", memberCountProperty);
  registerProperty("colonizeIcon", colonizeIconProperty);
  registerProperty("Name1", Name1Property);
  registerProperty("Name2", Name2Property);
  registerProperty("MineralCount", MineralCountProperty);
  registerProperty("BeSolo", BeSoloProperty);
  registerProperty("curState", curStateProperty);
  registerProperty("ifselect", ifselectProperty);
  registerProperty("selectColor", selectColorProperty);
  registerProperty("selectColor2", selectColor2Property);
  registerProperty("ShowIndex", ShowIndexProperty);
  ifselect(false);
  // The kind must be set before ShowState, which returns at once unless ShowIndex is 1.
  ShowIndexProperty.set(index);
  ShowState();
  ShowFleetUI();
}

void SlgViewConItem::ShowState() {
  if (ShowIndex() != 1 || !fleetData) return;
  const std::int32_t state = fleetData->curState();
  if (state == 1) {
    stauslabProperty.set(plat::ui::Localization::Get("MARCH"));
  } else if (state == 0 || state == 2) {
    // A full hold overrides both states, so state 2 shows "isFull" rather than
    // "In_The_Collection". IsFull(bool) only recolours; this text follows at the next ShowState.
    stauslabProperty.set(plat::ui::Localization::Get(isFull_ ? "isFull" : state == 0 ? "StandBy" : "In_The_Collection"));
  }
}

void SlgViewConItem::ShowFleetUI() {
  const Slg& slg = Slg::instance();
  BeSoloProperty.set(slg.InDrillWar());
  if (!fleetData) return;
  curStateProperty.set(fleetData->curState());
  ShowState();
  fleetNameProperty.set(fleetData->fname);
  // Cleared before the lookup, so a march without a station shows no icon; the count and names
  // then keep their earlier values.
  colonizeIconProperty.set("");
  const std::shared_ptr<FleetColon> colon = slg.GetFleetColon(fleetData->UseUid());
  if (!colon || !colon->colonieStation) return;
  const ColonizeStation& station = *colon->colonieStation;
  colonizeIconProperty.set("IC_SLG_ship_0" + station.icon);
  memberCountProperty.set(plat::text::Format("{0}/{1}", station.currentPopNum(), station.popNum()));
  Name1Property.set(station.GetTypeName());
  Name2Property.set(station.GetSlgName());
}

void SlgViewConItem::ifselect(bool value) {
  ifselectProperty.set(value);
  applyColours();
}

void SlgViewConItem::IsFull(bool value) {
  isFull_ = value;
  applyColours();
}

void SlgViewConItem::applyColours() {
  if (ifselect()) {
    selectColorProperty.set("#000000");
    selectColor2Property.set("#000000");
    return;
  }
  selectColorProperty.set("#dcdcdc");
  selectColor2Property.set(isFull_ ? "F2B61B" : "#dcdcdc");
}
