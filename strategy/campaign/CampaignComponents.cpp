#include "strategy/campaign/CampaignComponents.h"

#include <climits>
#include <cstdint>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "platform/ui/Label.h"
#include "strategy/campaign/PveInfoPos.h"
#include "strategy/campaign/PveManager.h"
#include "strategy/campaign/SceneBehaviour.h"
#include "strategy/campaign/SelectStarMap_View.h"
#include "strategy/campaign/StarBehaviour.h"

void RegisterCampaignComponents() {
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<PveManager>("PveManager");
  TemplateRegistry::Register<SelectStarMap_View>("SelectStarMap_View");
  TemplateRegistry::Register<PveInfoPos>("PveInfoPos", [](PveInfoPos& pos, plat::ui::FieldReader& f) {
    f.read("LeftObj", pos.LeftObj);
    f.read("RightObj", pos.RightObj);
    f.read("LockObj", pos.LockObj);
    f.read("LeftLable", pos.LeftLable);
    f.read("RightLabel", pos.RightLabel);
  });
  TemplateRegistry::Register<SceneBehaviour>("SceneBehaviour", [](SceneBehaviour& scene, plat::ui::FieldReader& f) {
    f.read("fileName", scene.fileName);
  });
  TemplateRegistry::Register<StarBehaviour>("StarBehaviour", [](StarBehaviour& star, plat::ui::FieldReader& f) {
    int sid = star.sid;
    f.read("sid", sid);
    if (sid < INT16_MIN || sid > INT16_MAX) {
      plat::log::warning(fmt::format("StarBehaviour: sid {} is no star row id, kept {}", sid, star.sid));
      return;
    }
    star.sid = static_cast<std::int16_t>(sid);
  });
}
