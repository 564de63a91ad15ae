#pragma once
// The small calls the map panel makes on the shell, the chat and the map scene:
// entering panels, sounds, the chat panel beside it, the map camera's glide and
// the selection ring's follower.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/math/Vector3.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UiTag.h"

class FleetMarch;
namespace plat {
class GameObject;
}

namespace map_panel {

// Enters the panel through the panel manager, when there is one.
void enter(Corvane::UI::UiTag tag, const Corvane::UI::UIArgs& args = {});
void playSound(std::string_view id);
// Shows the chat panel beside the current one, or hides it; its model is told too.
void showChat(bool shown);
// The map camera glides so that the point comes to the screen centre.
void moveCamera(const plat::Vector3& point);
// The ring's follower takes the march and, when given, the model object as its target.
void followMarch(plat::GameObject* ring, const std::shared_ptr<FleetMarch>& march, plat::GameObject* target);
// The whole part of a server value, saturated; NaN gives 0.
std::int32_t wholePart(double value);

}  // namespace map_panel
