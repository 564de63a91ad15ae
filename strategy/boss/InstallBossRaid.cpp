/*
 * Connects the boss raid's views to the UI. InstallBossRaid registers each view under its template
 * name and then gives the boss manager a hook through which it can open pop-ups by name. The hook
 * looks the name up in a fixed table whose entries load the matching view class, so a pop-up needs
 * both a registration and a table entry.
 */
#include "strategy/boss/InstallBossRaid.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "battle/raid/CorpsBossManager.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/boss/BossMapComponents.h"
#include "strategy/boss/BossMapView_View.h"
#include "strategy/boss/BossView_View.h"
#include "strategy/boss/POP_AtkBossContribution_View.h"
#include "strategy/boss/POP_BossBattleEnd_View.h"
#include "strategy/boss/POP_BossMonsterList_View.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIManager.h"

namespace {

using Opener = std::function<void(Corvane::UI::UIManager&, const Corvane::UI::UIArgs&)>;

// Fixes the view type at compile time behind a common signature, so a name known only at run time
// can still reach the right LoadOtherView.
template <class View>
Opener opener() {
  return [](Corvane::UI::UIManager& ui, const Corvane::UI::UIArgs& args) { ui.LoadOtherView<View>(View::kTemplate, args); };
}

// The raid's pop-ups by template name.
const std::map<std::string, Opener, std::less<>>& popupOpeners() {
  // Built on the first call and then shared. The transparent std::less<> lets find take a
  // string_view without building a std::string.
  static const std::map<std::string, Opener, std::less<>> openers{
      {POP_BossBattleEnd_View::kTemplate, opener<POP_BossBattleEnd_View>()},
      {POP_AtkBossContribution_View::kTemplate, opener<POP_AtkBossContribution_View>()},
      {POP_BossMonsterList_View::kTemplate, opener<POP_BossMonsterList_View>()},
  };
  return openers;
}

// An unknown name or an absent UI manager ends in a warning, so the manager's code need not handle
// a failure.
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
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<BossView_View>("BossView_View");
  TemplateRegistry::Register<BossMapView_View>("BossMapView_View");
  RegisterBossMapComponents();
  TemplateRegistry::Register<POP_BossMonsterList_View>("POP_BossMonsterList_View");
  TemplateRegistry::Register<POP_BossBattleEnd_View>("POP_BossBattleEnd_View");
  TemplateRegistry::Register<POP_AtkBossContribution_View>("POP_AtkBossContribution_View");
  // Set last, so that by the time the hook can be called the templates are registered.
  CorpsBossManager::hooks.openPopup = openBossPopup;
}
