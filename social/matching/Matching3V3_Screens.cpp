#include "social/matching/Matching3V3_Screens.h"

#include "social/matching/InvatationPanel.h"
#include "social/matching/Matching3V3_View.h"
#include "social/matching/Pop_Invatation_View.h"
#include "social/matching/RegisterScreenOnce.h"

void InstallMatch3v3RoomScreens() {
  RegisterScreenOnce<Matching3V3_View>("Matching3V3_View");
  RegisterScreenOnce<InvatationPanel>("InvatationPanel");
  RegisterScreenOnce<Pop_Invatation_View>("Pop_Invatation_View");
}
