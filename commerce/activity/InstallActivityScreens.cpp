/*
 * Makes the view classes of the activity, reward and month-card panels available to the template
 * registry under their string names. A small helper puts a presence check in front of the
 * registration, which lets the installer run repeatedly.
 */
#include "commerce/activity/InstallActivityScreens.h"

#include "commerce/activity/ActivityCells.h"
#include "commerce/activity/FestivalActivity_View.h"
#include "commerce/activity/ItemCollection.h"
#include "commerce/activity/NoviceActivity_View.h"
#include "commerce/activity/GrowUpAct_view.h"
#include "commerce/activity/POP_ChooseShip.h"
#include "commerce/activity/POP_Exchange.h"
#include "commerce/activity/POP_GetAwardSuccess.h"
#include "commerce/activity/POP_ShowGetAward.h"
#include "commerce/activity/WeekReward_View.h"
#include "commerce/store/MonthCardReward_View.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace {

// The first class registered under a name stays, whichever code put it there.
template <class View>
void registerActivityView(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<View>(name);
}

}  // namespace

// The string is the key that the presence check looks up, so a new view must bring an unused one:
// with a name already taken, its class would be left out silently.
void InstallActivityScreens() {
  registerActivityView<Activity_View>("Activity_View");
  registerActivityView<FestivalActivity_View>("FestivalActivity_View");
  registerActivityView<POP_Exchange_View>("POP_Exchange_View");
  registerActivityView<POP_ChooseShip_View>("POP_ChooseShip_View");
  registerActivityView<POP_GetAwardSuccess>("POP_GetAwardSuccess");
  registerActivityView<WeekReward_View>("WeekReward_View");
  registerActivityView<MonthCardReward_View>("MonthCardReward_View");
  registerActivityView<POP_ShowGetAward_View>("POP_ShowGetAward_View");
  registerActivityView<ItemCollection_View>("ItemCollection_View");
  registerActivityView<GrowUpAct_view>("GrowUpAct_view");
  registerActivityView<NoviceActivity_View>("NoviceActivity_View");
}
