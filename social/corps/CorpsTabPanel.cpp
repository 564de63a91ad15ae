/*
 * Runs the shared show and hide steps, counting only the changes that CanShow or CanHide admits.
 */
#include "social/corps/CorpsTabPanel.h"

#include <memory>

void CorpsTabPanel::Awake() { initContext(std::make_shared<Corvane::UI::UIModel>()); }

void CorpsTabPanel::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (CanShow()) ++shows;
}

void CorpsTabPanel::HideMySelf() {
  if (CanHide()) ++hides;
}
