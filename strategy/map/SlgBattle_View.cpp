/*
 * Swaps the home station's view for the battle map and back, each time before the base class does
 * its own show or hide. Going back does no swap itself; it only asks the panel manager.
 */
#include "strategy/map/SlgBattle_View.h"

#include "core/scene/SceneReference.h"
#include "platform/core/GameObject.h"
#include "scene/camera/TBOrbit.h"
#include "ui/shell/UIManager.h"

namespace {

// The station's orbit camera off and the map on, or the reverse.
void showBattleMap(bool map) {
  // Each half is switched only if found, so a missing camera does not keep the map from changing.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->gameObject().SetActive(!map);
  SceneReference* references = SceneReference::Instance();
  if (plat::GameObject* root = references ? references->FindReference("SlgMap") : nullptr) root->SetActive(map);
}

}  // namespace

void SlgBattle_View::Awake() {
  model = std::make_shared<SlgBattle_Model>();
  initContext(model);
}

void SlgBattle_View::show(const Corvane::UI::UIArgs& args) {
  showBattleMap(true);
  Corvane::UI::UIInterface::show(args);
}

void SlgBattle_View::hide() {
  showBattleMap(false);
  Corvane::UI::UIInterface::hide();
}

void SlgBattle_View::back() {
  if (auto* panels = Corvane::UI::UIManager::Instance()) panels->Back();
}
