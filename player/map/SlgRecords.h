#pragma once
// The small records the map model holds: the corps of a war, corps fortresses,
// star gates, neutral fortresses, radars and queued explosions. Constructors
// copy from the map schema's records.
#include <cstdint>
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
class StarGate {
 public:
  StarGate() = default;
  explicit StarGate(const Proto::SlgGrid& cell);
  // Coordinates and owner from the stored cell of the reply's coordinates when
  // known, the remaining time from the reply.
  explicit StarGate(const Proto::LOGIC_CLIENT_CREATE_CORPS_STARGATE& created);

  float remainTime() const { return time; }
  void remainTime(float value) { time = value; }

  std::int32_t x = 0;
  std::int32_t y = 0;
  std::string corpsId;
  float time = 0.0f;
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
class Radar {
 public:
  Radar() = default;
  explicit Radar(const Proto::SlgRadar& radar);

  std::int32_t x = 0;
  std::int32_t y = 0;
  float remainTime = 0.0f;
};

// An explosion waiting for the map panel.
struct Boom {
  std::int32_t key = 0;
  std::int32_t type = 0;
};
