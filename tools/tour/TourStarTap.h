#pragma once
// A player's tap on a star of the star map scene: on the label the star's anchored UI
// shows over it, whose button chooses the star (its info and attack in the star map
// panel). Through the touch path where the label reaches, else given the UI's click
// events as a covered button is (TapReaching). Main thread.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "strategy/campaign/StarBehaviour.h"
#include "tools/tour/TourTap.h"

namespace client_road {

// Taps the label of the scene's first star whose label shows; the star tapped as "(star
// SID)", or "none: WHY".
inline std::string TapStar() {
  std::string why = "no star shows a label";
  for (StarBehaviour* star : plat::Engine::current().FindObjectsOfType<StarBehaviour>()) {
    plat::ui::Button* button = star->starButton.get();
    if (!button || !button->gameObject().activeInHierarchy()) continue;
    if (const std::optional<std::string> unreached = TapReaching(button->gameObject())) {
      why = *unreached;
      continue;
    }
    return "(star " + std::to_string(star->sid) + ")";
  }
  return "none: " + why;
}

}  // namespace client_road
