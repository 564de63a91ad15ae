/*
 * Registers eight screen components with the template registry, each under its own class name, the
 * first time the function is called.
 */
#include "guide/missions/InstallMissionScreens.h"

#include "guide/missions/AllAchieves_View.h"
#include "guide/missions/AllMissions_View.h"
#include "guide/missions/DailyMissions_View.h"
#include "guide/missions/DailyQuest_View.h"
#include "guide/missions/MainMission_View.h"
#include "guide/missions/Mission_View.h"
#include "guide/missions/POP_Promotion.h"
#include "guide/missions/Pop_RewardTip.h"
#include "platform/ui/template/TemplateRegistry.h"

void InstallMissionScreens() {
  // The initializer of a function-local static runs once, so a second call finds it done and
  // registers nothing again.
  static const bool registered = [] {
    using plat::ui::FieldReader;
    using plat::ui::TemplateRegistry;
    TemplateRegistry::Register<AllMissions_View>("AllMissions_View");
    TemplateRegistry::Register<MainMission_View>("MainMission_View");
    TemplateRegistry::Register<DailyMissions_View>("DailyMissions_View");
    TemplateRegistry::Register<DailyQuest_View>("DailyQuest_View");
    TemplateRegistry::Register<Mission_View>("Mission_View");
    TemplateRegistry::Register<AllAchieves_View>("AllAchieves_View");
    TemplateRegistry::Register<POP_Promotion>("POP_Promotion");
    // This registration adds a field reader: "tip" is copied only if the template has it,
    // otherwise the component keeps its own value.
    TemplateRegistry::Register<Pop_RewardTip>("Pop_RewardTip", [](Pop_RewardTip& tip, FieldReader& f) {
      if (f.has("tip")) f.read("tip", tip.tip);
    });
    return true;
  }();
  (void)registered;
}
