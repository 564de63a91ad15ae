/*
 * Sends the view request through the map manager if one exists; otherwise the action does nothing
 * and reports nothing.
 */
#include "guide/trigger/GetSoloOurView.h"

#include "player/map/SlgManager.h"

void GetSoloOurView::action() {
  if (SlgManager* manager = SlgManager::Find()) manager->SendGetOurView();
}

const plat::refl::Fields<GetSoloOurView>& GetSoloOurView::fields() {
  static const auto f = plat::refl::Fields<GetSoloOurView>("GetSoloOurView")
                            .base<Corvane::Trigger::Action>();
  return f;
}
