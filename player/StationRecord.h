#pragma once
// The snapshot record of a colonize station, as the player snapshot, the
// colonize replies and the worker, refinery, turret and defence replies carry it
// after the station's row id. A record is read whole into a scratch copy and
// swapped into the station only when every row it names is known, every count
// is sane and every position is finite; otherwise the read throws a
// BufferFormatError (the reply fails) and the station stays as it was.
#include "core/tables/rows/ColonizeStation.h"
#include "net/ByteBuffer.h"

// Reads the record into the station: its five containers are emptied and
// refilled, the station object and its turret map keep their identity.
void bytesRead(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station);
// The fleet section alone (int16 count, defence cells), then the population recount.
void bytesReadFleets(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station);
// The guard section alone (uint8 count, guard entries), then the population recount.
void bytesReadGuards(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station);
