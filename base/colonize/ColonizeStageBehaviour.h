#pragma once
// The colonize stage: it shows one station's model at a time behind the colonize
// screens (factory, ship, defence editor, turret deployment, refinery, equipment) and
// flies a new model into the home planet's orbit when the ship in orbit changes
// (ColonizeOrbitChange). Its scene pieces (backgrounds, own camera set-up, stage camera,
// spotlight, model parent) are set with the scene (ColonizeStageScene on the stage
// object, which the stage shows and hides); without a parent the stage makes its own.
// Models come from the factory and go back to their pool when the stage releases them.
// For turret deployment it shows the station's model with its turrets and a slot marker
// per mount of an unlocked slot; the markers are UI widgets (named by the slot index,
// each a drop target) under the marker root, so the UI camera's pick finds them at a
// drag release and at a tap. Each marker is its mount's label (TurretBaseBehaviour):
// "LV-" and the level of the slot's turret, or nothing, and a tap more than 1 s after
// the turret was placed takes it out. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/tables/rows/Buildings.h"
#include "platform/core/Ref.h"
#include "battle/units/ColonizeShipBehaviour.h"

namespace plat {
class Camera;
class GameObject;
}

class ColonizeStageBehaviour {
 public:
  ColonizeStageBehaviour() = delete;

  // The render layer of the models the stage shows with its own camera.
  static constexpr int kSelfCameraLayer = 11;
  // How far such a model is raised in world y.
  static constexpr float kSelfCameraRaise = 0.085f;

  // Set with the scene: [0] the stage background, [1] the production background; the
  // stage's own camera set-up; its spotlight; the parent of the models it shows.
  static inline std::vector<plat::Ref<plat::GameObject>> colonizeShipAnchors;
  static inline plat::Ref<plat::GameObject> m_selfAnchor;
  static inline plat::Ref<plat::GameObject> m_light;
  static inline plat::Ref<plat::GameObject> stageRoot;
  // The stage object that carries these pieces, and the stage camera in it.
  static inline plat::Ref<plat::GameObject> stageObject;
  static inline plat::Ref<plat::Camera> camera1;
  // Where slot markers go (a UI object; they take its layer); none: under the model.
  static inline plat::Ref<plat::GameObject> markerRoot;

  // Flies the old model out of orbit and a new orbit model of the station in
  // (ColonizeOrbitChange); the main orbit camera is locked and off meanwhile. Returns the
  // new model, or null when it cannot be made (the old one then stays).
  static ColonizeShipBehaviour* changePlanetModel(const plat::Ref<plat::GameObject>& oldModel,
                                                  const std::shared_ptr<ColonizeStation>& station);

  // Activates the stage; with the flag also the own camera set-up.
  static void ShowStage(bool withAnchor);
  // Remembers the uid of the station shown, releases its model (and markers), hides the
  // own camera set-up and deactivates the stage. The flag is not read.
  static void HideStage(bool withAnchor);
  // Releases the model shown, if any; shows or hides the own camera set-up to match.
  static void ResetStage(bool ownCamera);
  // The production background for the flag (sky box NONE), else the stage background
  // (sky box STAGE).
  static void SetBg(bool production);
  // Shows or hides the spotlight.
  static void ChangeLight(bool show);
  static bool stageShown();
  static bool anchorShown();
  // The station model shown now, or none.
  static ColonizeShipBehaviour* curModel();
  // The player's station last shown, or none.
  static std::shared_ptr<ColonizeStation> GetLastColonize();

  // The factory screen's production view: the station's model on the stage under the
  // own camera, turned by the model spinner, raised a little, on the own camera's
  // layer. No station: the model shown is released and null returned.
  static ColonizeShipBehaviour* ChangeModelWithSelfCamera(const std::shared_ptr<ColonizeStation>& station);
  // The factory screen's own-ship view: the station's model with its turrets and units,
  // colliders on, targeted by the main orbit camera. No station: as above.
  static ColonizeShipBehaviour* ChangeModelWithSelfCamera2(const std::shared_ptr<ColonizeStation>& station);
  // The stage reset (own camera off), then the factory's model of that use on the stage;
  // null when it cannot be made. The defence editor's undo history starts empty.
  static ColonizeShipBehaviour* CreateForRefine(const std::shared_ptr<ColonizeStation>& station);
  static ColonizeShipBehaviour* CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station);
  static ColonizeShipBehaviour* CreateForEquip(const std::shared_ptr<ColonizeStation>& station);
  // Releases a model: when it is the model in focus, its main collider is on again and
  // the focus cleared; the model spinner lets go of it; then the factory's release.
  static void DisableModel(ColonizeShipBehaviour* model);

  // Resets the stage and shows the factory's turret deployment model of the station (the
  // model in focus), with a marker for every mount of an unlocked slot; null when the
  // model cannot be made.
  static ColonizeShipBehaviour* CreateForTurretDeploy(const std::shared_ptr<ColonizeStation>& station);
  // The marker of the slot, or null (a locked slot has none).
  static plat::GameObject* marker(std::int8_t slot);
  // A tap on the slot's marker (what the marker's click runs): its mount's BaseButtonClick.
  static void TapMarker(std::int8_t slot);

  // Drops the stage objects and state; for tests.
  static void ResetForTests();
};
