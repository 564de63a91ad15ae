#pragma once
// The owned turret and guard satellite lists of the defence units reply (1067), as the
// turret and guard services keep them: a signed 16-bit count (0 or less: empty), then
// per unit its 16-bit row id and its owned record (turret: uid, slot, damaged; guard:
// uid, position, damaged). Each unit is a copy of its row; a row id the tables do not
// know is logged and its record skipped. A cut list throws EndOfDataError.
#include <memory>
#include <vector>

#include "base/guards/OwnedUnits.h"

namespace Corvane::Net {
class ByteBuffer;
}

namespace owned_lists {

std::vector<std::shared_ptr<OwnedFort>> ReadFortList(Corvane::Net::ByteBuffer& b);
std::vector<std::shared_ptr<OwnedGuard>> ReadGuardList(Corvane::Net::ByteBuffer& b);

}  // namespace owned_lists
