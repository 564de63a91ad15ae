#pragma once
// One corps ship type of the ship allocation list: the ship's icon, how many the
// corps has, and how many of them the player has chosen so far. The chosen
// counts are kept in CorpsManager (its running total and per-type table).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

class CorpsShip;

class AllocateShipButton : public plat::ui::ItemContext {
 public:
  // At most this many ships are chosen over all types together.
  static constexpr std::int32_t kMaxShips = 6;

  explicit AllocateShipButton(std::shared_ptr<CorpsShip> ship);

  std::shared_ptr<CorpsShip> ship;
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> ShipCountProperty;
  plat::bind::Property<std::int32_t> AllocateCountProperty{0};

  // Shows the ship (none shows nothing) with nothing chosen.
  void Refresh(std::shared_ptr<CorpsShip> shown);
  // One ship more: warns "No_CorpsShip" when the corps has none of the type;
  // nothing past the ship's count or the total of kMaxShips.
  void Plus();
  // One ship less; nothing at 0.
  void Minus();
};
