/*
 * Makes the campaign's components known by name and sets out which template fields go into which
 * members. PveManager and SelectStarMap_View are registered by name alone; the others bring a
 * reader that copies fields into the component. Where a reader asks has first, a field the
 * template lacks leaves the member as it was.
 */
#include "strategy/campaign/CampaignComponents.h"

#include <climits>
#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "platform/gesture/PanCamera.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/campaign/PveInfoPos.h"
#include "strategy/campaign/PveManager.h"
#include "strategy/campaign/SceneBehaviour.h"
#include "strategy/campaign/SelectStarMap_View.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarLink.h"
#include "strategy/campaign/StarMapBehaviour.h"
#include "strategy/campaign/StarMapMarpPos.h"
#include "strategy/campaign/StarMap_View.h"

void RegisterCampaignComponents() {
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<PveManager>("PveManager");
  TemplateRegistry::Register<SelectStarMap_View>("SelectStarMap_View");
  // A template is matched against the key strings, not the member names, so a member can be
  // renamed freely but its key must stay in step with the templates.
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
    // Read through an int that starts at the current sid, because the member has 16 bits and a
    // direct narrowing would turn 70000 into 4464 unnoticed.
    int sid = star.sid;
    f.read("sid", sid);
    if (sid < INT16_MIN || sid > INT16_MAX) {
      plat::log::warning(fmt::format("StarBehaviour: sid {} is no star row id, kept {}", sid, star.sid));
      // Leaves before linkStars and fontSize are read, so a star with a sid out of range takes
      // none of its template fields.
      return;
    }
    star.sid = static_cast<std::int16_t>(sid);
    if (f.has("linkStars")) f.read("linkStars", star.linkStars);
    f.read("fontSize", star.fontSize);
  });
  TemplateRegistry::Register<StarMapBehaviour>("StarMapBehaviour", [](StarMapBehaviour& map, plat::ui::FieldReader& f) {
    // The loop works because the six members share one type, which the first pair fixes for the
    // braced ones; a member of another type needs its own read, as panCamera has.
    for (auto [key, field] : {std::pair{"Star1", &map.Star1}, {"Star2", &map.Star2}, {"target1", &map.target1},
                              {"target2", &map.target2}, {"stars1", &map.stars1}, {"stars2", &map.stars2}}) {
      if (f.has(key)) f.read(key, *field);
    }
    if (f.has("panCamera")) f.read("panCamera", map.panCamera);
  });
  TemplateRegistry::Register<StarLink>("StarLink", [](StarLink& link, plat::ui::FieldReader& f) {
    // A template may omit stars or line and the link keeps what it has; the three values after
    // them are read without that check.
    if (f.has("stars")) f.read("stars", link.stars);
    if (f.has("line")) f.read("line", link.line);
    f.read("duration", link.duration);
    f.read("offset", link.offset);
    f.read("minDuration", link.minDuration);
  });
  TemplateRegistry::Register<StarMapMarpPos>("StarMapMarpPos", [](StarMapMarpPos& marker, plat::ui::FieldReader& f) {
    if (f.has("mark")) f.read("mark", marker.mark);
  });
  TemplateRegistry::Register<StarMap_View>("StarMap_View", [](StarMap_View& view, plat::ui::FieldReader& f) {
    if (f.has("marpPos")) f.read("marpPos", view.marpPos);
    if (f.has("m_gride")) f.read("m_gride", view.m_gride);
  });
}
