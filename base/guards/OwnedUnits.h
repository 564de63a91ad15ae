#pragma once
// Owned turrets and guard satellites: copies of their table rows that carry the
// state the server keeps for one instance (uid, slot or position, damage, station,
// new mark, all on the row classes). Made from a copy, never the shared row itself.
#include <cstdint>
#include <memory>

#include "core/tables/rows/Units.h"

using OwnedFort = Fort;
using OwnedGuard = GuardSatellite;

// Owned copies of the table rows of that id; none for an unknown id.
std::shared_ptr<OwnedFort> MakeOwnedFort(std::int16_t sid);
std::shared_ptr<OwnedGuard> MakeOwnedGuard(std::int16_t sid);
