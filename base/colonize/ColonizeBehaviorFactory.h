#pragma once
// The least of the colony ship factory: the planet-scene model of a station.
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "base/colonize/ColonizeStageBehaviour.h"

class ColonizeBehaviorFactory {
 public:
  ColonizeBehaviorFactory() = delete;

  // Told of every planet-scene model made: the home scene makes it the planet's ship
  // and the orbit camera's target.
  static inline std::function<void(ColonizeShipBehaviour& model)> planetModelMade;

  // A new instance of the station's template (its path) below the parent, bound to
  // the station; null (with a warning) when the template cannot be loaded.
  static ColonizeShipBehaviour* CreatePlanetColonize(const std::shared_ptr<ColonizeStation>& station,
                                                     const plat::Ref<plat::GameObject>& parent);
};
