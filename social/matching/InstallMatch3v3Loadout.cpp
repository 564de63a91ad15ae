/*
 * Fills hooks of the shipyard, weapon and map war code with functions that ask the 3v3 manager
 * when called, so they follow its current state.
 */
#include "social/matching/InstallMatch3v3Loadout.h"

#include "base/shipyard/ShipFactoryManager.h"
#include "battle/ammo/AmmoManager.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/map/Slg.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "social/matching/POP_Matching3v3Ships_View.h"

void InstallMatch3v3Loadout() {
  ShipFactoryManager::threeVsThreeShips = [] { return Slg3v3Manager::ShipsView(); };
  AmmoManager::warAmmos = []() -> AmmoManager::AmmoMap* {
    // Null outside a 3v3 war means there are no weapons to offer from here.
    return Slg::instance().In3V3() ? &Slg3v3Manager::WarAmmos() : nullptr;
  };
  mapWarServices().BytesReadAmmos = [](Corvane::Net::ByteBuffer& rest) {
    // The manager gets the block before the 3v3 check, so it is read in other wars too.
    Slg3v3Manager::BytesReadAmmos(rest);
    if (!Slg::instance().In3V3()) return;
    // Emptied first so that weapons from an earlier loadout do not linger.
    AmmoManager::RealBattleAmmo.clear();
    for (const auto& [type, ammo] : Slg3v3Manager::BattleAmmo()) AmmoManager::RealBattleAmmo.insert(type, ammo);
  };
  if (!plat::ui::TemplateRegistry::Has("POP_Matching3v3Ships_View")) {
    plat::ui::TemplateRegistry::Register<POP_Matching3v3Ships_View>("POP_Matching3v3Ships_View");
  }
}
