/*
 * Registers the tooltip component by name, unless that name is already taken.
 */
#include "scene/scripts/BMTip.h"

#include "platform/ui/template/TemplateRegistry.h"

void RegisterBMTip() {
  if (!plat::ui::TemplateRegistry::Has("BMTip")) plat::ui::TemplateRegistry::Register<BMTip>("BMTip");
}
