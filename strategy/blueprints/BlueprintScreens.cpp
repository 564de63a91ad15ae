/*
 * Makes the blueprint components known to the template registry under their class names. Most need
 * a name alone and go through registerOnce(), while BlueprintBehaviour also gets a reader that
 * fills its scene references. The registry is asked before each registration, so a name already
 * present is left as it is.
 */
#include "strategy/blueprints/BlueprintScreens.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/blueprints/BlueMapBehaviour.h"
#include "strategy/blueprints/BlueMapInfoPanel.h"
#include "strategy/blueprints/BlueMapShopPanel.h"
#include "strategy/blueprints/BlueMap_View.h"
#include "strategy/blueprints/BlueprintBehaviour.h"
#include "strategy/blueprints/BoxBehaviour.h"
#include "strategy/blueprints/ExtractPanel.h"
#include "strategy/blueprints/GetBlueMapPanel.h"
#include "strategy/blueprints/InfoPanel_view.h"
#include "strategy/blueprints/POP_ExtractBlueprint.h"
#include "strategy/blueprints/POP_ExtractTenBlueprint_View.h"
#include "strategy/blueprints/ResearchRedMap_View.h"
#include "strategy/blueprints/ResetRedMap_View.h"

namespace {

// The name and the type are given separately, and nothing here checks that they belong together.
template <class T>
void registerOnce(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<T>(name);
}

}  // namespace

void RegisterBlueprintScreens() {
  registerOnce<BlueMap_View>("BlueMap_View");
  registerOnce<GetBlueMapPanel>("GetBlueMapPanel");
  registerOnce<ExtractPanel>("ExtractPanel");
  registerOnce<BlueMapShopPanel>("BlueMapShopPanel");
  registerOnce<InfoPanel_view>("InfoPanel_view");
  registerOnce<BlueMapBehaviour>("BlueMapBehaviour");
  registerOnce<BlueMapInfoPanel>("BlueMapInfoPanel");
  registerOnce<BoxBehaviour>("BoxBehaviour");
  registerOnce<POP_ExtractTenBlueprint_View>("POP_ExtractTenBlueprint_View");
  registerOnce<POP_ExtractBlueprint>("POP_ExtractBlueprint");
  registerOnce<ResearchRedMap_View>("ResearchRedMap_View");
  registerOnce<ResetRedMap_View>("ResetRedMap_View");
  // Written out because registerOnce() takes no field reader. The five fields are the ones
  // BlueprintBehaviour copies and remaps; a new scene reference needs adding in those places too.
  if (!plat::ui::TemplateRegistry::Has("BlueprintBehaviour")) {
    plat::ui::TemplateRegistry::Register<BlueprintBehaviour>("BlueprintBehaviour", [](BlueprintBehaviour& s, plat::ui::FieldReader& f) {
      f.read("blueprint", s.blueprint);
      f.read("platfromTran", s.platfromTran);
      f.read("card1Trans", s.card1Trans);
      f.read("card2Trans", s.card2Trans);
      f.read("card3Trans", s.card3Trans);
    });
  }
}
