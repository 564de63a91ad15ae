/*
 * Gives the map panel short calls onto services that may not exist yet. Each call looks its target
 * up afresh, and those that need a manager, scene object or component do nothing when it is
 * absent. No state is kept here, so calls may come in any order.
 */
#include "strategy/map/MapPanelCalls.h"

#include <cmath>
#include <limits>

#include "core/scene/SceneReference.h"
#include "player/map/FleetMarch.h"
#include "strategy/map/Dravicam.h"
#include "strategy/map/MapPanelView.h"
#include "strategy/map/MarchDisplayParts.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"

namespace map_panel {

void enter(Corvane::UI::UiTag tag, const Corvane::UI::UIArgs& args) {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Enter(tag, args);
}

void playSound(std::string_view id) { SoundKit::playSound(id); }

void showChat(bool shown) {
  // The model is told before the panel manager is looked up, so it hears of the change even when
  // there is no manager to show or hide the panel.
  if (MapPanelView* view = mapPanelView().For("ChatShown")) view->ChatShown(shown);
  auto* panels = Corvane::UI::UIManager::Instance();
  if (!panels) return;
  if (shown) {
    panels->ShowChat();
    return;
  }
  plat::GameObject* chat = panels->GetUIObject(Corvane::UI::UiTag::Chat);
  if (auto* view = chat ? chat->GetComponent<Corvane::UI::UIInterface>() : nullptr) view->hide();
}

void moveCamera(const plat::Vector3& point) {
  SceneReference* references = SceneReference::Instance();
  plat::GameObject* camera = references ? references->FindReference("slgCamera") : nullptr;
  if (auto* touch = camera ? camera->GetComponent<Orvelle::Dravicam>() : nullptr) touch->MoveTargetPosition(point, false);
}

void followMarch(plat::GameObject* ring, const std::shared_ptr<FleetMarch>& march, plat::GameObject* target) {
  circleMove* follower = ring ? ring->GetComponent<circleMove>() : nullptr;
  if (!follower) return;
  follower->fleet = march;
  // A null target leaves the ring's earlier Target in place. circleMove prefers an active Target
  // and falls back to the march's start cell only without one.
  if (target) follower->Target = plat::Ref<plat::GameObject>(target);
}

std::int32_t wholePart(double value) {
  // NaN fails both comparisons below and would otherwise reach the cast.
  if (std::isnan(value)) return 0;
  // The limits are tested first because casting an out-of-range double to an integer is undefined.
  // 3e9 gives 2147483647, -3e9 gives -2147483648, and -2.7 reaches the cast and gives -2.
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace map_panel
