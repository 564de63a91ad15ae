/*
 * Fills the dispatch panel's entries and passes taps on to the panel's model. The constructors
 * bind properties and commands by name; Init then writes a FleetCol's texts from its march, taking
 * the colonize or attack path by the march's ftype, not by the mode. OnSelect hands the entry to
 * the model, while onSelect(bool) only writes the chosen state and colour. CorpsShipItem keeps its
 * allocation in its bound property.
 */
#include "strategy/map/FleetCol.h"

#include "core/ResourceDefine.h"
#include "core/tables/rows/ColonizeStation.h"
#include "core/tables/rows/Units.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/map/SlgFleet_View.h"
#include "strategy/map/SlgView_AtkItem.h"

namespace {

// A state other than 0, 1 or 2 gives an empty text, on which Init leaves the status label as it
// was.
std::string marchStatus(std::int32_t state) {
  switch (state) {
    case 0: return plat::ui::Localization::Get("StandBy");
    case 1: return plat::ui::Localization::Get("MARCH");
    case 2: return plat::ui::Localization::Get("In_The_Collection");
    default: return {};
  }
}

}  // namespace

FleetCol::FleetCol(std::weak_ptr<SlgFleet_Model> model, std::shared_ptr<FleetMarch> march)
    : fleetModel(std::move(model)), _netData(std::move(march)) {
  registerProperty("fleetName", fleetNameProperty);
  registerProperty("onSelect", onSelectProperty);
  registerProperty("selectColor", selectColorProperty);
  registerProperty("showInatk", showInatkProperty);
  registerProperty("showIncolon", showIncolonProperty);
  registerProperty("stauslab", stauslabProperty);
  registerProperty("level", levelProperty);
  registerProperty("turretCount", turretCountProperty);
  registerProperty("memberCount", memberCountProperty);
  registerProperty("colonizeIcon", colonizeIconProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
}

std::int32_t FleetCol::uid() const { return _netData ? _netData->uid() : 0; }

void FleetCol::onSelect(bool chosen) {
  onSelectProperty.set(chosen);
  selectColorProperty.set(std::string(chosen ? kChosenColor : kUnchosenColor));
}

void FleetCol::Init(OperationMode mode) {
  const bool attack = mode == OperationMode::MOVEATK || mode == OperationMode::ATTACK;
  const bool colonize = mode == OperationMode::MOVECOLON;
  // Both flags are set before the march is checked, so an entry without one still follows the
  // mode.
  showInatkProperty.set(attack);
  showIncolonProperty.set(colonize);
  if (!_netData) return;
  const FleetMarch& march = *_netData;
  if (std::string status = marchStatus(march.state); !status.empty()) stauslabProperty.set(std::move(status));
  fleetNameProperty.set(march.fname);
  if (march.ftype() == FleetMarch::kColonize) {
    fleetConlon = Slg::instance().GetFleetColon(march.uid());
    const ColonizeStation* station = fleetConlon ? fleetConlon->colonieStation.get() : nullptr;
    // Without a station the level, member, turret and icon values stay as they were; name and
    // status are already handled.
    if (!station) return;
    levelProperty.set(plat::text::Format("{0}-{1}", plat::ui::Localization::Get("LV"), station->level));
    memberCountProperty.set(std::to_string(station->currentPopNum()));
    // The model has a single member count, so each colonize entry initialised here overwrites the
    // value of the one before.
    if (auto model = fleetModel.lock()) model->memberCountProperty.set(station->currentPopNum());
    turretCountProperty.set(station->forts ? static_cast<std::int32_t>(station->forts->size()) : 0);
    colonizeIconProperty.set("IC_SLG_ship_0" + station->icon);
    return;
  }
  const std::shared_ptr<FleetMarch> held = Slg::instance().GetAtkFleetMarch(march.uid());
  FleetPopulation population;
  if (held && held->slgATK) population = AttackFleetPopulation(*held->slgATK);
  // A total of 12 and a sum of 50 read "12/50"; with no held march or attack data the
  // default-built population is shown.
  memberCountProperty.set(plat::text::Format("{0}/{1}", population.total, population.sum));
}

void FleetCol::OnSelect() {
  // shared_from_this needs the entry to be owned by a shared_ptr already; once the model is gone a
  // tap does nothing.
  if (std::shared_ptr<SlgFleet_Model> model = fleetModel.lock()) model->OnSelect(shared_from_this());
}

CorpsShipItem::CorpsShipItem(std::shared_ptr<CorpsShip> ship) : corpShip(std::move(ship)) {
  registerProperty("Icon", IconProperty);
  registerProperty("ShipCount", ShipCountProperty);
  registerProperty("AllocateCount", AllocateCountProperty);
  registerCommand("Plus", [this] { Plus(); });
  registerCommand("Minus", [this] { Minus(); });
  const std::int32_t count = corpShip ? corpShip->Count() : 0;
  if (corpShip) IconProperty.set(corpShip->buildIconPath());
  ShipCountProperty.set(count > 0 ? std::to_string(count) : ResourceDefine::GetRedWords(0));
}

void CorpsShipItem::Plus() {
  // The count is read at each press: with 3 ships the allocation goes from 2 to 3 and then stays
  // there; a null ship counts as 0.
  const std::int32_t count = corpShip ? corpShip->Count() : 0;
  if (AllocateCountProperty.get() < count) AllocateCountProperty.set(AllocateCountProperty.get() + 1);
}

void CorpsShipItem::Minus() {
  if (AllocateCountProperty.get() > 0) AllocateCountProperty.set(AllocateCountProperty.get() - 1);
}
