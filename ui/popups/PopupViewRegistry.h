#pragma once
// Makes a pop-up view nameable in templates, with its one field "View" (the
// data context its model binds to). Once per process and view.
#include "platform/ui/template/TemplateRegistry.h"

template <class View>
void RegisterPopupView(const char* name) {
  static const bool registered = [name] {
    plat::ui::TemplateRegistry::Register<View>(name, [](View& view, plat::ui::FieldReader& fields) {
      if (fields.has("View")) fields.read("View", view.View);
    });
    return true;
  }();
  (void)registered;
}
