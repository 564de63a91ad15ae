/*
 * Shows the rules panel with the main status bar, which is requested through an optional shell
 * service before the base show, and hands going back to the panel manager.
 */
#include "ui/shell/Rules_View.h"

#include "ui/shell/ShellServices.h"
#include "ui/shell/UIManager.h"

void Rules_View::Awake() {
  model = std::make_shared<Rules_Model>();
  initContext(model);
}

void Rules_View::show(const Corvane::UI::UIArgs& args) {
  if (const auto& statusBar = Corvane::UI::shellServices().showStatusBar) statusBar();
  UIInterface::show(args);
}

void Rules_View::back() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}
