#pragma once
// What the corps record asks of the player above the core: the local user id, a
// zone's display name, a duration as text and a tech's personal buff timer. The
// player installs them; an empty hook answers as if no player were loaded (no user
// id, the zone keys and the seconds in decimal, a plain timer).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TimeEvent;

struct CorpsRowServices {
  std::function<std::string()> userId;
  std::function<std::string(std::int32_t zoneIndex)> zoneName;
  std::function<std::string(std::int32_t seconds)> remainTimeText;
  // A new personal buff timer for that buff id (its end belongs to the player's buffs).
  std::function<std::shared_ptr<TimeEvent>(std::int16_t buffSid)> makeBuffEvent;
};

CorpsRowServices& corpsRowServices();
