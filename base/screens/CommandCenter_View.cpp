/*
 * Copies the capacities of the player's command centre row into bindable properties. They are read
 * each time the panel shows and again when a finished building is reported, both through
 * refreshCap, so the two paths cannot differ. The view owns the model and adds the sound and the
 * opening tween.
 */
#include "base/screens/CommandCenter_View.h"

#include "base/screens/OwnedBuilding.h"
#include "platform/log/Log.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

CommandCenter_Model::CommandCenter_Model() {
  registerProperty("CrystalCap", CrystalCapProperty);
  registerProperty("MetalCap", MetalCapProperty);
  registerProperty("EnergyCap", EnergyCapProperty);
  registerProperty("EnergyPro", EnergyProProperty);
  registerProperty("MineCap", MineCapProperty);
  // The member holds the subscription, so it lasts as long as the model whose this pointer the
  // handler captures.
  buildOver_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_BuildOver, Listener<std::shared_ptr<Building>>(this, "HandleBuildOverEvent", [this](const std::shared_ptr<Building>& b) {
        HandleBuildOverEvent(b);
      })));
}

void CommandCenter_Model::refreshCap() {
  const std::shared_ptr<CenterBuilding> centre = OwnedBuilding<CenterBuilding>(Player::BLD_COMMAND_CENTER);
  if (!centre) {
    plat::log::warning("CommandCenter: no command centre is owned; the values shown stay");
    return;
  }
  CrystalCapProperty.set(centre->crystalCap);
  MetalCapProperty.set(centre->metalCap);
  EnergyCapProperty.set(centre->energyCap);
  EnergyProProperty.set(centre->proEnergy);
  MineCapProperty.set(centre->mineralCap);
}

void CommandCenter_Model::HandleBuildOverEvent(const std::shared_ptr<Building>& building) {
  // The event's building serves only as a class test; the values come from the player's own
  // record. A null pointer fails the cast and is ignored.
  if (std::dynamic_pointer_cast<CenterBuilding>(building)) refreshCap();
}

void CommandCenter_View::Awake() {
  model = std::make_shared<CommandCenter_Model>();
  initContext(model);
  myTween = plat::Ref<plat::ui::PlayTween>(gameObject().GetComponent<plat::ui::PlayTween>());
}

void CommandCenter_View::show(const Corvane::UI::UIArgs& args) {
  SoundKit::playSound("SE_ad_centerBuilding");
  model->refreshCap();
  if (myTween) myTween->Play(true);
  UIInterface::show(args);
}

void CommandCenter_View::back() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Back();
}
