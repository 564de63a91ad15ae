#include "strategy/war/SlgVictory_View.h"

#include "platform/core/GameObject.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UIManager.h"

SlgVictory_Model::SlgVictory_Model(plat::Ref<SlgVictory_View> view) : view_(std::move(view)) {
  registerProperty("Received", ReceivedProperty);
  registerCommand("GetAward", [this] { GetAward(); });
}

void SlgVictory_Model::GetAward() {
  if (ReceivedProperty.get()) return;
  if (SlgManager* manager = SlgManager::Find()) manager->GetAward(Slg::instance().isWorldSLG);
  UIEffectManager* effects = UIEffectManager::Instance();
  if (effects && view_) effects->ShowFinishNow(view_->receivedBtn().transform().position());
}

void SlgVictory_Model::show(const Corvane::UI::UIArgs& args) {
  listeners_.clear();
  listeners_.emplace_back(
      Messenger::AddListener(EGameEvent::E_SLG_SHOW_EFFECT, Listener<>(this, "ShowEffect", [this] { ShowEffect(); })));
  UIModel::show(args);
}

void SlgVictory_Model::hide() {
  listeners_.clear();
  UIModel::hide();
}

void SlgVictory_View::Awake() {
  model = std::make_shared<SlgVictory_Model>(plat::Ref<SlgVictory_View>(this));
  initContext(model);
}

void SlgVictory_View::back() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}

plat::GameObject& SlgVictory_View::receivedBtn() {
  plat::GameObject* button = gameObject().FindChild(kReceivedBtnPath);
  return button ? *button : gameObject();
}
