#include "social/matching/InstallMatch3v3Screens.h"

#include "platform/ui/template/TemplateRegistry.h"
#include "social/matching/Matching3V3History_View.h"
#include "social/matching/MatchingInterface_View.h"
#include "social/matching/POP_MatchAward_View.h"
#include "social/matching/POP_MatchSeasonInfo.h"
#include "social/matching/POP_MatchingSuccess_View.h"
#include "social/matching/SoloEnd_View.h"
#include "social/matching/SoloHistory_View.h"
#include "social/rankings/POP_MatchMission_View.h"

namespace {

template <class View>
void registerOnce(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

void InstallMatch3v3Screens() {
  registerOnce<POP_MatchingSuccess_View>("POP_MatchingSuccess_View");
  registerOnce<Matching3V3History_View>("Matching3V3History_View");
  registerOnce<MatchingInterface_View>("MatchingInterface_View");
  registerOnce<SoloEnd_View>("SoloEnd_View");
  registerOnce<SoloHistory_View>("SoloHistory_View");
  registerOnce<POP_MatchAward_View>("POP_MatchAward_View");
  registerOnce<POP_MatchSeasonInfo>("POP_MatchSeasonInfo");
  registerOnce<POP_MatchMission_View>("POP_MatchMission_View");
}
