#include "battle/screens/BattleReplay_View.h"

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/EGameEvent.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/services/scene/CameraFade.h"

void BattleReplay_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  close_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_Close_BattleReplay, this, &BattleReplay_View::endBattle));
  startReplay_ = false;
  const int showing = ++showing_;
  plat::Ref<BattleReplay_View> self(*this);
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, kFadeSeconds, 0.0f, [self, showing] {
    BattleReplay_View* view = self.get();
    if (view && view->showing_ == showing) view->replayBattle();
  });
}

void BattleReplay_View::hide() {
  ++showing_;
  startReplay_ = false;
  close_.reset();
  UIInterface::hide();
}

void BattleReplay_View::OnDestroy() { close_.reset(); }

void BattleReplay_View::replayBattle() {
  BattleManager::ResetBattleTime();
  BattleSceneBehaviour* driver = BattleSceneBehaviour::current.get();
  if (driver) {
    const bool inSlg = battleSessionHooks().inSlg && battleSessionHooks().inSlg();
    switch (BattleManager::slgType) {
      case SlgBattleType::shipDouble:
        driver->initAVA_Attacker();
        driver->initAVA_Defender();
        break;
      case SlgBattleType::shipAttack:
        if (inSlg && !BattleSceneBehaviour::isOldPackage) driver->initAVA_Attacker();
        driver->initDefender();
        break;
      case SlgBattleType::colDouble:
        driver->initAttacker();
        driver->initDefender();
        driver->InitColonizeShipEffect();
        break;
      case SlgBattleType::colAttaack:
        driver->initAttacker();
        driver->initAVA_Defender();
        break;
    }
  }
  startReplay_ = true;
  BattleSceneBehaviour::StartReplay();
}

void BattleReplay_View::endBattle() {
  if (startReplay_) BattleManager::QuitBattleScreen();
}

void BattleReplay_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleReplay_View")) {
    plat::ui::TemplateRegistry::Register<BattleReplay_View>("BattleReplay_View");
  }
}
