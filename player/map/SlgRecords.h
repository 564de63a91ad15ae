#pragma once
// The small records the map model holds: the corps of a war, corps fortresses,
// star gates, neutral fortresses, radars and queued explosions. Constructors
// copy from the map schema's records.
//
// Star gates and radars count down on the countdown listener's per-step ticks. A
// flag says whether the record is listed, so a push that touches it again costs no
// search; the listener's Release clears the flags with the lists, and opening the map
// lists the model's gates and radars again (SubscribeMapTicks).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Proto {
class SlgCorps;
class SlgGrid;
class SlgRadar;
class LOGIC_CLIENT_CREATE_CORPS_STARGATE;
}  // namespace Proto

// A corps taking part in the war.
class OpponetCorp {
 public:
  OpponetCorp() = default;
  explicit OpponetCorp(const Proto::SlgCorps& corps);

  std::string uid;
  std::string corpsName;
  std::int32_t stars = 0;
  std::uint8_t iconIndex = 0;
  std::int32_t iconColor = 0;
  std::int32_t allRankScore = 0;
  std::int32_t rank = 0;
  // The corps' base cell.
  std::int32_t baseX = 0;
  std::int32_t baseY = 0;
};

// A corps fortress.
class Fortress {
 public:
  Fortress() = default;
  explicit Fortress(const Proto::SlgGrid& cell);

  std::int32_t uid = 0;
  std::int16_t sid = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string corpsId;
};

// A corps star gate; time is the seconds left until it is finished.
class StarGate : public std::enable_shared_from_this<StarGate> {
 public:
  StarGate() = default;
  explicit StarGate(const Proto::SlgGrid& cell);
  // Coordinates and owner from the stored cell of the reply's coordinates when
  // known, the remaining time from the reply.
  explicit StarGate(const Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE& created);

  float remainTime() const { return time; }
  // A gate that had no time left starts ticking again.
  void remainTime(float value);

  // Lists the gate on the star-gate tick when it has time left (a new gate).
  void StartTicking();
  // Lists it whatever its time (nothing happens for a gate no shared_ptr holds).
  void Subscribe();
  void Unsubscribe();
  bool subscribed() const { return subscribed_; }
  // The listener dropped its list.
  void ForgetSubscription() { subscribed_ = false; }
  // One physics step: the time runs down; from 0 on the cell's view is asked to
  // finish the gate each step until it has. A gate the model no longer holds stops
  // there, asking nothing.
  void OnUpdate(float step);

  std::int32_t key() const;

  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string corpsId;
  float time = 0.0f;

 private:
  bool subscribed_ = false;
};

// A neutral fortress cell with its view object.
class CommonFortress {
 public:
  const std::string& CorpsID() const { return corpsID; }

  std::int32_t key = 0;
  std::string corpsID;
  plat::Ref<plat::GameObject> fortress;
};

// An active scan of the cell (x, y).
class Radar : public std::enable_shared_from_this<Radar> {
 public:
  Radar() = default;
  explicit Radar(const Proto::SlgRadar& radar);

  // Lists the radar on the radar tick when it has time left.
  void StartTicking();
  void Subscribe();
  void Unsubscribe();
  bool subscribed() const { return subscribed_; }
  void ForgetSubscription() { subscribed_ = false; }
  // One physics step: the time runs down; at 0 the scan ends (OnFinish).
  void OnUpdate(float step);
  // Off the tick; out of the model's radars when it is the one held at its cell;
  // the cell's light and the markers round it checked again while the map shows.
  void OnFinish();

  std::int32_t key() const;

  std::int32_t x = 0;
  std::int32_t y = 0;
  float remainTime = 0.0f;

 private:
  bool subscribed_ = false;
};

// An explosion waiting for the map panel.
struct Boom {
  std::int32_t key = 0;
  std::int32_t type = 0;
};
