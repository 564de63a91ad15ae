#include "battle/screens/fight/BattlePanel.h"

#include "battle/screens/fight/BattlePanel_Model.h"
#include "platform/ui/template/TemplateRegistry.h"

void BattlePanel::Awake() {
  m_model = std::make_shared<BattlePanel_Model>(plat::Ref<BattlePanel>(*this));
  initContext(m_model);
}

void BattlePanel::OnDestroy() {}
void BattlePanel::FixedUpdate() {}
void BattlePanel::Clear() {}
void BattlePanel::ReLoad() {}
void BattlePanel::ShowMySelf(const Corvane::UI::UIArgs&) {}
void BattlePanel::HideMySelf() {}
void BattlePanel::Start_refreshBattleClock() {}
void BattlePanel::Stop_refreshBattleClock() {}
void BattlePanel::lockPointFireTarget() {}
void BattlePanel::showEnemyWarning() {}
void BattlePanel::RefreshPointFirePos() {}

void BattlePanel::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattlePanel")) {
    plat::ui::TemplateRegistry::Register<BattlePanel>("BattlePanel");
  }
}
