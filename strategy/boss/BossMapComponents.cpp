/*
 * Registers the map and its cell component with the template registry, the cell under the name its
 * own class defines.
 */
#include "strategy/boss/BossMapComponents.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/boss/BossMapBehaviour.h"
#include "strategy/boss/CorpsBossGridBehaviour.h"

void RegisterBossMapComponents() {
  plat::ui::TemplateRegistry::Register<BossMapBehaviour>("BossMapBehaviour");
  plat::ui::TemplateRegistry::Register<CorpsBossGridBehaviour>(CorpsBossGridBehaviour::kComponentName);
}
