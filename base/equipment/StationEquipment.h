#pragma once
// The colonize station's equipment side that needs the player: wearing and
// taking off (the item moves between the station and the player's equipment),
// the special item of slot 4, the energy its kind-6 items add, and the station
// list of the colonize factory. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"

class Player;

namespace station_equipment {

// Positions 1 to 8; 4 is the special slot.
constexpr std::uint8_t kSpecialPos = 4;

// Puts the item at the position; an item already there goes back to the
// player's equipment first. Nothing for no item.
void Equip(Player& player, ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos);
// Gives the item at the position back to the player's equipment and empties
// the position; nothing when it is empty.
void Deequip(Player& player, ColonizeStation& station, std::uint8_t pos);
// The first worn item (in map order) with a battle effect, or none.
std::shared_ptr<Equipment> SpecialItem(const ColonizeStation& station);
// The energy an item adds to its station: the whole part of addValue for kind 6.
std::int32_t EquipPop(const Equipment& item);
// The colonize stage builds the station's model for the equipment screen
// (ColonizeStageBehaviour::CreateForEquip); the station the stage shows, or none.
void CreateForEquip(const std::shared_ptr<ColonizeStation>& station);
std::shared_ptr<ColonizeStation> EquipStageStation();
// The player's stations in their order; empty without a player.
std::vector<std::shared_ptr<ColonizeStation>> GetColonizeInColonizeFactory();

}  // namespace station_equipment
