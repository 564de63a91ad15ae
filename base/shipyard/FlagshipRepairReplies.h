#pragma once
// The answers about flagship repair: 1079 (repair started or refused), 1065 (repair
// finished for coin or refused) and the push 1080 (a flagship record with its new
// repair timer). A refusal shows the server's text, sets the coin and replaces the
// flagships by the list it carries; a replaced flagship's repair timer stops.
#include <cstdint>

namespace Corvane::Net {
class ByteBuffer;
}

namespace flagship_repair {

constexpr std::int16_t FLAGSHIP_FINISH_RSP = 1065, FLAGSHIP_REPAIR_RSP = 1079, FLAGSHIP_REPAIR_EVENT_ADD = 1080;

// bool ok; ok: int32 coin; refused: text, int32 coin, flagship list. Then E_FLAGSHIP_FINISH_RSP.
void OnFinish(Corvane::Net::ByteBuffer& b);
// bool ok; refused: text, int32 coin, flagship list. Then E_FLAGSHIP_REPAIR_RSP.
void OnRepair(Corvane::Net::ByteBuffer& b);
// int16 ship row id, flagship record: stored under the ship's type, then
// E_flagShipsChange (map) and E_FLAGSHIP_REPAIR_EVENT_ADD. An id naming no ship
// row reads nothing more and changes nothing (logged).
void OnRepairEventAdd(Corvane::Net::ByteBuffer& b);

}  // namespace flagship_repair

// Binds the three handlers.
void RegisterFlagshipRepairReplies();
