/*
 * Holds what stands on one preview location: a reference to the model and the sid it was built
 * from, which Set and Clear change together so a later refresh can compare sids.
 */
#pragma once
// One placement point of the formation preview.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Ref.h"

class ShipBehaviour;

class ShipPoint {
 public:
  explicit ShipPoint(std::string location) : m_location(std::move(location)) {}

  bool inUse = false;
  plat::Ref<ShipBehaviour> m_behavior;
  std::int16_t m_shipSid = 0;
  const std::string m_location;

  void Set(plat::Ref<ShipBehaviour> behaviour, std::int16_t sid) {
    m_behavior = behaviour;
    m_shipSid = sid;
  }
  // Leaves inUse alone.
  void Clear() {
    m_behavior.reset();
    m_shipSid = 0;
  }
};
