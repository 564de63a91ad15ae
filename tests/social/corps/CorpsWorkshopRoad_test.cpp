// The corps workshop road over loopback against the stand-in game server: "me", the
// master of "c1", opens the tech tab with its buff times, upgrades the shield from the
// detail and buys the engine's buff; on the ship tab sees the stage's models, orders a
// carrier, watches the countdown, speeds the scout up, cancels the carrier and sees the
// scout finish; in the contribution store sees the cells in order and exchanges two of
// a goods; then hands map mineral to "Kite" from the map war's contribution row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/tables/rows/Techs.h"
#include "core/timer/TimeEvent.h"
#include "player/Player.h"
#include "social/store/ConStoreItem.h"
#include "tests/social/corps/CorpsWorkshopRoadRig.h"

namespace corps_workshop_road {

using Corvane::UI::UiTag;
using testing_support::CorpsScript;
using testing_support::CorpsWorkshopRoadRig;
using Strings = std::vector<std::string>;
using Ids = std::vector<std::int16_t>;


class CorpsWorkshopRoad : public ::testing::Test {
 protected:
  // Runs the action and checks the requests ("main/sub") and replies it brought.
  void expectTraffic(const std::function<void()>& action, const Strings& requests, const Ids& replies,
                     const char* what) {
    bool done = false;
    const auto traffic = rig.step(action, requests.size(), replies.size(), done);
    ASSERT_TRUE(done) << what << ": " << traffic.requests.size() << " requests, " << traffic.replies.size()
                      << " replies";
    Strings ids;
    for (const auto& r : traffic.requests) ids.push_back(r.ids);
    EXPECT_EQ(ids, requests) << what;
    EXPECT_EQ(traffic.replies, replies) << what;
    lastHex = traffic.requests.empty() ? std::string() : traffic.requests.back().hex;
  }
  std::string shownModel() const { return rig.scene.shown(); }
  float shownScale() const {
    const plat::GameObject* model = rig.scene.stage() ? rig.scene.stage()->shownModel() : nullptr;
    return model ? model->transform().localScale().x : 0.0f;
  }
  std::vector<std::string> slotIcons() {
    std::vector<std::string> icons;
    for (const auto& slot : rig.ships().WaitShipList.items()) icons.push_back(slot->IconProperty.get());
    return icons;
  }

