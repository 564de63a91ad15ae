#include "strategy/boss/InstallBossRaid.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "battle/raid/CorpsBossManager.h"
#include "platform/log/Log.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"

namespace {

using Opener = std::function<void(Corvane::UI::UIManager&, const Corvane::UI::UIArgs&)>;

// The raid's pop-ups by template name.
const std::map<std::string, Opener, std::less<>>& popupOpeners() {
  static const std::map<std::string, Opener, std::less<>> openers{};
  return openers;
}

void openBossPopup(std::string_view panel, const Corvane::UI::UIArgs& args) {
  const auto& openers = popupOpeners();
  const auto found = openers.find(panel);
  if (found == openers.end()) {
    plat::log::warning(fmt::format("boss raid: no pop-up named {}, nothing shown", panel));
    return;
  }
  Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  if (!ui) {
    plat::log::warning(fmt::format("boss raid: no panel manager for {}, nothing shown", panel));
    return;
  }
  found->second(*ui, args);
}

}  // namespace

void InstallBossRaid() {
  CorpsBossManager::hooks.openPopup = openBossPopup;
}
