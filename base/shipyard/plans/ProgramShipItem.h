#pragma once
// One ship slot of a plan card, or one ship offered on the pop-up's ship page: the
// ship row with its icon and localised name and, in a slot, the entry's count and
// slot position. In edit mode its commands ask the pop-up to choose a ship for the
// slot (AddShip) or to take the slot's entry out (ReduceShip). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/rows/Units.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class ProgramShipItem : public plat::ui::ItemContext {
 public:
  // A slot: (ship, count, position); an entry of the ship page: the ship alone.
  ProgramShipItem(const std::shared_ptr<Ship>& ship, std::int32_t count, std::int32_t index);
  explicit ProgramShipItem(const std::shared_ptr<Ship>& ship);

  std::shared_ptr<Ship> m_ship;
  std::int32_t m_index = 0;

  plat::bind::Property<bool> ToggleProperty{false};
  plat::bind::Property<std::string> ShipNameProperty;
  plat::bind::Property<std::string> ShipCountProperty;
  plat::bind::Property<std::string> ShipIconProperty;
  plat::bind::Property<bool> HasShipProperty{false};
  plat::bind::Property<bool> ShowEditProperty{false};

  // With no ship only HasShip clears; the rest keeps what it showed.
  void Refresh(const std::shared_ptr<Ship>& ship, std::int32_t count, std::int32_t index);
  void Refresh(const std::shared_ptr<Ship>& ship);

  // The slot's ship type; -1 for an empty slot.
  std::int32_t ShipType() const { return m_ship ? m_ship->type : -1; }

  // Commands; both do nothing outside edit mode.
  void ReduceShip();
  void AddShip();

 private:
  void registerAll();
  void showShip();
};
