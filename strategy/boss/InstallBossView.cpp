/*
 * Registers the view only if its name is still free, so it can follow InstallBossRaid without
 * registering twice.
 */
#include "strategy/boss/InstallBossView.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/boss/BossView_View.h"

void InstallBossView() {
  if (!plat::ui::TemplateRegistry::Has("BossView_View")) {
    plat::ui::TemplateRegistry::Register<BossView_View>("BossView_View");
  }
}
