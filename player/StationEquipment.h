#pragma once
// The worn equipment of a colonize-station record: an int16 count, then per
// item its int16 row id, the item's record and its uint8 position. Read whole
// before the station takes it; a negative count reads nothing, and an item of
// a row the table lacks is logged and left out with its bytes read.
#include "core/tables/rows/Buildings.h"
#include "net/ByteBuffer.h"

ColonizeStation::EquipMap ReadStationEquipments(Corvane::Net::ByteBuffer& buffer);
