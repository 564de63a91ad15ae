/*
 * Registers four battle component types with the template registry, each with a reader that copies
 * fields from a template into the component. The optional number fields are read only when
 * present, so a template that leaves one out keeps the component's default.
 */
#include "battle/effects/BattleComponents.h"

#include "battle/effects/AutoDestructShuriken.h"
#include "battle/effects/LocationMark.h"
#include "battle/units/GuardBehaviour.h"
#include "platform/render/Renderer.h"
#include "platform/ui/template/EngineFields.h"
#include "platform/ui/template/TemplateRegistry.h"

void RegisterBattleComponents() {
  plat::ui::TemplateRegistry::Register<plat::LineRenderer>(
      "LineRenderer", [](plat::LineRenderer& line, plat::ui::FieldReader& fields) {
        // A template without a count keeps the line's own two points.
        int count = plat::LineRenderer::kDefaultPositionCount;
        if (fields.has("positionCount")) fields.read("positionCount", count);
        line.setPositionCount(count);
      });
  plat::ui::TemplateRegistry::Register<AutoDestructShuriken>(
      "AutoDestructShuriken", [](AutoDestructShuriken& lifetime, plat::ui::FieldReader& fields) {
        // Left out, the time stays 0, and Awake then takes the particle system's duration.
        if (fields.has("destroyTime")) fields.read("destroyTime", lifetime.destroyTime);
      });
  plat::ui::TemplateRegistry::Register<LocationMark>("LocationMark", [](LocationMark& mark, plat::ui::FieldReader& fields) {
    // Taken as given; drawLocationMark raises a value that is too small.
    if (fields.has("theta")) fields.read("theta", mark.m_Theta);
  });
  plat::ui::TemplateRegistry::Register<GuardBehaviour>("GuardBehaviour", [](GuardBehaviour& guard, plat::ui::FieldReader& fields) {
    plat::ui::ReadMaterialField(fields, "hideMaterial", guard.hideMaterial);
  });
}
