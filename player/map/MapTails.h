#pragma once
// Readers of the records in the plain tails of the map replies: attack-fleet
// snapshots and colonize stations (a row id, then
// the record read into a fresh copy of that row).
#include <cstdint>
#include <memory>

#include "net/ByteBuffer.h"

class AtkFleet;
class ColonizeStation;

namespace map_tails {

// One attack-fleet snapshot (uid, formations, formation type); throws as the buffer does.
std::shared_ptr<AtkFleet> ReadAtkFleet(Corvane::Net::ByteBuffer& reply);

// The row id into sid, then the station record; null when the table lacks the row
// (the record's length is then unknown: nothing after it can be read). Throws as the
// buffer does, or when no station reader is installed.
std::shared_ptr<ColonizeStation> ReadColonizeStation(Corvane::Net::ByteBuffer& reply, std::int16_t& sid);

}  // namespace map_tails
