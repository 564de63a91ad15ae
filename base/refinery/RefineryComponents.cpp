/*
 * Adds the refinery's component names to the template registry, each behind its own Has check, so
 * a second call changes nothing and an entry registered earlier under the same name stays in
 * place.
 */
#include "base/refinery/RefineryComponents.h"

#include "base/refinery/Aircraft.h"
#include "base/refinery/DredgerBehaviour.h"
#include "base/refinery/RefineBehaviour.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterRefineryComponents() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  // A field the template leaves out keeps the class default.
  if (!TemplateRegistry::Has("Aircraft")) {
    // The keys are the template's spelling and need not match the member: "autoDec" fills
    // m_AutoDec, "battleShip" fills battleShip. Renaming a member must leave its key alone.
    TemplateRegistry::Register<Aircraft>("Aircraft", [](Aircraft& a, FieldReader& f) {
      f.read("speed", a.m_speed);
      f.read("angleSpeed", a.m_angleSpeed);
      f.read("range", a.m_range);
      f.read("accurateTarget", a.m_accurateTarget);
      f.read("alwaysFly", a.m_alwaysFly);
      f.read("autoDec", a.m_AutoDec);
      f.read("battleShip", a.battleShip);
      f.read("quaterOfRange", a.m_quaterOfRange);
    });
  }
  if (!TemplateRegistry::Has("DredgerBehaviour")) TemplateRegistry::Register<DredgerBehaviour>("DredgerBehaviour");
  if (!TemplateRegistry::Has("Asteroid")) {
    TemplateRegistry::Register<Asteroid>("Asteroid", [](Asteroid& a, FieldReader& f) { f.read("HP", a.HP); });
  }
  if (!TemplateRegistry::Has("RefineBehaviour")) TemplateRegistry::Register<RefineBehaviour>("RefineBehaviour");
}
