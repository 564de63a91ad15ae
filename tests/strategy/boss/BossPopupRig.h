#pragma once
// The boss raid manager's rig with the raid's screens installed, their templates
// taken from the boss raid's fixture package, so the manager's replies open the
// real pop-ups; every other template comes from the rig's own sources. The raid
// screen stays a probe unless the rig is asked for the real one.
#include <filesystem>
#include <memory>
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
  // The raid screen a probe, or the real panel from the fixture template.
  enum class RaidScreen { Probe, Fixture };

  explicit BossPopupRig(RaidScreen screen = RaidScreen::Probe)
      : BossRaidRig(screen == RaidScreen::Fixture ? &installScreens : nullptr) {
    if (screen == RaidScreen::Probe) installScreens(*this);
  }

 private:
  static void installScreens(BossRaidRig& rig) {
    RegisterServiceComponents();
    auto fixtures = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "bossraid");
    ResourcesLoader::Hooks hooks;
    hooks.source = [&rig, fixtures](std::string_view path) -> ResourcesLoader::TemplatePtr {
      const std::string file = "ui/" + std::string(path);
      if (fixtures->contains(file)) return plat::ui::Template::Load(*fixtures, file);
      if (auto found = rig.fromBook(path)) return found;
      return LoadTemplateFromPackage(path);
    };
    ResourcesLoader::SetHooks(std::move(hooks));
    InstallBossRaid();
  }
};

}  // namespace boss_raid_tests
