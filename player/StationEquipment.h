#pragma once
// The worn equipment of a colonize station. The record's section: an int16 count,
// then per item its int16 row id, the item's record and its uint8 position; read
// whole before the station takes it; a negative count reads nothing, and an item
// of a row the table lacks is logged and left out with its bytes read. Wearing and
// taking off move the piece between the station and the player's equipment store.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Items.h"
#include "net/ByteBuffer.h"

class Player;

ColonizeStation::EquipMap ReadStationEquipments(Corvane::Net::ByteBuffer& buffer);

// Takes off the piece at the position first (Deequip), then wears the piece there.
// Nothing for no piece.
void Equip(Player& player, ColonizeStation& station, const std::shared_ptr<Equipment>& item, std::uint8_t pos);
// Hands the piece worn at the position back to the player's store (kept once per
// UID) and empties the position; nothing when it is empty.
void Deequip(Player& player, ColonizeStation& station, std::uint8_t pos);
