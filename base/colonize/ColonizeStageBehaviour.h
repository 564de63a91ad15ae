#pragma once
// The colonize stage (a stand-in until the colonize feature brings its scene): it
// shows one station's model at a time. For turret deployment it builds the model with
// a mount per unlocked slot and a slot marker per mount; the markers are UI widgets
// (named by the slot index, each a drop target) under the marker root, so the UI
// camera's pick finds them at a drag release and at a tap. Each marker is its mount's
// label (TurretBaseBehaviour): "LV-" and the level of the slot's turret, or nothing,
// and a tap more than 1 s after the turret was placed takes it out. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "battle/units/ColonizeShipBehaviour.h"

namespace plat {
class GameObject;
}

class ColonizeStageBehaviour {
 public:
  ColonizeStageBehaviour() = delete;

  // Where slot markers go (a UI object; they take its layer); none: under the model.
  static inline plat::Ref<plat::GameObject> markerRoot;

  // Flies the old model out of orbit and a new planet-scene model of the station in
  // (ColonizeOrbitChange); returns the new model, or null when it cannot be made (the
  // old one then stays).
  static ColonizeShipBehaviour* changePlanetModel(const plat::Ref<plat::GameObject>& oldModel,
                                                  const std::shared_ptr<ColonizeStation>& station);

  // Activates the stage (and its planet anchor with the flag).
  static void ShowStage(bool withAnchor);
  // Remembers the uid of the station shown, releases its model and markers and
  // deactivates the stage (and its anchor with the flag).
  static void HideStage(bool withAnchor);
  static bool stageShown();
  static bool anchorShown();
  // The station model shown now, or none.
  static ColonizeShipBehaviour* curModel();
  // The player's station last shown, or none.
  static std::shared_ptr<ColonizeStation> GetLastColonize();

  // Resets the stage and builds the station's model with its installed turrets as the
  // current model (the colony ship in view) and a marker above every unlocked slot.
  static ColonizeShipBehaviour& CreateForTurretDeploy(const std::shared_ptr<ColonizeStation>& station);
  // The marker of the slot, or null (a locked slot has none).
  static plat::GameObject* marker(std::int8_t slot);
  // A tap on the slot's marker (what the marker's click runs): its mount's BaseButtonClick.
  static void TapMarker(std::int8_t slot);

  // Drops the stage objects and state; for tests.
  static void ResetForTests();
};
