#include "fleet/FleetWiring.h"

#include <utility>

#include "fleet/formation/FormatManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

void InstallFleet() {
  InstallFormatManager();
  FormatManager::Hooks& hooks = FormatManager::hooks;
  hooks.popDialog = [](const std::string& text, bool localized, std::function<void()> confirm) {
    Corvane::UI::UITopManager::popDialog(text, {}, std::move(confirm), localized);
  };
  hooks.playSound = [](const std::string& sound) { SoundKit::playSound(sound); };
}
