/*
 * Moves equipment between a station's worn positions and the player's store, keeping equipPos in
 * step.
 */
#include "player/StationEquipment.h"

#include "player/Player.h"

void Equip(Player& player, ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos) {
  if (!item) return;
  Deequip(player, station, pos);
  item->equipPos = pos;
  station.equipments.insert_or_assign(pos, item);
}

void Deequip(Player& player, ColonizeStation& station, std::uint8_t pos) {
  std::shared_ptr<Equipment>* worn = station.equipments.find(pos);
  if (!worn) return;
  // Copied before the erase, because worn points into the map entry that goes away.
  std::shared_ptr<Equipment> item = *worn;
  station.equipments.erase(pos);
  if (!item) return;
  item->equipPos = 0;
  player.AddEquipment(item);
}
