/*
 * Holds the process's one set of injected services, which setProcessServices replaces whole, and
 * reads settings and language through it. The hook tables at the end report its slots to the
 * wiring inventory.
 */
#include "core/boot/ProcessServices.h"

#include <utility>

#include "core/WiringInventory.h"
#include "platform/sys/MemoryPrefs.h"
#include "platform/ui/Localization.h"

ProcessServices& processServices() {
  static ProcessServices services;
  return services;
}

void setProcessServices(ProcessServices services) { processServices() = std::move(services); }

plat::Prefs& processPrefs() {
  ProcessServices& services = processServices();
  // The fallback store is kept in the services, so later calls see what was written to it until
  // services are injected anew.
  if (!services.prefs) services.prefs = std::make_shared<plat::MemoryPrefs>();
  return *services.prefs;
}

std::string displayLanguageCode() {
  plat::Prefs& prefs = processPrefs();
  LanguageUtil language([&prefs](std::string_view key) { return prefs.GetString(key); },
                        processServices().systemLanguage);
  return language.GetLocalLanguageStr();
}

std::string localizedText(std::string_view key) { return plat::ui::Localization::Get(key); }

// Every member has to be named or the build fails. The pointers prefs and package hold no function
// and are only counted, as are sound and touch, which have tables of their own below.
CORVANE_HOOK_TABLE(ProcessServices, "ProcessServices", processServices(), prefs, package, tables, lua, sound, touch, systemLanguage, userId, roleName, needSetAnchor, utcOffsetMinutes);

CORVANE_HOOK_TABLE(SoundHooks, "ProcessServices::sound", processServices().sound, setGlobalVolume, musicManagerExists, stopMusic, playMainTrack);

CORVANE_HOOK_TABLE(TouchHooks, "ProcessServices::touch", processServices().touch, hitsUiWidget, installGlobalFilter);
