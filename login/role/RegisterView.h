#pragma once
// Registers a panel view for templates under its class name, with the one
// field every view reads: "View", the DataContext its bindings hang from.
#include "platform/ui/template/TemplateRegistry.h"

template <class View>
void RegisterPanelView(const char* name) {
  plat::ui::TemplateRegistry::Register<View>(name, [](View& view, plat::ui::FieldReader& fields) {
    if (fields.has("View")) fields.read("View", view.View);
  });
}
