/*
 * Fetches the ended battle's report before the base show runs, and drops the screen's own
 * reference to it on hide, so each showing reads it afresh.
 */
#include "battle/screens/BattleEnd_View.h"

#include "battle/session/BattleManager.h"
#include "platform/ui/template/TemplateRegistry.h"

void BattleEnd_View::show(const Corvane::UI::UIArgs& args) {
  report = BattleManager::battleReport();
  UIInterface::show(args);
}

void BattleEnd_View::hide() {
  report.reset();
  UIInterface::hide();
}

void BattleEnd_View::back() { BattleManager::ExitBattleUI(); }

void BattleEnd_View::Register() {
  if (!plat::ui::TemplateRegistry::Has("BattleEnd_View")) plat::ui::TemplateRegistry::Register<BattleEnd_View>("BattleEnd_View");
}
