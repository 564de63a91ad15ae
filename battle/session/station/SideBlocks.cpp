/*
 * Reads the two blocks that describe one side of a battle from a byte buffer into a side the
 * caller owns. Both start with the shared layouts of BattleSide, and the station block goes on to
 * copy a table row and fill it. The reads follow the wire order, so a field has to be consumed
 * even when its value is not used.
 */
#include "battle/session/station/SideBlocks.h"

#include <string>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSides.h"
#include "core/KestrionDebug.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Buildings.h"
#include "net/ByteBuffer.h"
#include "player/fleets/AtkFleet.h"

namespace {

using Corvane::Net::BufferFormatError;
using Layout = BattleSide::Layout;

void readLayout(AtkFleet& side, Layout layout, Corvane::Net::ByteBuffer& b) { BattleSide::Read(side, layout, b); }

}  // namespace

void ReadFleetBlock(AtkFleet& side, Corvane::Net::ByteBuffer& b) {
  readLayout(side, Layout::NewAttackFleet, b);
  readLayout(side, Layout::ShipsByKey, b);
}

std::shared_ptr<ColonizeStation> ReadStationBlock(AtkFleet& side, Corvane::Net::ByteBuffer& b,
                                                  std::int32_t colonizeState, bool withUid) {
  readLayout(side, Layout::ShipsByType, b);
  // Read only when the reply carries it: an unconditional read would take the row id's bytes for a
  // uid.
  const std::int32_t uid = withUid ? b.readInt() : 0;
  const std::int16_t sid = b.readShort();
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  // Missing tables take the same path as an unknown row.
  std::shared_ptr<ColonizeStation> station = tables ? tables->colonizeStation.getInstance(sid) : nullptr;
  const bool known = station != nullptr;
  if (!known) {
    BattleManager::SendBattleSerializeErr();
    KestrionDebug::LogWarning("station block: unknown colonize station row " + std::to_string(sid) +
                              ", its block is skipped");
    // Read into a blank station and dropped: the rest of the reply stays in step.
    station = std::make_shared<ColonizeStation>();
  }
  if (withUid) station->uid = uid;
  station->colonizeState = colonizeState;
  // A refusal throws instead of skipping, because the read may have stopped partway and the
  // maximum life could no longer be found.
  if (!AtkFleet::readStationFight || !AtkFleet::readStationFight(b, *station, false)) {
    throw BufferFormatError("station block: station " + std::to_string(sid) + " fight block refused");
  }
  const float maxLife = b.readFloat();
  // Returns only after the maximum life is consumed, so the buffer stands past the block.
  if (!known) return nullptr;
  // With a current life of 1000, a maximum of 800 gives a life of 1000 and a maximum of 1200 gives
  // 1200.
  station->life = maxLife < station->curlife ? station->curlife : maxLife;
  station->setCurrentLife(station->curlife);
  station->ResetLife();
  side.guard = station;
  return station;
}
