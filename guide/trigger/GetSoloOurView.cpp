#include "guide/trigger/GetSoloOurView.h"

#include "player/map/SlgManager.h"

void GetSoloOurView::action() {
  if (SlgManager* manager = SlgManager::Find()) manager->SendGetOurView();
}
