#pragma once
// A player's tap on an object of the 3D scene (a building of the home station), through
// the platform's touch path: a press and a release at the object's point on the screen
// under the main camera, which the scene's tap recognition sends to the object it picks.
// When the point is off the screen, a widget covers it (the package's panels carry no
// laid-out sizes), the pick finds another object there or no recognition listens, the
// object is given the tap the recognition would send it: the gesture "OnTap" with the
// object as its selection, and why is said. Main thread.
#include <optional>
#include <string>
#include <vector>

#include "base/buildings/BuildingBehaviour.h"
#include "hub/scene/SpaceStationBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/gesture/Gesture.h"
#include "platform/gesture/Recognizers.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/phys/Collider.h"
#include "platform/render/Camera.h"
#include "tools/tour/TourTap.h"

namespace client_road {

// The player's station's building objects that show a building, in the scene's order.
inline std::vector<plat::Ref<plat::GameObject>> StationBuildings() {
  std::vector<plat::Ref<plat::GameObject>> found;
  SpaceStationBehaviour* station = SpaceStationBehaviour::playerStation.get();
  if (!station) return found;
  for (BuildingBehaviour* building : station->gameObject().GetComponentsInChildren<BuildingBehaviour>()) {
    if (building->m_building) found.emplace_back(building->gameObject());
  }
  return found;
}

// Whether a tap recognition that sends taps to the object they pick is listening.
inline bool SceneTapsRecognized() {
  for (const plat::TapRecognizer* tap : plat::Engine::current().FindObjectsOfType<plat::TapRecognizer>()) {
    if (tap->sendToSelection && tap->isActiveAndEnabled()) return true;
  }
  return false;
}

// Taps the scene's object at the world point (none: the object has no collider to aim
// at); how it was tapped, or why it was given the tap the recognition would send it (the
// gesture "OnTap" with the object as its selection, hit at the point).
inline std::string TapSceneObject(plat::GameObject& target, const std::optional<plat::Vector3>& world) {
  std::string why = "no main camera";
  const plat::Camera* lens = plat::Camera::main();
  if (lens && !world) why = "without a collider";
  if (lens && world) {
    std::string covered;
    const std::optional<plat::Vector2> point = ScenePoint(*lens, *world, why, covered);
    if (point && !covered.empty()) why = std::string(kCovered) + " \"" + covered + "\"";
    if (point && covered.empty()) {
      const std::optional<plat::GesturePick> pick = plat::GestureRecognizer::Pick(*point);
      if (!SceneTapsRecognized()) {
        why = "no tap recognition in the scene";
      } else if (pick && pick->object.get() == &target) {
        return Tap(*point) ? "by the touch path" : "none: no touch path";
      } else {
        why = "another object picked there";
      }
    }
  }
  plat::Gesture tap;
  tap.eventName = "OnTap";
  tap.taps = 1;
  tap.selection = plat::Ref<plat::GameObject>(target);
  tap.hitPoint = world.value_or(target.transform().position());
  target.SendGesture(tap.eventName, tap);
  return "(" + why + ": by the scene's tap)";
}

// Taps the building's object at its collider's centre; how, as TapSceneObject says it.
inline std::string TapStationBuilding(plat::GameObject& building) {
  const plat::phys::Collider* collider = building.GetComponentIfAny<plat::phys::Collider>();
  return TapSceneObject(building, collider ? std::optional<plat::Vector3>(collider->bounds().center) : std::nullopt);
}

}  // namespace client_road
