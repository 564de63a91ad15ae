/*
 * Opens the whole warehouse screen and checks how its argument list picks a tab and what the
 * remaining arguments feed: the material shop, the buff tab or the link the Back button follows.
 * It then covers what happens while the screen is open, with tab switches by event, new marks
 * raised and cleared, and the tab bar's entrance. State is read from the view's panels, where
 * UIState tells whether a panel is shown. Listeners live only while the screen is shown, so an
 * event sent after hide must change nothing.
 */
#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "platform/ui/tween/Tweens.h"
#include "tests/base/storage/StorageRig.h"

namespace {

using Corvane::UI::UiTag;
using Corvane::UI::UIArgs;
using storage_testing::StorageRig;
using tabs_testing::Probe_View;

// The fields after the screen name come back as its arguments in another order: the last one, 11,
// arrives first and 100 arrives third.
constexpr const char* kLink = "TurretDeploy:0:100:11";

// One argument list with the state it must lead to. A shopTab of -1 means that the shop stays
// closed.
struct ChooseCase {
  const char* name;
  UIArgs args;
  std::int32_t tab;
  // Which of the tabs is shown: turret, equipment, material, buff, guard.
  std::array<bool, 5> shown;
  // The material shop opened, with this level tab.
  int shopTab;
  // Empty unless the fourth argument is exactly "Jump"; the row with "jump" shows that case
  // counts.
  const char* backLink;
  // Only the material tab opened without its shop announces itself, so the rows that go straight
  // to a shop tab expect 0.
  int chooseBroadcasts;
};

// For the material tab the same second argument can mean two things. [4, 2] opens the shop at
// level tab 2, but followed by a link and "Jump" it leaves the shop closed and only the link is
// kept. Numbers outside the tabs, 0 and 8 here, leave the index at 1 with none of the five listed
// panels shown.
TEST(EquipStorageViewTest, ElementZeroChoosesTheTabAndTheRestGoesWhereItBelongs) {
  const ChooseCase cases[] = {
      {"[3]", {std::int32_t{3}}, 3, {false, true, false, false, false}, -1, "", 0},
      {"[3, 42]", {std::int32_t{3}, std::int32_t{42}}, 3, {false, true, false, false, false}, -1, "", 0},
      {"[4]", {std::int32_t{4}}, 4, {false, false, true, false, false}, -1, "", 1},
      {"[4, x]", {std::int32_t{4}, std::int32_t{2}}, 4, {false, false, true, false, false}, 2, "", 0},
      {"[4, x, y]", {std::int32_t{4}, std::int32_t{1}, std::int16_t{3001}}, 4, {false, false, true, false, false}, 1, "", 0},
      {"[4, a, link, Jump]", {std::int32_t{4}, std::int32_t{2}, std::string(kLink), std::string("Jump")}, 4,
       {false, false, true, false, false}, -1, kLink, 1},
      {"[5, sid, link, Jump]", {std::int32_t{5}, std::int16_t{52}, std::string(kLink), std::string("Jump")}, 5,
       {false, false, false, true, false}, -1, kLink, 0},
      {"[5, sid, link, jump]", {std::int32_t{5}, std::int16_t{52}, std::string(kLink), std::string("jump")}, 5,
       {false, false, false, true, false}, -1, "", 0},
      {"[2]", {std::int32_t{2}}, 2, {true, false, false, false, false}, -1, "", 0},
      {"[6]", {std::int32_t{6}}, 6, {false, false, false, false, true}, -1, "", 0},
      {"[0]", {std::int32_t{0}}, 1, {false, false, false, false, false}, -1, "", 0},
      {"[8]", {std::int32_t{8}}, 1, {false, false, false, false, false}, -1, "", 0},
  };
  for (const ChooseCase& c : cases) {
    SCOPED_TRACE(c.name);
    StorageRig rig;
    int broadcasts = 0;
    // Subscribed before the screen opens, because the broadcast is sent during opening. The
    // subscription ends with each case, so counts don't run over into the next one.
    Messenger::Subscription chosen(Messenger::AddListener(
        EGameEvent::E_Choose_Equipstore_Tap, Listener<std::int32_t>(&rig, "chosen", [&](const std::int32_t& tab) {
          EXPECT_EQ(tab, 4);
          ++broadcasts;
        })));
    EquipStorage_View& v = rig.open(c.args);
    EXPECT_EQ(v.model->TabIndexProperty.get(), c.tab);
    EXPECT_EQ(v.turretPanel->m_model->UIState(), c.shown[0]);
    EXPECT_EQ(v.equipPanel->m_model->UIState(), c.shown[1]);
    EXPECT_EQ(v.materialPanel->model->UIState(), c.shown[2]);
    EXPECT_EQ(v.buffPanel->m_model->UIState(), c.shown[3]);
    EXPECT_EQ(v.guardPanel->m_model->UIState(), c.shown[4]);
    const ShopPanel_Model& shop = *v.materialPanel->ShopPanel->model;
    EXPECT_EQ(shop.UIState(), c.shopTab >= 0);
    if (c.shopTab >= 0) {
      EXPECT_EQ(shop.shopIndex, c.shopTab);
    }
    EXPECT_EQ(v.jumpBackLink, c.backLink);
    EXPECT_EQ(broadcasts, c.chooseBroadcasts);
  }
}

// With no arguments tab 1 is really entered: its panel is shown, not just its index set.
TEST(EquipStorageViewTest, OpenedWithoutArgumentsItShowsTheShipTab) {
  StorageRig rig;
  EquipStorage_View& v = rig.open({});
  EXPECT_EQ(v.model->TabIndexProperty.get(), 1);
  EXPECT_TRUE(v.shipPanel->m_model->UIState());
  EXPECT_FALSE(v.equipPanel->m_model->UIState());
}

// Nothing is held here, so material 3001 reaches the shop only through goods 40, and its count
// reads 0 instead of the entry being absent. The request for the list goes out as part of opening,
// which is why it is the last message sent.
TEST(EquipStorageViewTest, TheShopOpenedWithAMaterialSelectsItsGoodsAndAsksForTheList) {
  StorageRig rig;
  EquipStorage_View& v = rig.open({std::int32_t{4}, std::int32_t{1}, std::int16_t{3001}});
  const ShopPanel_Model& shop = *v.materialPanel->ShopPanel->model;
  ASSERT_NE(shop.chosenGoods(), nullptr);
  EXPECT_EQ(shop.chosenGoods()->sid, 40);
  ASSERT_EQ(shop.ShopList.size(), 1u);
  EXPECT_EQ(shop.ShopList.at(0)->Number(), 0) << "the goods' material joins the stores with 0";
  ASSERT_FALSE(rig.sent.empty());
  EXPECT_EQ(rig.sent.back(), "DD 0B 01");
}

// Back takes the link over any earlier screen. The link's fields become four arguments, and the
// frame after the click lets the change of screen take place.
TEST(EquipStorageViewTest, BackFollowsTheJumpLinkOutsideTheHistory) {
  StorageRig rig;
  rig.open({std::int32_t{5}, std::int16_t{52}, std::string(kLink), std::string("Jump")});
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/Back"));
  rig.frame();
  EXPECT_EQ(rig.manager->currentTag, UiTag::TurretDeploy);
  Probe_View* deploy = rig.probe(UiTag::TurretDeploy);
  ASSERT_NE(deploy, nullptr);
  ASSERT_EQ(deploy->lastArgs.size(), 4u);
  EXPECT_EQ(Corvane::UI::ArgText(deploy->lastArgs[0]), "11");
  EXPECT_EQ(Corvane::UI::ArgText(deploy->lastArgs[2]), "100");
}

TEST(EquipStorageViewTest, TheTabBarEntersOnEveryShow) {
  StorageRig rig;
  EquipStorage_View& v = rig.open({std::int32_t{1}});
  ASSERT_TRUE(v.TabTween);
  // The pointer is fetched once and read again after the screen was left and reopened, so both
  // shows must use the same tween component. It disables itself at its end, which makes enabled()
  // tell playing from finished.
  auto* entrance = v.TabTween->gameObject().GetComponent<plat::ui::TweenAlpha>();
  ASSERT_NE(entrance, nullptr);
  EXPECT_TRUE(entrance->enabled()) << "playing";
  // Twenty frames are enough for the entrance to run out.
  rig.h.frames(20);
  EXPECT_FALSE(entrance->enabled()) << "played to its end";
  rig.manager->Enter(UiTag::MainScreen);
  rig.frame();
  rig.open({std::int32_t{1}});
  EXPECT_TRUE(entrance->enabled()) << "again on the next show";
}

TEST(EquipStorageViewTest, TheMarksFollowTheStoresAndTheCellsKinds) {
  StorageRig rig;
  rig.piece(7)->IsNew = true;
  EquipStorage_View& v = rig.open({std::int32_t{0}});
  EquipStorage_Model& m = *v.model;
  EXPECT_TRUE(m.EquipNewProperty.get()) << "refreshed even when no tab is chosen";
  EXPECT_FALSE(m.MaterialNewProperty.get());
  // The event's number decides which mark is raised. No material is added between these
  // broadcasts: 3 leaves the material mark alone and 6 raises it.
  Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, std::int32_t{3});
  EXPECT_FALSE(m.MaterialNewProperty.get());
  Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, std::int32_t{6});
  EXPECT_TRUE(m.MaterialNewProperty.get());

  // Leaving the equipment tab clears the piece's new flag; a new piece shown raises the mark again.
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/EquipTab"));
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/BuffTab"));
  EXPECT_FALSE(Player::player->GetEquipment(7)->IsNew);
  EXPECT_FALSE(m.EquipNewProperty.get());
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/EquipStorage/Layout/Tab/EquipTab"));
  // The new piece is added without an event, so it is Sort that puts it in the grid and raises the
  // mark again while the tab is open.
  rig.piece(8)->IsNew = true;
  rig.equipTab().Sort();
  EXPECT_TRUE(m.EquipNewProperty.get()) << "raised while the equipment tab is shown";

  v.hide();
  Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, std::int32_t{5});
  // The mark is lowered by hand after the first broadcast, so that a listener still registered
  // would show itself by raising it on the second.
  m.EquipNewProperty.set(false);
  Messenger::Broadcast(EGameEvent::E_REFRESH_NEW, std::int32_t{5});
  EXPECT_FALSE(m.EquipNewProperty.get()) << "no listener once hidden";
  EXPECT_FALSE(v.equipPanel->m_model->UIState());
}

// The event carries a tab, a sid and a link. Naming the tab already shown is ignored as a whole,
// so the empty link doesn't wipe the one held. Moving from 5 to 3 takes the event's link, here
// empty, and swaps the panels.
TEST(EquipStorageViewTest, SwitchingWhileOpenKeepsOrReplacesTheBackLink) {
  StorageRig rig;
  EquipStorage_View& v = rig.open({std::int32_t{5}, std::int16_t{52}, std::string(kLink), std::string("Jump")});
  Messenger::Broadcast(EGameEvent::E_Select_EquipStore_Tap, std::int32_t{5}, std::int32_t{51}, std::string());
  EXPECT_EQ(v.jumpBackLink, kLink) << "the tab shown already: nothing changes";
  Messenger::Broadcast(EGameEvent::E_Select_EquipStore_Tap, std::int32_t{3}, std::int32_t{0}, std::string());
  EXPECT_EQ(v.model->TabIndexProperty.get(), 3);
  EXPECT_EQ(v.jumpBackLink, "");
  EXPECT_FALSE(v.buffPanel->m_model->UIState());
  EXPECT_TRUE(v.equipPanel->m_model->UIState());
}

}  // namespace
