#pragma once
// A colonize station's battle form, as battle and map replies carry it after the
// station's row id: its life, name, skin and armour, then its refineries, turrets,
// fleet cells, guard satellites and equipment. The form is read whole into a
// scratch copy of the station, swapped in only when every row it names is known
// and every number in it is finite.
#include "core/tables/rows/ColonizeStation.h"

namespace Corvane::Net {
class ByteBuffer;
}

// Reads the battle form into the station (a fresh copy of its row). With immediate
// the life read becomes its life and current life, otherwise it is kept in
// curlife. False, logged and with the station unchanged, when a refinery, turret
// or guard row id names no row or a number is not finite; the buffer is then left
// where the read stopped. An equipment row id that names no row skips its entry.
// Negative counts read no entries.
bool fightBytesRead(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station, bool immediate);
