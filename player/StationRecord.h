#pragma once
// The snapshot record of a colonize station, as the player snapshot, the
// colonize replies and the worker, refinery, turret and defence replies carry it
// after the station's row id. A record is read whole into a scratch copy and
// swapped into the station only when every row it names is known, every count
// is sane and every position is finite; otherwise the read throws a
// BufferFormatError (the reply fails) and the station stays as it was.
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/ColonizeStation.h"
#include "net/ByteBuffer.h"
#include "player/RefineryRecords.h"

class CombatUnit;

// One record read whole, held apart from any station until committed; the
// refinery timers it started stop when it is dropped uncommitted.
struct StationRecordRead {
  std::int32_t uid = 0;
  std::string customName;
  std::int16_t skinSid = 0;
  ColonizeStation::State state = ColonizeStation::NONE;
  std::int32_t planetId = 0;
  std::vector<PendingRefine> refineries;
  std::shared_ptr<ColonizeStation::FortMap> forts;
  std::vector<std::shared_ptr<CombatUnit>> fleets;
  ColonizeStation::EquipMap equipments;
  std::vector<std::shared_ptr<GuardSatellite>> guards;
  std::int32_t slgType = 0;
  std::int32_t colonizeState = 0;

  // Puts the record into the station (as bytesRead does); once only.
  void CommitTo(ColonizeStation& station);
};
// Throws a BufferFormatError or a ByteBuffer error as bytesRead does.
StationRecordRead ReadStationRecord(Corvane::Net::ByteBuffer& buffer);

// Reads the record into the station: its five containers are emptied and
// refilled, the station object and its turret map keep their identity.
void bytesRead(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station);
// The fleet section alone (int16 count, defence cells), then the population recount.
void bytesReadFleets(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station);
// The guard section alone (uint8 count, guard entries), then the population recount.
void bytesReadGuards(Corvane::Net::ByteBuffer& buffer, ColonizeStation& station);
