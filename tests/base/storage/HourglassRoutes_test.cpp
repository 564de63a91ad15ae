/*
 * Follows the two routes of an hourglass row's Use. With units held it sends a use request and
 * broadcasts that one was used; with none held it leads to the warehouse's buff tab, selects that
 * hourglass and hands over a link for the way back. The first test feeds rows by hand, while the
 * second goes the full circle from the deployment screen through the upgrade pop-up to the
 * warehouse and back.
 */
#include <gtest/gtest.h>

#include "base/speedup/TimeHourglassItem.h"
#include "base/turrets/deploy/TurretDeploy_View.h"
#include "base/turrets/upgrade/POP_TurretOrGuardUp.h"
#include "core/contents/GameContents.h"
#include "core/Messenger.h"
#include "platform/ui/TextInput.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/base/storage/StorageRig.h"

namespace {

using Corvane::UI::UiTag;
using storage_testing::Bytes;
using storage_testing::StorageRig;

// Builds an hourglass that isn't in the player's store, so the count passed here alone decides
// which route Use takes.
std::shared_ptr<TimeHourglass> glass(std::int16_t sid, std::int32_t count) {
  auto h = std::make_shared<TimeHourglass>();
  h->sid = sid;
  h->count = count;
  return h;
}

TEST(HourglassRoutesTest, UseSendsTheChosenCountEvenZeroOrLeadsToTheBuffTab) {
  StorageRig rig;
  int uses = 0;
  Messenger::Subscription used(
      Messenger::AddListener(EGameEvent::E_UseTimeHourGlass, Listener<>(&rig, "used", [&] { ++uses; })));
  TimeHourglassItem held;
  held.Refresh(glass(51, 3), 3, 100, 0, "TurretDeploy:0:100:11");
  // The input is clamped to between 0 and the held count: 10 becomes 3 and -2 becomes 0. The lower
  // end is 0, unlike the resolve pop-up for materials, which stops at 1.
  held.InputCount("10");
  EXPECT_EQ(held.CurrentCountProperty.get(), 3);
  held.InputCount("-2");
  EXPECT_EQ(held.CurrentCountProperty.get(), 0);
  held.InputCount("");
  // A number followed by other characters isn't read as far as it goes: "2x" doesn't become 2.
  held.InputCount("2x");
  EXPECT_EQ(held.CurrentCountProperty.get(), 0) << "empty or not a number: unchanged";
  // The row's widget: typing in its count input sets the count; a refresh shows 1 there.
  plat::GameObject& widget = rig.h.engine().CreateObject("row");
  // The input has to sit at Count/Value below the row before ItemObjectInit runs, as that call
  // connects it to the item.
  plat::GameObject& count = rig.h.engine().CreateObject("Count", &widget);
  auto& input = rig.h.engine().CreateObject("Value", &count).AddComponent<plat::ui::TextInput>();
  held.ItemObjectInit(widget);
  input.setValue("2");
  EXPECT_EQ(held.CurrentCountProperty.get(), 2);
  // The same values are passed again, so the reset from 2 to 1 comes from the refresh itself.
  held.Refresh(held.hourglass(), 3, 100, 0, held.link());
  EXPECT_EQ(input.value(), "1");
  held.InputCount("0");
  const auto sends = rig.sent.size();
  held.Use();
  ASSERT_EQ(rig.sent.size(), sends + 1) << "a count of 0 is sent as it is";
  // Eight characters are three bytes in hex; the rest of the message isn't compared.
  EXPECT_EQ(rig.sent.back().substr(0, 8), "DA 0B 03");
  EXPECT_EQ(uses, 1);

  // None held, another panel current: the warehouse opens outside the history.
  TimeHourglassItem none;
  none.Refresh(glass(52, 0), 3, 100, 0, "TurretDeploy:0:100:11");
  rig.manager->Enter(UiTag::TurretDeploy);
  rig.frame();
  // A copy, taken before Use, so that it can be compared with the history after the warehouse has
  // opened.
  const auto history = rig.manager->UIHistory;
  none.Use();
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::EquipStorage);
  EXPECT_EQ(rig.manager->UIHistory, history);
  EquipStorage_View& v = rig.view();
  EXPECT_EQ(v.model->TabIndexProperty.get(), 5);
  EXPECT_EQ(v.jumpBackLink, "TurretDeploy:0:100:11");
  EXPECT_EQ(rig.buffTab().selectedCell()->sid(), 52);

