#pragma once
// A player's tap on a building of the home station, through the platform's touch path: a
// press and a release at the point of the building object's collider on the screen under
// the main camera, which the scene's tap recognition sends to the object it picks. When
// the point is off the screen, a widget covers it (the package's panels carry no laid-out
// sizes), the pick finds another object there or no recognition listens, the building is
// given the tap the recognition would send it: the gesture "OnTap" with the object as its
// selection, and why is said. Main thread.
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

// Taps the building's object; how it was tapped, or why it was given the tap directly.
inline std::string TapStationBuilding(plat::GameObject& building) {
  std::string why = "no main camera";
  const plat::Camera* lens = plat::Camera::main();
  const plat::phys::Collider* collider = building.GetComponentIfAny<plat::phys::Collider>();
  if (lens && !collider) why = "without a collider";
  if (lens && collider) {
    std::string covered;
    const std::optional<plat::Vector2> point = ScenePoint(*lens, collider->bounds().center, why, covered);
    if (point && !covered.empty()) why = std::string(kCovered) + " \"" + covered + "\"";
    if (point && covered.empty()) {
      const std::optional<plat::GesturePick> pick = plat::GestureRecognizer::Pick(*point);
      if (!SceneTapsRecognized()) {
        why = "no tap recognition in the scene";
      } else if (pick && pick->object.get() == &building) {
        return Tap(*point) ? "by the touch path" : "none: no touch path";
      } else {
        why = "another object picked there";
      }
    }
  }
  plat::Gesture tap;
  tap.eventName = "OnTap";
  tap.taps = 1;
  tap.selection = plat::Ref<plat::GameObject>(building);
  building.SendGesture(tap.eventName, tap);
  return "(" + why + ": by the scene's tap)";
}

}  // namespace client_road
