/*
 * Registers the shell's component types under the names that templates use, each with a reader
 * that fills its fields. The shared dialogs go through one helper, while the two managers are
 * registered directly.
 */
#include "ui/shell/ShellComponents.h"

#include <string>

#include "platform/ui/template/TemplateRegistry.h"
#include "ui/shell/Banner_View.h"
#include "ui/shell/DialogSlg_View.h"
#include "ui/shell/Dialog_View.h"
#include "ui/shell/POP_CommonDialog.h"
#include "ui/shell/Rules_View.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

// The fields every view reads from its template.
void readView(Corvane::UI::UIInterface& view, plat::ui::FieldReader& fields) {
  // A field the template does not give keeps the value the component already has.
  if (fields.has("View")) fields.read("View", view.View);
}

template <class T>
void registerView(std::string type) {
  plat::ui::TemplateRegistry::Register<T>(std::move(type), [](T& view, plat::ui::FieldReader& fields) {
    readView(view, fields);
    // Decided at compile time: only view types with a tween member get this read, so the same
    // helper also serves views without one.
    if constexpr (requires { view.tween; }) {
      if (fields.has("tween")) fields.read("tween", view.tween);
    }
  });
}

}  // namespace

void RegisterShellComponents() {
  // The initialiser of a local static runs once per process, which makes repeated calls harmless;
  // a new component must be registered inside this lambda.
  static const bool registered = [] {
    registerView<Banner_View>("Banner_View");
    registerView<Dialog_View>("Dialog_View");
    registerView<DialogSlg_View>("DialogSlg_View");
    registerView<POP_CommonDialog>("POP_CommonDialog");
    registerView<Rules_View>("Rules_View");
    plat::ui::TemplateRegistry::Register<Corvane::UI::UITopManager>("UITopManager");
    plat::ui::TemplateRegistry::Register<Corvane::UI::UIManager>(
        "UIManager", [](Corvane::UI::UIManager& manager, plat::ui::FieldReader& fields) {
          if (fields.has("ui2dCamera")) fields.read("ui2dCamera", manager.ui2dCamera);
        });
    return true;
  }();
  (void)registered;
}
