#pragma once
// Registers a screen component under its name unless one is registered already.
#include "platform/ui/template/TemplateRegistry.h"

template <class View>
void RegisterScreenOnce(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}
