/*
 * Turns one ship record into the bound properties of a row in the ship choice box. Refresh copies
 * name, icons, cost and mode flags, and countShown supplies the number, which changes its meaning
 * in a drill war. The track and formation for that number are reached through the owning model, so
 * the row has to be refreshed when the selected track changes.
 */
#include "fleet/screen/ShipListButton.h"

#include "battle/session/BattleManager.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "fleet/formation/FormatManager.h"
#include "fleet/screen/Formation_Model.h"
#include "fleet/screen/ScreenReads.h"
#include "platform/ui/Localization.h"
#include "player/map/Slg.h"

ShipListButton::ShipListButton(std::shared_ptr<Ship> ship, const Formation_Model& owner) : model(owner.handle()) {
  registerProperty("shipName", shipNameProperty);
  registerProperty("ShipIcon", ShipIconProperty);
  registerProperty("SkillIcon", SkillIconProperty);
  registerProperty("ShowSkillIcon", ShowSkillIconProperty);
  registerProperty("EnergyCost", EnergyCostProperty);
  registerProperty("Restricted", RestrictedProperty);
  registerProperty("InAtkFleetDrill", InAtkFleetDrillProperty);
  registerProperty("IsSolo", IsSoloProperty);
  registerProperty("shipCount", shipCountProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("NeedNL", NeedNLProperty);
  Refresh(std::move(ship));
}

std::shared_ptr<ShipListButton> ShipListButton::BlankSample() {
  const Formation_Model model{plat::Ref<Formation_View>()};
  return std::make_shared<ShipListButton>(std::make_shared<Ship>(), model);
}

void ShipListButton::SkillIcon(const std::string& icon) {
  SkillIconProperty.set(icon);
  ShowSkillIconProperty.set(!icon.empty());
}

void ShipListButton::Refresh(std::shared_ptr<Ship> ship) {
  m_ship = std::move(ship);
  Refresh();
}

void ShipListButton::Refresh() {
  // Without a ship the properties keep their earlier values; they are not blanked.
  if (!m_ship) return;
  ShipType = m_ship->type;
  shipNameProperty.set(plat::ui::Localization::Get(m_ship->name));
  ShipIconProperty.set(m_ship->buildIconPath());
  SkillIcon(fleet_screen::ShipSkillIcon(m_ship.get()));
  EnergyCostProperty.set(std::to_string(m_ship->needPop));
  RestrictedProperty.set(m_ship->kind == Ship::KIND_RESTRICETED);
  InAtkFleetDrillProperty.set(BattleManager::battleMode == BattleType::AtkFleet_Drill);
  IsSoloProperty.set(Slg::instance().InDrillWar());
  shipCountProperty.set(countShown());
}

// In a drill war the selected formation's remaining ships are valued in metal, and the cost of
// filling the track with this type is taken off. With 10 ships left at 30 each and room for 4 of
// this type at 50 each, 300 - 200 shows 100. A dearer type gives a negative number, and without a
// record of the current ship only the cost remains, -200.
std::int32_t ShipListButton::countShown() const {
  if (!Slg::instance().InDrillWar()) {
    std::shared_ptr<Ship> own = fleet_screen::OwnShip(ShipType);
    return own ? own->Count() : 0;
  }
  // The downcast holds because the constructor takes the handle from a Formation_Model; it yields
  // null once that model is gone, and the count is then 0.
  const auto* owner = static_cast<const Formation_Model*>(model.get());
  std::shared_ptr<Formation> f = owner ? fleet_screen::RealFormationByIndex(owner->SelectIndex()) : nullptr;
  if (!f) return 0;
  auto track = std::dynamic_pointer_cast<PortalBuilding>(fleet_screen::RealBuilding(f->bindBldType));
  const std::int32_t c = fleet_screen::Capacity(track.get(), m_ship.get());
  const std::int32_t mine = c * m_ship->NeedMetal();
  if (std::shared_ptr<Ship> current = fleet_screen::RealShip(f->useShipType)) {
    return f->GetRemainShipCount() * current->NeedMetal() - mine;
  }
  return -mine;
}
