/*
 * Connects the 3v3 screens to the rest of the game in two ways: view classes are registered under
 * their template names, and the shared MatchScreens instance is registered as the receiver of
 * match view calls. Uninstalling undoes just the second, so a later install finds the names taken
 * and only puts the receiver back.
 */
#include "social/matching/InstallMatch3v3Screens.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "player/match3v3/MatchView.h"
#include "social/matching/MatchScreens.h"
#include "social/matching/InvatationPanel.h"
#include "social/matching/Matching3V3History_View.h"
#include "social/matching/Matching3V3_View.h"
#include "social/matching/MatchingInterface_View.h"
#include "social/matching/POP_MatchAward_View.h"
#include "social/matching/POP_MatchSeasonInfo.h"
#include "social/matching/POP_MatchingSuccess_View.h"
#include "social/matching/Pop_Invatation_View.h"
#include "social/matching/SoloEnd_View.h"
#include "social/matching/SoloHistory_View.h"
#include "social/rankings/POP_MatchMission_View.h"

namespace {

// The view type must be spelled out at the call, since it cannot be deduced from the name. A name
// already in the registry keeps its present class.
template <class View>
void registerMatch3v3View(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

void InstallMatch3v3Screens() {
  registerMatch3v3View<Matching3V3_View>("Matching3V3_View");
  registerMatch3v3View<InvatationPanel>("InvatationPanel");
  registerMatch3v3View<Pop_Invatation_View>("Pop_Invatation_View");
  registerMatch3v3View<POP_MatchingSuccess_View>("POP_MatchingSuccess_View");
  registerMatch3v3View<Matching3V3History_View>("Matching3V3History_View");
  registerMatch3v3View<MatchingInterface_View>("MatchingInterface_View");
  registerMatch3v3View<SoloEnd_View>("SoloEnd_View");
  registerMatch3v3View<SoloHistory_View>("SoloHistory_View");
  registerMatch3v3View<POP_MatchAward_View>("POP_MatchAward_View");
  registerMatch3v3View<POP_MatchSeasonInfo>("POP_MatchSeasonInfo");
  registerMatch3v3View<POP_MatchMission_View>("POP_MatchMission_View");
  matchView().Register(MatchScreens::instance());
}

// Passes the same instance that was registered.
void UninstallMatch3v3Screens() { matchView().Unregister(MatchScreens::instance()); }
