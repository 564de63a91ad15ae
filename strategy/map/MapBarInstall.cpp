/*
 * Registers the map bar's components with the template registry and connects the replay report to
 * the status bar. Each reader lambda fills a component's members from template fields looked up by
 * name. InstallMapBar runs both steps.
 */
#include "strategy/map/MapBarInstall.h"

#include "battle/session/ReplayReport.h"
#include "platform/ui/Label.h"
#include "platform/ui/template/FieldReader.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "strategy/map/FollowUI.h"
#include "strategy/map/MarkEffect.h"
#include "strategy/map/MarpPos.h"
#include "strategy/map/RollingAnnounceItem.h"
#include "strategy/map/SLGStatusBar_View.h"
#include "strategy/map/SlgStausBehavior.h"
#include "strategy/map/SoloGuidePos.h"

namespace {

void registerComponents() {
  using plat::ui::FieldReader;
  using plat::ui::TemplateRegistry;
  TemplateRegistry::Register<SLGStatusBar_View>("SLGStatusBar_View");
  // This type brings its own registration, so its fields are not listed here.
  RollingAnnounceItem::Register();
  TemplateRegistry::Register<SlgStausBehavior>("SlgStausBehavior", [](SlgStausBehavior& status, FieldReader& fields) {
    fields.read("readyLab", status.readyLab);
    fields.read("matchingLab", status.matchingLab);
  });
  TemplateRegistry::Register<MarpPos>("MarpPos", [](MarpPos& pointers, FieldReader& fields) {
    fields.read("mark", pointers.mark);
  });
  TemplateRegistry::Register<MarkEffect>("MarkEffect", [](MarkEffect& effect, FieldReader& fields) {
    fields.read("uicamera", effect.uicamera);
    fields.read("followUI", effect.followUI);
    fields.read("TL_Anchor", effect.TL_Anchor);
    fields.read("BR_Anchor", effect.BR_Anchor);
    // The cell is read here and again for FollowUI, as each component holds its own pair.
    fields.read("baseX", effect.baseX);
    fields.read("baseY", effect.baseY);
  });
  TemplateRegistry::Register<FollowUI>("FollowUI", [](FollowUI& pointer, FieldReader& fields) {
    fields.read("baseX", pointer.baseX);
    fields.read("baseY", pointer.baseY);
  });
  TemplateRegistry::Register<SoloGuidePos>("SoloGuidePos");
}

}  // namespace

void InstallMapBar() {
  registerComponents();
  // The hook captures nothing and looks the bar up at each call, so it can be set before a bar
  // exists and does nothing while there is none.
  ReplayReport::hideSlgStatusBar = [] {
    if (SLGStatusBar_View* bar = SLGStatusBar_View::instance.get()) bar->hide();
  };
}
