#pragma once
// The boss raid manager's rig with the raid's screens installed, their templates
// taken from the boss raid's fixture package, so the manager's replies open the
// real pop-ups; every other template comes from the rig's own sources.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/res/Package.h"
#include "platform/ui/template/Template.h"
#include "strategy/boss/InstallBossRaid.h"
#include "tests/battle/raid/BossRaidRig.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/ServiceComponents.h"
#include "ui/services/TemplateFiles.h"

namespace boss_raid_tests {

class BossPopupRig : public BossRaidRig {
 public:
  BossPopupRig() : fixtures_(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "bossraid") {
    RegisterServiceComponents();
    ResourcesLoader::Hooks hooks;
    hooks.source = [this](std::string_view path) -> ResourcesLoader::TemplatePtr {
      const std::string file = "ui/" + std::string(path);
      if (fixtures_.contains(file)) return plat::ui::Template::Load(fixtures_, file);
      if (auto found = fromBook(path)) return found;
      return LoadTemplateFromPackage(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    InstallBossRaid();
  }

 private:
  plat::Package fixtures_;
};

}  // namespace boss_raid_tests