  CorpsWorkshopRoadRig rig;
  std::string lastHex;
};

TEST_F(CorpsWorkshopRoad, UpgradesTechsBuildsShipsSpendsContributionAndHandsOverMineral) {
  ASSERT_TRUE(rig.loginWithContribution());
  rig.takeReplies();
  expectTraffic([&] { rig.manager->Enter(UiTag::Corps, {std::int32_t{Corps_Model::TAB_MEMBER}}); },
                {"3021/27", "3021/12"}, {1168, 1113}, "the corps screen");
  ASSERT_TRUE(rig.view());

  // The tech tab: the buff times mark the shield bought; the map tech on its own list.
  expectTraffic([&] { rig.view()->model->OptionTech(); }, {"3021/46"}, {1300}, "the tech tab");
  ASSERT_EQ(rig.tech().TechList.items().size(), 2u);
  ASSERT_EQ(rig.tech().SLGTechList.items().size(), 1u);
  EXPECT_EQ(rig.tech().TechTabProperty.get(), CorpsTechPanel_Model::TECH_PERSON);
  auto shield = rig.personalTech(CorpsScript::kShieldType);
  auto engine = rig.personalTech(2);
  ASSERT_TRUE(shield && engine);
  EXPECT_TRUE(shield->BoughtProperty.get());
  EXPECT_EQ(shield->TimeLeftProperty.get(), Player::getRemainTime(CorpsScript::kShieldBuffLeft));
  EXPECT_FALSE(engine->BoughtProperty.get());
  EXPECT_TRUE(engine->IsZeroLevelProperty.get());
  EXPECT_TRUE(rig.tech().SLGTechList.items().front()->IsMaxProperty.get());

  // The shield's detail and its upgrade: the level rises, the detail closes, the buff
  // times are asked again and mark the new level's record.
  shield->Upgrade();
  EXPECT_TRUE(rig.tech().IsShowDetail_UPProperty.get());
  EXPECT_TRUE(rig.tech().CanLevelUpProperty.get());
  expectTraffic([&] { rig.tech().Upgrade(); }, {"3021/18", "3021/46"}, {1123, 1300}, "the upgrade");
  EXPECT_EQ(lastHex, "CD 0B 2E") << "the buff times go bare";
  EXPECT_FALSE(rig.tech().IsShowDetail_UPProperty.get());
  EXPECT_EQ(shield->LevelProperty.get(), 2);
  EXPECT_TRUE(shield->IsMaxProperty.get());
  EXPECT_FALSE(shield->CanLevelUpProperty.get());
  EXPECT_TRUE(shield->BoughtProperty.get());
  EXPECT_EQ(CorpsManager::myCorp->StockMineral, 4300);

  // The engine's buff for contribution: an hour's timer.
  expectTraffic([&] { engine->BuyPersonScience(); }, {"3021/45"}, {1287}, "the purchase");
  EXPECT_TRUE(engine->BoughtProperty.get());
  EXPECT_EQ(engine->TimeLeftProperty.get(), Player::getRemainTime(3600));
  EXPECT_NEAR(engine->m_tech->TechBuffEvevt()->RemainTime(), 3600.0f, 0.1f);
  EXPECT_EQ(Player::player->Contribute(), 460);

  // The ship tab: the stage shows the scout at full scale, the carrier at 0.65.
  expectTraffic([&] { rig.view()->model->OptionShip(); }, {}, {}, "the ship tab");
  EXPECT_EQ(shownModel(), "Ship/corps_a1");
  EXPECT_FLOAT_EQ(shownScale(), 1.0f);
  EXPECT_FLOAT_EQ(rig.ships().APercentProperty.get(), 2.5f);
  EXPECT_FLOAT_EQ(rig.ships().SPercentProperty.get(), 2.0f);
  EXPECT_EQ(rig.ships().ProduceIconProperty.get(), "icon_scout");
  rig.ships().RightClick();
  EXPECT_EQ(shownModel(), "Ship/corps_b2");
  EXPECT_FLOAT_EQ(shownScale(), 0.65f);

  expectTraffic([&] { rig.ships().OrderShip(); }, {"3021/34"}, {1190}, "the order");
  EXPECT_EQ(lastHex, "CD 0B 22 06 00");
  EXPECT_EQ(slotIcons(), (Strings{"icon_carrier", "", "", "", ""}));

  // The countdown runs from the show on, a second a step.
  const float before = rig.ships().ProducePercentProperty.get();
  rig.advance(3.0f);
  EXPECT_GT(rig.ships().ProducePercentProperty.get(), before);
  EXPECT_EQ(rig.ships().CDCostProperty.get(), 2);
  EXPECT_EQ(rig.ships().CDTimeProperty.get(), Player::getRemainTime(240));

  expectTraffic([&] { rig.ships().BuyProduceCD(); }, {"3021/36"}, {1192}, "the speed-up");
  EXPECT_EQ(Player::player->Coin(), CorpsScript::kWorkshopCoin - 2);
  // Read a frame or so after the reply: a fraction of a second may be gone.
  EXPECT_THAT(rig.ships().ProduceRemainProperty.get(),
              testing::AnyOf(Player::getRemainTime(CorpsScript::kHeadLeftAfterSpeedUp),
                             Player::getRemainTime(CorpsScript::kHeadLeftAfterSpeedUp - 1)));

  expectTraffic([&] { rig.ships().DeleteCorpsShip(2); }, {"3021/26"}, {1167}, "the cancellation");
  EXPECT_EQ(slotIcons(), (Strings{"", "", "", "", ""}));
  EXPECT_EQ(CorpsManager::myCorp->produceColonShip.size(), 1u);

  rig.advance(static_cast<float>(CorpsScript::kHeadLeftAfterSpeedUp) + 1.0f);
  expectTraffic([&] { rig.pushShipFinished(); }, {},
                {1175}, "the scout's end");
  EXPECT_EQ(rig.ships().ProduceIconProperty.get(), "");
  EXPECT_EQ((*CorpsManager::myCorp->CorpShips.find(CorpsScript::kScoutType))->Count(), 2);

  // The store: unlocked goods first; two of B for 30 contribution.
  expectTraffic([&] { rig.view()->model->OptionStore(); }, {"3051/1"}, {1340}, "the store");
  std::vector<std::int32_t> sids;
  for (const auto& c : rig.store().StoreItemList.items()) sids.push_back(c->m_corpsStore->sid());
  EXPECT_EQ(sids, (std::vector<std::int32_t>{2, 4, 1, 3}));
  ASSERT_TRUE(rig.cell(CorpsScript::kBoughtGoodsSid));
  rig.cell(CorpsScript::kBoughtGoodsSid)->Exchange();
  EXPECT_TRUE(rig.store().ShowExchangeProperty.get());
  rig.typeExchangeCount(std::to_string(CorpsScript::kExchanged));
  EXPECT_EQ(rig.store().NeedCountProperty.get(), 30);
  expectTraffic([&] { rig.store().SureExchange(); }, {"3051/3"}, {1341}, "the exchange");
  EXPECT_EQ(rig.cell(CorpsScript::kBoughtGoodsSid)->m_corpsStore->count(), 1);
  EXPECT_EQ(rig.store().ExchangeCountProperty.get(), 0) << "the page refilled with the new count";

  // The hand-over of map mineral from the war's contribution row.
  AllocateRes_View* popUp = rig.openHandOver();
  ASSERT_TRUE(popUp && popUp->model);
  AllocateRes_Model& handOver = *popUp->model;
  EXPECT_EQ(handOver.tarUserId, CorpsWorkshopRoadRig::kReceiver);
  EXPECT_EQ(handOver.AllocateNameProperty.get(), CorpsWorkshopRoadRig::kReceiverName);
  EXPECT_EQ(handOver.AllocateMineralCountProperty.get(), 10000);
  handOver.OnFinish(false, "60000");
  expectTraffic([&] { handOver.SendAllocate(); }, {"5504/4"}, {}, "the hand-over");
  EXPECT_EQ(lastHex, "80 15 04 0C 00 00 00 0A 02 6D 65 12 02 75 32 18 E0 D4 03");
}

}  // namespace corps_workshop_road
