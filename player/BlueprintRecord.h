#pragma once
// One blueprint record as replies and fleet snapshots carry it.
#include <memory>

#include "core/tables/rows/Items.h"
#include "net/ByteBuffer.h"

// An int16 row id and the raw record into a copy of that row; an unknown row id is
// read into a scratch record, logged and gives none.
std::shared_ptr<Blueprint> ReadBlueprintRecord(Corvane::Net::ByteBuffer& buffer);
