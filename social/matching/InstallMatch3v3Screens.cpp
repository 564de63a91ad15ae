#include "social/matching/InstallMatch3v3Screens.h"

#include "social/matching/Matching3V3History_View.h"
#include "social/matching/MatchingInterface_View.h"
#include "social/matching/POP_MatchingSuccess_View.h"
#include "social/matching/SoloEnd_View.h"
#include "social/matching/SoloHistory_View.h"
#include "social/matching/RegisterScreenOnce.h"

void InstallMatch3v3Screens() {
  RegisterScreenOnce<POP_MatchingSuccess_View>("POP_MatchingSuccess_View");
  RegisterScreenOnce<Matching3V3History_View>("Matching3V3History_View");
  RegisterScreenOnce<MatchingInterface_View>("MatchingInterface_View");
  RegisterScreenOnce<SoloEnd_View>("SoloEnd_View");
  RegisterScreenOnce<SoloHistory_View>("SoloHistory_View");
}
