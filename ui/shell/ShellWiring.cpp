/*
 * Installs the shell's components, waiting screen and red-point manager, and routes the network
 * pump's UI hooks to the overlay and the panel manager. The hooks look the panel manager up on
 * each call instead of capturing it, so they can be wired before one exists.
 */
#include "ui/shell/ShellWiring.h"

#include <memory>

#include "core/GeneralManager.h"
#include "net/pump/ClientHooks.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/RedPointManager.h"
#include "ui/shell/ShellComponents.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace Corvane::UI {

bool InstallShell() {
  // Comes first because the component names must be known before a template that uses them is
  // read.
  RegisterShellComponents();
  UITopManager::WaitingScreen();
  // The leading :: picks the global RedPointManager from inside this namespace.
  return GeneralManager::SetFactory("RedPointManager", [] { return std::make_unique<::RedPointManager>(); });
}

void WireClientUiHooks(Net::UiHooks& hooks) {
  hooks.popWarning = [](const std::string& text, bool translated) { UITopManager::popWarning(text, {}, translated); };
  hooks.popDialog = [](const std::string& key, Net::Callback cancel, Net::Callback confirm, bool logoutForm) {
    UITopManager::popDialog(key, std::move(cancel), std::move(confirm), false, logoutForm);
  };
  // Answers false when there is no panel manager, so the caller can tell that nothing was
  // released.
  hooks.releasePanels = [] {
    UIManager* manager = UIManager::Instance();
    if (!manager) return false;
    manager->Release();
    return true;
  };
  hooks.hideInputKey = [] {
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    // Deselects the current input field, if there is one.
    if (plat::ui::TextInput* input = manager->currentInput()) input->setSelected(false);
  };
  hooks.clearAllBattleSrc = [] { ResourcesLoader::ClearAllBattleSrc(); };
}

}  // namespace Corvane::UI
