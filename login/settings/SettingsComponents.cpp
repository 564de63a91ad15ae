/*
 * Gathers the boot-time registrations of the settings and identity features: component names for
 * templates, and factories for the two managers.
 */
#include "login/settings/SettingsComponents.h"

#include <memory>

#include "core/GeneralManager.h"
#include "login/channel/QlmPlayerInfo_View.h"
#include "login/channel/Warning_View.h"
#include "login/identity/POP_IDCardWait.h"
#include "login/identity/POP_IDConfrimManager.h"
#include "login/identity/POP_IDConfrimWarning_view.h"
#include "login/identity/POP_IDConfrim_View.h"
#include "login/settings/GameSettingManager.h"
#include "login/settings/GameSetting_View.h"
#include "login/settings/POP_AIHelp_View.h"
#include "login/settings/POP_Language_View.h"

// A new pop-up in this group needs its Register call here, or templates can't create its component
// by name.
void RegisterSettingsComponents() {
  Warning_View::Register();
  GameSetting_View::Register();
  QlmPlayerInfo_View::Register();
  POP_IDConfrim_View::Register();
  POP_IDConfrimWarning_view::Register();
  POP_IDCardWait::Register();
  POP_Language_View::Register();
  POP_AIHelp_View::Register();
}

bool InstallSettingsManagers() {
  // Both factories are set before the results are combined, so a failure of the first doesn't skip
  // the second.
  const bool settings =
      GeneralManager::SetFactory("GameSettingManager", [] { return std::make_unique<GameSettingManager>(); });
  const bool identity =
      GeneralManager::SetFactory("POP_IDConfrimManager", [] { return std::make_unique<POP_IDConfrimManager>(); });
  return settings && identity;
}
