// The commander window's mission tab, the missions feature's: the package window
// with it binds whole, and the tab is switched on by the window's mission tab and
// off when the window leaves it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "guide/missions/InstallMissionScreens.h"
#include "guide/missions/Mission_View.h"
#include "platform/ui/tween/PlayTween.h"
#include "player/Player.h"
#include "social/mail/Commander_Model.h"
#include "social/mail/Commander_View.h"
#include "tests/social/mail/CommanderRig.h"
#include "tests/support/BindingCheck.h"
#include "tests/support/MissionRows.h"
#include "tests/support/UiEffects.h"

namespace {

using mailbox_testing::CommanderRig;

TEST(CommanderMails, ThePackageWindowBindsOnlyWhatItsModelsHold) {
  InstallMissionScreens();
  CommanderRig rig;
  rig.mails({{.uid = 1, .attachments = 1, .leftTime = 1}});
  rig.reports({{.uid = 7, .leftTime = static_cast<std::int32_t>(mailbox_testing::kNow - 60)}});
  Commander_Model& m = rig.open({std::int32_t{2}});
  m.OptionMail();
  m.OptionIndex(1);
  rig.frame();
  ASSERT_EQ(m.Reports.size(), 1u);
  ASSERT_EQ(m.AwardList.size(), 1u);
  EXPECT_EQ(testing_support::UnresolvedBindings(rig.view()->gameObject()), std::vector<std::string>{});
}

TEST(CommanderMails, TheMissionViewFollowsTab1AndTab2ClearsTheReportFlags) {
  InstallMissionScreens();
  CommanderRig rig;
  Player::player->NewReport = 1;
  Commander_Model& m = rig.open();
  EXPECT_TRUE(m.ReportNew.get());
  Mission_View& missions = dynamic_cast<Mission_View&>(*rig.view()->missionView.get());
  EXPECT_TRUE(m.Option(Commander_Model::TAB_MISSION));
  EXPECT_TRUE(missions.isvisible);
  EXPECT_GT(missions.model->listeners(), 0u);
  int opened = 0;
  auto heard = Messenger::AddListener(EGameEvent::E_OnOpenBattleReport, Listener<>(&opened, "t", [&] { ++opened; }));
  m.OptionReport();
  EXPECT_FALSE(missions.isvisible);
  EXPECT_EQ(missions.model->listeners(), 0u) << "switched off: no listeners";
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(m.ReportNew.get());
  EXPECT_EQ(Player::player->NewReport, 0);
}

// The package's row: its reward holder, where a claim's effect plays, and the refresh
// tween and effect its refresh button plays.
TEST(CommanderMissions, ThePackageRowPlaysItsRefreshTween) {
  InstallMissionScreens();
  CommanderRig rig;
  UIEffectManager& effects = testing_support::installEffects(rig);
  testing_support::shareUiCamera(rig);
  auto refreshable = testing_support::missionRow(30, 2, 1, 5);
  refreshable->canRefresh = true;
  testing_support::holdMissions({refreshable});
  Commander_Model& m = rig.open();
  ASSERT_TRUE(m.Option(Commander_Model::TAB_MISSION));
  rig.frame();
  Mission_View& missions = dynamic_cast<Mission_View&>(*rig.view()->missionView.get());
  ASSERT_EQ(missions.model->MissionList.size(), 1u);
  MissionRowData& row = *missions.model->MissionList.ptrAt(0);
  plat::GameObject* widget = row.itemObject.get();
  ASSERT_NE(widget, nullptr);
  EXPECT_NE(widget->FindChild("Reward"), nullptr);
  // The list moves off where the row stood, so that the effect shows where it plays.
  plat::Transform& list = widget->parent()->transform();
  list.setLocalPosition(list.localPosition() + plat::Vector3{40.0f, 30.0f, 0.0f});
  row.RefreshClick();
  EXPECT_TRUE(testing_support::PlaysAt(effects, "UI_Eff_mission_refresh", widget));
  plat::ui::PlayTween* tween = row.refreshTween.get();
  ASSERT_NE(tween, nullptr);
  EXPECT_EQ(&tween->gameObject(), widget->FindChild("refresh"));
  EXPECT_TRUE(tween->playing());
  EXPECT_EQ(rig.requests.count(3016, 2), 1u);
}

}  // namespace
