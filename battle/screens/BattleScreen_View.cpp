#include "battle/screens/BattleScreen_View.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/EGameEvent.h"
#include "platform/core/Engine.h"
#include "platform/ui/template/TemplateRegistry.h"

void BattleScreen_View::show(const Corvane::UI::UIArgs& args) {
  BattleManager::InitBattleScene();
  battleStart_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_BattleStart, this, &BattleScreen_View::OnBattleStart));
  UIInterface::show(args);
}

void BattleScreen_View::hide() {
  battleStart_.reset();
  BattleManager::startRemainTime = false;
  UIInterface::hide();
}

void BattleScreen_View::back() {
  if (BattleManager::InBattle()) {
    BattleManager::startRemainTime = false;
    BattleManager::quitBattle(false);
    return;
  }
  BattleManager::ExitBattleUI();
}

void BattleScreen_View::OnBattleStart() {
  BattleManager::ResetBattleTime();
  BattleManager::startRemainTime = true;
}

void BattleScreen_View::FixedUpdate() {
  if (!BattleManager::startRemainTime || BattleManager::battleRemainTime <= 0.0f || BattleSceneBehaviour::PauseTime()) {
    return;
  }
  BattleManager::battleRemainTime -= plat::Engine::current().time().fixedDeltaTime();
  if (BattleManager::battleRemainTime > 0.0f) return;
  BattleManager::battleRemainTime = 0.0f;
  BattleManager::startRemainTime = false;
  if (BattleManager::InBattle()) BattleManager::quitBattle(true);
}

void BattleScreen_View::OnDestroy() {
  battleStart_.reset();
}

void BattleScreen_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleScreen_View")) {
    plat::ui::TemplateRegistry::Register<BattleScreen_View>("BattleScreen_View");
  }
}
