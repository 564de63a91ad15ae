/*
 * Supplies Building_View with functions that reach into the home scene, so the screen itself needs
 * no knowledge of stations, cameras or sky boxes. The hooks capture nothing and find their objects
 * when called, so they can be installed before the scene exists. Where a looked-up object is
 * absent, that step is skipped.
 */
#include "hub/scene/BuildingScreenSceneWiring.h"

#include <cstdint>

#include "base/buildings/list/Building_View.h"
#include "core/scene/SceneReference.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scene/camera/CameraEffect.h"
#include "scene/scripts/SkyBoxBehaviour.h"
#include "ui/services/anchored/DUIManager.h"

namespace {

// A building type with no transform in the station gives null, which the caller of the hook must
// accept.
plat::GameObject* stationBuildingObject(std::int8_t buildingType) {
  plat::Transform* found = SpaceStationBehaviour::findBuildingTransfrom(buildingType);
  return found ? &found->gameObject() : nullptr;
}

void hideCameraEffects() {
  if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->HideAll();
}

// Inside the strategic map the screen lies over the map and its camera; else over the
// home station with its sky box and the main screen's scene labels.
void showScreenScene(bool inSlg) {
  SceneReference* scene = SceneReference::Instance();
  if (inSlg) {
    if (scene) {
      // Both branches set the same two cameras and the map to opposite states, so a switch in
      // either direction leaves nothing on from the other view. A new reference needs a line in
      // each branch.
      scene->SetMainSceneVisible(false);
      scene->SetReferenceActive("SlgMap", true);
      scene->SetReferenceActive("slgCamera", true);
      scene->SetReferenceActive("Main Camera", false);
    }
    hideCameraEffects();
    return;
  }
  // Sky box, scene and labels are independent steps: a missing one does not stop the rest.
  if (SkyBoxBehaviour* sky = SkyBoxBehaviour::Instance()) sky->setSkybox(SkyBoxBehaviour::MAIN_STATION);
  if (scene) {
    scene->SetMainSceneVisible(true);
    scene->SetReferenceActive("SlgMap", false);
    scene->SetReferenceActive("slgCamera", false);
    scene->SetReferenceActive("Main Camera", true);
  }
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::MainScreen);
}

}  // namespace

void InstallBuildingScreenScene() {
  Building_View::SetHooks({.findBuildingObject = stationBuildingObject,
                           .focusStation = [] { SpaceStationBehaviour::FocusOrbit(true); },
                           .showScene = showScreenScene,
                           .highlightOff = [] {
                             if (CameraEffect* effect = CameraEffect::m_mainCameraEffect.get()) effect->HideHighlight();
                           }});
}
