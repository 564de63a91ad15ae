#pragma once
// The least of the colony ship factory: the planet-scene model of a station.
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "strategy/colonize/ColonizeShipBehaviour.h"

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

// The least of the colonize stage: the change-over of the planet model.
class ColonizeStageBehaviour {
 public:
  ColonizeStageBehaviour() = delete;

  // Keeps the old model for the change-over (hidden) and returns a new planet-scene
  // model of the station at the old one's position and rotation.
  static ColonizeShipBehaviour* changePlanetModel(const plat::Ref<plat::GameObject>& oldModel,
                                                  const std::shared_ptr<ColonizeStation>& station);
};
