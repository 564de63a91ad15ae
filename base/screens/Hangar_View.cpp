/*
 * Publishes one bindable number, filled from the player's hangar row when the panel shows, and
 * leaves closing to the panel manager.
 */
#include "base/screens/Hangar_View.h"

#include "base/screens/OwnedBuilding.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

Hangar_Model::Hangar_Model() { registerProperty("HangarCap", HangarCapProperty); }

void Hangar_Model::refreshCap() {
  if (const auto hangar = OwnedBuilding<HangarBuilding>(Player::BLD_HANGAR)) HangarCapProperty.set(hangar->storePop);
}

void Hangar_View::Awake() {
  model = std::make_shared<Hangar_Model>();
  initContext(model);
}

void Hangar_View::show(const Corvane::UI::UIArgs& args) {
  SoundKit::playSound("SE_ad_hangar");
  // The model listens to no event, so this call is what brings a changed storePop to the screen.
  model->refreshCap();
  UIInterface::show(args);
}

void Hangar_View::back() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}
