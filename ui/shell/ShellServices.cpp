/*
 * Holds the one set of shell services that the whole shell reads.
 */
#include "ui/shell/ShellServices.h"

#include <utility>

#include "core/WiringInventory.h"
#include "platform/ui/Localization.h"

namespace Corvane::UI {

ShellServices& shellServices() {
  // Built on the first call, so it is ready even for code that runs during static initialisation.
  static ShellServices services;
  return services;
}

// Assigns into the same object, so references from shellServices() stay valid but see the new
// entries.
void setShellServices(ShellServices services) { shellServices() = std::move(services); }

std::string Localize(std::string_view key) { return plat::ui::Localization::Get(key); }

}  // namespace Corvane::UI

// Names every entry of ShellServices by hand; extend it along with the struct.
CORVANE_HOOK_TABLE(Corvane::UI::ShellServices, "ShellServices", Corvane::UI::shellServices(), beginTriggerLoad, roleNeedsNaming, sendClientLogin, hasBuilding, homeStation, hasCorps, goToPlanet, storeType, enterPveBattle, storeOrder, showStatusBar);
