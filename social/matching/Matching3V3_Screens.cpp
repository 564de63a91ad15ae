/*
 * Registers three room templates by name, asking the registry before each one, so an entry already
 * there stays in place.
 */
#include "social/matching/Matching3V3_Screens.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "social/matching/InvatationPanel.h"
#include "social/matching/Matching3V3_View.h"
#include "social/matching/Pop_Invatation_View.h"

namespace {

// The test goes by name alone: for a name already taken, the View type given here is ignored.
template <class View>
void registerRoomScreenOnce(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

void InstallMatch3v3RoomScreens() {
  registerRoomScreenOnce<Matching3V3_View>("Matching3V3_View");
  registerRoomScreenOnce<InvatationPanel>("InvatationPanel");
  registerRoomScreenOnce<Pop_Invatation_View>("Pop_Invatation_View");
}
