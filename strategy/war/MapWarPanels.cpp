/*
 * Maps seven template names to the view classes that drive them, so that a template can be matched
 * to its class through the registry.
 */
#include "strategy/war/MapWarPanels.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/war/Expedition_View.h"
#include "strategy/war/POP_SlgEnd_View.h"
#include "strategy/war/SLGJoinWar_View.h"
#include "strategy/war/SLGStartWar_View.h"
#include "strategy/war/SlgGetReady_View.h"
#include "strategy/war/SlgVictory_View.h"
#include "strategy/war/WarInfomation_View.h"

void RegisterMapWarPanels() {
  using plat::ui::TemplateRegistry;
  // The string is the lookup key, and the compiler does not compare it with the class: when a
  // class is renamed, its key stays as it is until changed by hand.
  TemplateRegistry::Register<SlgGetReady_View>("SlgGetReady_View");
  TemplateRegistry::Register<SlgVictory_View>("SlgVictory_View");
  TemplateRegistry::Register<POP_SlgEnd_View>("POP_SlgEnd_View");
  TemplateRegistry::Register<SLGJoinWar_View>("SLGJoinWar_View");
  TemplateRegistry::Register<SLGStartWar_View>("SLGStartWar_View");
  TemplateRegistry::Register<Expedition_View>("Expedition_View");
  TemplateRegistry::Register<WarInfomation_View>("WarInfomation_View");
}
