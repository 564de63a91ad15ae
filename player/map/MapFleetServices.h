#pragma once
// The attack fleets of the map are records of the fleet feature, above the map
// model: it installs their reader and the two facts the model asks.
#include <cstdint>
#include <functional>
#include <memory>

#include "net/ByteBuffer.h"

class AtkFleet;

struct MapFleetServices {
  // One attack-fleet record of the plain encoding; throws as the buffer does.
  std::function<std::shared_ptr<AtkFleet>(Corvane::Net::ByteBuffer&)> readAtkFleet;
  std::function<std::int32_t(const AtkFleet&)> uid;
  // The fleet holds no ships (empty: false).
  std::function<bool(const AtkFleet&)> empty;

  // A held fleet takes a snapshot's formations (4002), or its whole record in place (4006).
  std::function<void(AtkFleet& held, const AtkFleet& snapshot)> takeFormations;
  std::function<void(AtkFleet& held, const AtkFleet& snapshot)> syncFleet;

  bool isEmpty(const AtkFleet& fleet) const { return empty && empty(fleet); }
  std::int32_t uidOf(const AtkFleet& fleet) const { return uid ? uid(fleet) : 0; }
};

MapFleetServices& mapFleetServices();
