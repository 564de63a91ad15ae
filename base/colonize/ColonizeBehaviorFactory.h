#pragma once
// The least of the colony ship factory: the planet-scene model of a station.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "base/colonize/ColonizeStageBehaviour.h"

class ColonizeBehaviorFactory {
 public:
  ColonizeBehaviorFactory() = delete;

  // The layer a released model and its children go back to.
  static inline std::int32_t defaultLayer = 0;

  // A pooled model of the station's template (its path) under the parent at its origin,
  // frozen, bound to the station in its shape, and the model in focus (current). Null,
  // with the error "loadInstance is null=" and the path, when it cannot be rented.
  static ColonizeShipBehaviour* Create(const std::shared_ptr<ColonizeStation>& station,
                                       const plat::Ref<plat::GameObject>& parent);
  // Releases a model made by Create: cleared (ClearAll), detached, back on the default
  // layer and in its template's pool. Nothing for none.
  static void DisableModel(ColonizeShipBehaviour* model);

  // Told of every planet-scene model made: the home scene makes it the planet's ship
  // and the orbit camera's target.
  static inline std::function<void(ColonizeShipBehaviour& model)> planetModelMade;

  // A new instance of the station's template (its path) below the parent, bound to
  // the station; null (with a warning) when the template cannot be loaded.
  static ColonizeShipBehaviour* CreatePlanetColonize(const std::shared_ptr<ColonizeStation>& station,
                                                     const plat::Ref<plat::GameObject>& parent);
};
