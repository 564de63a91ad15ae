/*
 * Holds the one table of host calls that the player model uses, along with two small helpers for
 * its screens. The table is built on the first call with only the stored level wired; other
 * subsystems fill in the rest.
 */
#include "player/PlayerServices.h"

#include "core/WiringInventory.h"
#include "core/tools/PlayerValues.h"
#include "platform/ui/Localization.h"

PlayerServices& playerServices() {
  static PlayerServices services = [] {
    PlayerServices s;
    s.storedLevel = [] { return PlayerValues::GetInt("Level"); };
    s.storeLevel = [](std::int32_t level) { PlayerValues::SetInt("Level", level); };
    return s;
  }();
  return services;
}

CORVANE_HOOK_TABLE(PlayerServices, "PlayerServices", playerServices(), storedLevel, storeLevel, callHost, setPushAlias,
                   setPushTags, currentLanguage, accountPlatform, loginArgument, onSnapshotStart);

Corvane::UI::UIArgs blueprintRevealArgs(const std::vector<std::shared_ptr<Blueprint>>& gained,
                                        const std::shared_ptr<Blueprint>& old) {
  // The list stays one element, and a replaced blueprint adds a second; without one the arguments
  // have size 1, not a null at element 1.
  Corvane::UI::UIArgs args{gained};
  if (old) args.emplace_back(old);
  return args;
}

std::string localizedKey(const std::string& key) { return plat::ui::Localization::Get(key); }
