#pragma once
// The march records of the strategic map: an own attack fleet (kind 1), an own
// colonize ship (kind 2) or another player's march (kind 4), with the start and
// end cells and the timing of the current leg. The colonize part of a march,
// FleetColon, holds its station. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "player/map/LegClock.h"

class AtkFleet;
class ColonizeStation;
namespace Corvane::Net {
class FleetTickList;
}
namespace Proto {
class SlgMarch;
class SlgFormation;
class SlgColonizeStation;
}  // namespace Proto

class FleetColon {
 public:
  // Keeps the station, takes its row id and gives it the state.
  FleetColon(std::shared_ptr<ColonizeStation> station, std::int8_t state);

  // Points the part at another record of the same station.
  void SetStation(std::shared_ptr<ColonizeStation> station);
  // The station's uid; 0 without a station.
  std::int32_t uid() const;

  std::int16_t sid = 0;
  std::shared_ptr<ColonizeStation> colonieStation;
  float life = 0.0f;
  float maxLife = 0.0f;
  std::int32_t countState = 0;
  std::int32_t metal = 0;
  std::int32_t crystal = 0;
};

// Held by shared_ptr (the model's tables); the per-step ticker names only the
// record's leg clock and skips it once the record has gone, and whoever drops or
// replaces a record calls RemoveTimeHandlers. Not copied: the clock's slot is the
// record's own.
class FleetMarch : public std::enable_shared_from_this<FleetMarch> {
 public:
  static constexpr std::int32_t kAttack = 1;
  static constexpr std::int32_t kColonize = 2;
  static constexpr std::int32_t kOther = 4;

  // Standing on the player's base cell, in standby, of the player's side.
  FleetMarch();
  // An own colonize ship named "0" + showId.
  FleetMarch(std::shared_ptr<FleetColon> colon, std::int32_t showId);
  // An own attack fleet named "0" + showId; atkUid is the fleet's uid.
  FleetMarch(std::shared_ptr<AtkFleet> fleet, std::int32_t atkUid, std::int32_t showId);
  // Another player's march from an area push (elapsed time = -start_time, state 1).
  explicit FleetMarch(const Proto::SlgMarch& march);

  // The fleet's uid for kind 1, else the colonize station's, else 0.
  std::int32_t uid() const;
  std::int32_t UseUid() const { return uid(); }
  std::int32_t startKey() const;
  std::int32_t endKey() const;
  // totalTime - pastTime truncated toward zero (saturated); kept in _lastedTime.
  std::int32_t lastedTime();
  float RepreatTime() const { return repreatTime; }
  void RepreatTime(float value) { repreatTime = value; }
  std::int32_t curState() const { return state; }
  // A change broadcasts E_SLG_REFRESH_LIST; the same value does nothing.
  void curState(std::int32_t value);

  // Readers of the map records: an own attack fleet, a leg, an own colonize ship.
  void ReadProtoFormation(const Proto::SlgFormation& formation);
  void ReadProtoMarth(const Proto::SlgMarch& march);
  void ReadProtoColon(const Proto::SlgColonizeStation& colon);
  // Start and end become the player's base cell.
  void GoHome();

  // The arrival check of an own leg (the map service's 5501/9, installed with it);
  // empty: none is sent.
  static inline std::function<void(std::int32_t kind, std::int32_t uid)> sendMarchCheck;

  // Registers OnUpdate on the listener's FleetDataUpdate: only in state 1 and only
  // once. Nothing without a listener, or for a record no shared_ptr holds.
  void AddTimeHandler();
  // Registers OnRepreatTimeUpdate once, in state 3 or for a colonize countdown; the
  // caller sets RepreatTime first.
  void AddRepreatTimeHandler(bool isColonize);
  // Takes both ticks off the listener (a dropped or replaced record).
  void RemoveTimeHandlers();
  // One physics step of the leg: the time runs on; at its end the leg finishes once
  // confirmed (at once with total 0 or for a foreign march), else the one check goes out.
  void OnUpdate(float step);
  // One physics step of the retreat countdown; at 0 the march stands by.
  void OnRepreatTimeUpdate(float step);
  // The leg's end: the march stands on its end cell, the state follows the kind and
  // the cell, and the display ends the line.
  void OnFinish();

  // What every tick of a leg reads (the leg's clock, in its own slot).
  float& pastTime() { return clock_->pastTime; }
  float pastTime() const { return clock_->pastTime; }
  std::int32_t& totalTime() { return clock_->totalTime; }
  std::int32_t totalTime() const { return clock_->totalTime; }
  std::int32_t& ftype() { return clock_->ftype; }
  std::int32_t ftype() const { return clock_->ftype; }
  bool& isOther() { return clock_->isOther; }
  bool isOther() const { return clock_->isOther; }
  bool& finish() { return clock_->finish; }
  bool finish() const { return clock_->finish; }
  // The slot of those fields, which the fleet ticker's entries name.
  LegClock& legClock() { return *clock_; }
  const LegClock& legClock() const { return *clock_; }

  std::string fname;
  std::int32_t starX = 0;
  std::int32_t starY = 0;
  std::string otherName;
  std::int32_t endX = 0;
  std::int32_t endY = 0;
  std::string rolename;
  std::int32_t _lastedTime = 0;
  bool haveHandel = false;
  bool haveHandel2 = false;
  float repreatTime = 0.0f;
  std::int32_t state = 0;
  std::string userName;
  bool send = false;
  // The state check of the leg: steps since it (or its last repeat) went out, the
  // repeats sent, the one log written when they ran out (march_leg::TickLeg).
  std::int32_t checkWaitSteps = 0;
  std::int32_t checkRepeats = 0;
  bool checkGaveUp = false;
  // The leg's speed; nothing reads it, and a space teleport sets it to 0.
  float speed = 0.0f;
  std::shared_ptr<AtkFleet> slgATK;
  std::shared_ptr<FleetColon> slgColonize;
  std::string corpsID;

 private:
  // The fleet ticker runs a leg on its clock and calls the record only at the leg's end.
  friend class Corvane::Net::FleetTickList;
  // The leg's time is up: the arrival, or the state check.
  void OnLegEnd();

  LegClockSlot clock_{leg_clock_pool::Take(this)};
  std::int32_t atkUid_ = 0;
  // The state read from a record: 1 while the leg runs, else standby.
  void stateFromLeg();
  // The state a colonize ship takes on arriving at its end cell.
  std::int32_t colonizeArrivalState() const;
};
