#pragma once
// The wire records of the refineries on colonize stations: the station form
// (position, refinery ships, upgrade and speed-up timers) and the battle form,
// the timers they start, and the refinery slots of a station.
//
// A record is read whole before anything outside the refinery changes: the
// timers it starts are held by a PendingRefine, which hands the refinery-ship
// timers to the player record and the jobs to the worker pool on commit and
// stops them all when dropped uncommitted (a short record, an unknown row).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/tables/rows/Refinery.h"
#include "net/ByteBuffer.h"
#include "player/PlayerTimers.h"

// Upgrade of a refinery: int32 station uid, then the building timer record.
// Its end sends the time-over request 3009/27.
class RefineBuildingEvent : public BuildingEvent {
 public:
  std::int32_t colonizeShipUid = 0;
  RefineBuildingEvent& bytesRead(Corvane::Net::ByteBuffer& buffer);
  void sendUpgradeOver() const;
};

// Reads a RefineShipUpEvent record (station uid, building type, ship uid,
// timer) and gives it its end: sendRefineShipUpOver.
std::shared_ptr<RefineShipUpEvent> ReadRefineShipUpEvent(Corvane::Net::ByteBuffer& buffer);
// The refinery-ship timer's end: off the timer service and the player's table,
// then 3009/28 (station uid, building type, ship uid), unwatched.
void sendRefineShipUpOver(RefineShipUpEvent& event);

class PendingRefine {
 public:
  PendingRefine() = default;
  PendingRefine(PendingRefine&&) = default;
  PendingRefine& operator=(PendingRefine&&) = default;
  PendingRefine(const PendingRefine&) = delete;
  ~PendingRefine() { discard(); }

  std::shared_ptr<RefineBuilding> refine;
  // Hands the ship timers to the player record and the jobs to the worker pool.
  void commit();
  // Stops every timer the read started.
  void discard();

 private:
  friend PendingRefine ReadRefineStationForm(Corvane::Net::ByteBuffer&, std::shared_ptr<RefineBuilding>);
  std::vector<std::shared_ptr<RefineShipUpEvent>> shipTimers_;
  std::vector<std::shared_ptr<TimeEvent>> ownTimers_;
  bool done_ = false;
};

// Reads the station form into the refinery (whose colonizeShipUid is set).
// Throws a ByteBuffer error on a short record, with every timer it started stopped.
PendingRefine ReadRefineStationForm(Corvane::Net::ByteBuffer& buffer, std::shared_ptr<RefineBuilding> refine);
// Reads the battle form: life, armour, position and the ships' repair values.
// A ship entry naming no refinery-ship row is logged and left out.
void ReadRefineBattleForm(Corvane::Net::ByteBuffer& buffer, RefineBuilding& refine);

// A fresh copy of the refinery row, or none (logged) when the id names no refinery row.
std::shared_ptr<RefineBuilding> RefineRowCopy(std::int16_t sid);
// Reads one refinery entry: int16 row id, then the station form. The record of
// an unknown row is read and dropped; returns none then.
PendingRefine ReadRefineEntry(Corvane::Net::ByteBuffer& buffer, std::int32_t stationUid);

// Puts the ship at every position holding a ship of its uid; the refinery-ship
// timer of each replaced ship leaves the player's table.
void ReplaceRefineShip(RefineBuilding& refine, const std::shared_ptr<RefineShip>& ship);
// The timers that the refineries of a station list hold: their own upgrade
// and speed-up timers, and the player's refinery-ship timers filed under
// their ships' keys.
struct HeldRefineTimers {
  std::vector<std::shared_ptr<TimeEvent>> own;
  std::vector<std::pair<std::string, std::shared_ptr<RefineShipUpEvent>>> ships;
};
HeldRefineTimers HeldRefineTimersOf(const std::vector<std::shared_ptr<ColonizeStation>>& stations);
// After a newer list was read: stops the held timers; a refinery-ship timer
// leaves the player's table only while it is still the one filed under its key.
void StopReplacedRefineTimers(const HeldRefineTimers& held);
