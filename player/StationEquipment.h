#pragma once
// The worn equipment of a colonize station (read with the station's record,
// player/StationRecord.h): wearing and taking off move the piece between the
// station and the player's equipment store.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"

class Player;

// Takes off the piece at the position first (Deequip), then wears the piece there.
// Nothing for no piece.
void Equip(Player& player, ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos);
// Hands the piece worn at the position back to the player's store (kept once per
// UID) and empties the position; nothing when it is empty.
void Deequip(Player& player, ColonizeStation& station, std::uint8_t pos);
