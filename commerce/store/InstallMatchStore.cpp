/*
 * Checks the registry for the template name before registering the view class, so repeated calls
 * change nothing.
 */
#include "commerce/store/InstallMatchStore.h"

#include "commerce/store/POP_MatchStore_View.h"
#include "platform/ui/template/TemplateRegistry.h"

void InstallMatchStore() {
  if (!plat::ui::TemplateRegistry::Has("POP_MatchStore_View")) {
    plat::ui::TemplateRegistry::Register<POP_MatchStore_View>("POP_MatchStore_View");
  }
}
