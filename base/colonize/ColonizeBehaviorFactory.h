#pragma once
// The colonize ship model factory: it rents a station's model from the object pools and
// prepares it for one use (the plain display, the home planet's orbit, turret deployment
// by the stage, defence editing, equipment, refineries; battle is the battle session's
// CreateForFight), and returns models to their pool. Every operation returns the model,
// or null when Create fails. Where a use asks the main orbit camera to target the model,
// the camera takes it only when not locked and the model's orbit settings are enabled.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "battle/units/ColonizeShipBehaviour.h"

class TBOrbit;

class ColonizeBehaviorFactory {
 public:
  ColonizeBehaviorFactory() = delete;

  // The layer a released model and its children go back to.
  static inline std::int32_t defaultLayer = 0;
  // The main orbit camera's distances while it shows a model on the equipment screen.
  static constexpr float kEquipMinDistance = 2.5f;
  static constexpr float kEquipMaxDistance = 5.0f;
  static constexpr float kEquipIdealDistance = 3.75f;

  // A pooled model of the station's template (its path) under the parent at its origin,
  // frozen, bound to the station in its shape and skin with nothing around it (no
  // turrets, units or hulks: each use prepares its own), the model in focus (current),
  // its orbit settings on the preset view. Null, with the error "loadInstance is null="
  // and the path, when it cannot be rented; null for no station.
  static ColonizeShipBehaviour* Create(const std::shared_ptr<ColonizeStation>& station,
                                       const plat::Ref<plat::GameObject>& parent);
  // Releases a model made by Create: orbit settings enabled again with their own
  // distance limits, cleared (ClearAll),
  // unbound, detached, install labels closed, out of defend mode, back on the default
  // layer and in its template's pool. Nothing for none.
  static void DisableModel(ColonizeShipBehaviour* model);

  // Told of every planet-orbit model made: the home scene makes it the planet's ship and
  // the orbit camera's target (its template carries no orbit settings).
  static inline std::function<void(ColonizeShipBehaviour& model)> planetModelMade;

  // The orbit model: bound with its refineries releasing their dredgers, install labels
  // closed, thrusters off; the home planet's ship (planetModelMade).
  static ColonizeShipBehaviour* CreatePlanetChangeColonize(const std::shared_ptr<ColonizeStation>& station,
                                                           const plat::Ref<plat::GameObject>& parent);
  // CreatePlanetChangeColonize, then the main orbit camera targets the model.
  static ColonizeShipBehaviour* CreatePlanetColonize(const std::shared_ptr<ColonizeStation>& station,
                                                     const plat::Ref<plat::GameObject>& parent);
  // The turret deployment model: thrusters off, its turrets from the station's record,
  // colliders on, targeted by the main orbit camera, its own main collider off, install
  // labels open, the camera locked.
  static ColonizeShipBehaviour* CreateForTurretDeploy(const std::shared_ptr<ColonizeStation>& station,
                                                      const plat::Ref<plat::GameObject>& parent);
  // The defence editor's model: thrusters off, turrets and the editor's refineries, ships
  // and guards from the station's records (no dredgers, not lowered), colliders on, the
  // camera unlocked, targeting the model and locked again, the units on their layout
  // places, defend mode on.
  static ColonizeShipBehaviour* CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station,
                                                    const plat::Ref<plat::GameObject>& parent);
  // The equipment screen's model: thrusters off, the camera targets it, colliders off,
  // its orbit settings disabled, the camera's distances those of the equipment screen.
  static ColonizeShipBehaviour* CreateForEquip(const std::shared_ptr<ColonizeStation>& station,
                                               const plat::Ref<plat::GameObject>& parent);
  // The refinery screen's model: thrusters off, the editor's refineries from the
  // station's records (no dredgers, not lowered), colliders off.
  static ColonizeShipBehaviour* CreateForRefine(const std::shared_ptr<ColonizeStation>& station,
                                                const plat::Ref<plat::GameObject>& parent);

  // The main orbit camera's request to target the model (refused while locked or when
  // the model's orbit settings are off); nothing without a camera.
  static void TargetCamera(ColonizeShipBehaviour& model);
  // Enables or disables the model's orbit settings (the camera then refuses it).
  static void SetTBObit(ColonizeShipBehaviour& model, bool on);

 private:
  // The model with its thrusters off and its turrets from the station's record.
  static ColonizeShipBehaviour* createArmed(const std::shared_ptr<ColonizeStation>& station,
                                            const plat::Ref<plat::GameObject>& parent);
};
