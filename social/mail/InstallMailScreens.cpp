/*
 * Ties the mailbox window's class to its template name; uninstalling removes that same name from
 * the registry.
 */
#include "social/mail/InstallMailScreens.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "social/mail/Commander_View.h"

void InstallMailScreens() {
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<Commander_View>("Commander_View");
}

void UninstallMailScreens() { plat::ui::TemplateRegistry::Unregister("Commander_View"); }