  // None held with the warehouse current: the tab switch, here to the buff tab from another.
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/EquipTab"));
  TimeHourglassItem other;
  other.Refresh(glass(51, 0), 5, 200, 0, "TurretFactory:1:200:0");
  // No frame is run after this call: with the warehouse current the tab is switched at once by
  // event, with no change of screen to wait for.
  other.Use();
  EXPECT_EQ(v.model->TabIndexProperty.get(), 5);
  EXPECT_EQ(v.jumpBackLink, "TurretFactory:1:200:0");
  EXPECT_EQ(rig.buffTab().selectedCell()->sid(), 51);
  const auto unchanged = rig.sent.size();
  other.Use();
  EXPECT_EQ(rig.sent.size(), unchanged) << "the buff tab shown already: nothing happens";
  // Still the one use from the held row, so the route to the buff tab doesn't report a use.
  EXPECT_EQ(uses, 1);
}

TEST(HourglassRoutesTest, AnUnheldHourglassInTheDeploymentPopupLeadsToTheBuffTabAndBack) {
  // The real deployment screen is loaded here, because its view and pop-up are part of the route.
  StorageRig rig({"TurretDeploy"});
  GameContents::setContents(std::make_shared<GameContents>());
  rig.idleTurrets(1, 100);
  rig.manager->Enter(UiTag::TurretDeploy, {std::int32_t{11}});
  rig.frame();
  auto* deploy = rig.panelComponent<TurretDeploy_View>(UiTag::TurretDeploy);
  ASSERT_NE(deploy, nullptr);
  StorageRig::reply(TurretManager::TURRET_UPGRADE_RSP, Bytes().u8(1).i32(0).i32(1000).i32(100).i32(120).i32(300));
  // The deployment cell opens the upgrade pop-up of its turret.
  ASSERT_EQ(deploy->model->turretListButtons.size(), 1u);
  deploy->model->turretListButtons.at(0)->EnterDetail();
  rig.frame();
  auto* popup = rig.popup<POP_TurretOrGuardUp_View>(kUnitUpgradePopup);
  ASSERT_NE(popup, nullptr);
  auto& rows = popup->m_model->TimeHourglassList;
  ASSERT_EQ(rows.size(), 2u);
  TimeHourglassItem& row = *rows.at(0);
  ASSERT_EQ(row.hourglass()->count, 0);
  // The pop-up builds the link itself: 100 is the turret's uid and 11 the station the screen was
  // entered with. Back relies on both to find its way.
  EXPECT_EQ(row.link(), "TurretDeploy:0:100:11");
  // Copied before Use, since the row belongs to the pop-up that is about to be left.
  const std::int16_t sid = row.hourglass()->sid;
  row.Use();
  rig.frame();

  EquipStorage_View& v = rig.view();
  EXPECT_EQ(rig.manager->currentTag, UiTag::EquipStorage);
  EXPECT_TRUE(v.buffPanel->m_model->UIState());
  EXPECT_EQ(rig.buffTab().selectedCell()->sid(), sid);
  EXPECT_EQ(v.jumpBackLink, "TurretDeploy:0:100:11");
  // Back takes the jump form: the station, its idle tab, the turret selected and
  // its upgrade pop-up opened again a moment later.
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/Back"));
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::TurretDeploy);
  EXPECT_EQ(deploy->curStationUid, 11);
  EXPECT_EQ(deploy->model->TabIndex(), TurretDeploy_Model::TAB_IDLE);
  ASSERT_NE(deploy->model->lastSelectedTurretStore(), nullptr);
  EXPECT_EQ(deploy->model->lastSelectedTurretStore()->uid, 100);
  // The pop-up is reopened after a short delay, so time has to pass before it can be found.
  rig.advance(0.2f);
  auto shown = rig.upgradeCell();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown.get(), deploy->model->lastSelectedTurretStore().get());
  // This is static and outlives the rig, so it is cleared for the tests that follow.
  ColonizeShipBehaviour::current = {};
}

}  // namespace
