#include "strategy/boss/BossMapComponents.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/boss/BossMapBehaviour.h"

void RegisterBossMapComponents() {
  plat::ui::TemplateRegistry::Register<BossMapBehaviour>("BossMapBehaviour");
}
