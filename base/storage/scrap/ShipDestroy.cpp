/*
 * Gives the shared scrapping model its ship: the row shown, the metal refund and the request. The
 * ship is stored before fill runs, because fill sets the count, and that calls refreshReturns,
 * which reads the ship's price.
 */
#include "base/storage/scrap/ShipDestroy.h"

#include <cmath>

#include "base/items/EquipStorageManager.h"
#include "core/tables/rows/Units.h"
#include "ui/shell/UIArgs.h"

ShipDestroy_Model::ShipDestroy_Model(plat::Ref<Scrap_View> view)
    : Scrap_Model(std::move(view), EGameEvent::E_Ship_Destroy_RSP) {
  registerProperty("ReturnMetal", ReturnMetalProperty);
}

bool ShipDestroy_Model::Fill(const std::any& row) {
  const auto* ship = std::any_cast<std::shared_ptr<Ship>>(&row);
  if (!ship || !*ship) return false;
  RefreshShipInfo(*ship);
  return true;
}

void ShipDestroy_Model::RefreshShipInfo(const std::shared_ptr<Ship>& ship) {
  if (!ship) return;
  m_ship = ship;
  fill(ship->name, ship->buildIconPath(), ship->Count());
}

std::optional<std::int8_t> ShipDestroy_Model::shownType() const {
  return m_ship ? std::optional<std::int8_t>(m_ship->type) : std::nullopt;
}

void ShipDestroy_Model::refreshReturns() {
  const float price = m_ship ? static_cast<float>(m_ship->NeedMetal()) : 0.0f;
  // Cut once, after the count is applied: NeedMetal 34 and Count 3 give 40.8, shown as 40, where
  // cutting per ship would give 39.
  ReturnMetalProperty.set(static_cast<std::int32_t>(std::trunc(price * 0.4f * static_cast<float>(Count()))));
}

void ShipDestroy_Model::send(std::int16_t count) {
  // Destroy calls this only when shownType holds a value, so m_ship is set.
  EquipStorageManager::SendDestoryShips(static_cast<std::uint8_t>(m_ship->type), count);
}

std::shared_ptr<Scrap_Model> ShipDestroy_View::makeModel() {
  return std::make_shared<ShipDestroy_Model>(plat::Ref<Scrap_View>(this));
}
