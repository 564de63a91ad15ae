/*
 * Drives the ship screen's hulk run and its resource collection, with the dredgers' work and the
 * server's answers played by hand. A run test fills the player's hulk list, opens the screen, puts
 * hulk objects on the orbit ship and calls CollectHulks. Two separate paths then feed the model:
 * credits through CollectHulk bring the sums and empty the player's list, while each mined object
 * moves the count forward. The chat lines wait until the count reaches the total. The last two
 * tests turn to refinery stock and full stores.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/refinery/RefineryScene.h"
#include "core/Messenger.h"
#include "scene/scripts/DebrisBehaviour.h"
#include "strategy/colonize/ColonizeEvents.h"
#include "tests/strategy/colonize/ShipScreenRig.h"
#include "tests/support/UiEffects.h"
#include "ui/services/effects/UIEffectManager.h"

namespace {

using colonize_tests::ShipScreenRig;

// The chat lines broadcast, as "icon text".
struct ChatLines {
  // The listener writes into this object through a captured pointer, so a ChatLines must not be
  // copied or moved while it is subscribed.
  ChatLines() {
    sub = Messenger::Subscription(Messenger::AddListener(
        EGameEvent::E_AddMsg, Listener<std::string, std::string>(this, "chat", [this](const auto& icon, const auto& text) {
          lines.push_back(icon + " " + text);
        })));
  }
  std::vector<std::string> lines;
  // Declared after the lines, so it is destroyed before them.
  Messenger::Subscription sub;
};

// The player holds that many hulks.
void holdHulks(int count) {
  // Replaces the whole list with default hulks; the tests here depend on their number, not on
  // their contents.
  Player::player->DebrisList.assign(static_cast<std::size_t>(count), SpaceHulk{});
}

// The orbit ship shows that many hulk objects, each claimed by a dredger.
void showHulkObjects(ShipScreenRig& rig, int count) {
  // These objects are separate from the player's hulk list, so a test can set the two counts
  // apart. The old objects are cleared first, and the locks are set so that a run can be seen to
  // release them.
  ColonizeShipBehaviour* ship = rig.orbit.get();
  ship->clearDebrisList();
  for (int i = 0; i < count; ++i) {
    plat::GameObject& object = rig.h.engine().CreateObject("hulk", &ship->gameObject());
    object.AddComponent<DebrisBehaviour>().beLock = true;
    ship->debrisList.emplace_back(&object);
  }
}

// One hulk mined to zero by a dredger, as the refinery road reports it.
void mineOne(ShipScreenRig& rig) {
  // The pointer is taken before the hook runs, so the list need not be read again afterwards. The
  // object is destroyed last because the hook works on its component.
  plat::GameObject* object = rig.orbit->debrisList.front().get();
  RefineryScene::hooks().collectHulk(*object->GetComponent<DebrisBehaviour>());
  Messenger::Broadcast(EGameEvent::E_CollectedHulk);
  rig.h.engine().DestroyImmediate(*object);
}

TEST(HulkCollection, ARunCountsEachHulkToTheTotalThenReportsTheSumsInChat) {
  struct Case {
    std::vector<std::pair<int, int>> credits;
    std::vector<std::string> lines;
  };
  // The first case sums two credits: 7 + 3 = 10 metal and 5 + 0 = 5 coin. A sum of zero gets no
  // line, so the second case reports coin alone and the third nothing.
  const std::vector<Case> cases{
      {{{7, 5}, {3, 0}}, {"IC_mineral add_res_metal:10", "IC_Umoney_01 add_res_coin:5"}},
      {{{0, 5}}, {"IC_Umoney_01 add_res_coin:5"}},
      {{{0, 0}}, {}},
  };
  for (const Case& c : cases) {
    ShipScreenRig rig;
    // Localized texts come out as key, colon and argument, which is why the expected lines read
    // like "add_res_metal:10".
    rig.localizeAsKeyColonArgument();
    ChatLines chat;
    // The hulks are held before the screen opens, and their number becomes the total in "0/3".
    holdHulks(3);
    rig.open();
    showHulkObjects(rig, 3);
    ColonizeShip_Model& m = rig.model();
    m.CollectHulks();
    EXPECT_EQ(rig.requests.count(3012, 13), 1u);
    EXPECT_TRUE(m.InCollect());
    EXPECT_TRUE(ColonizeManager::m_incollect) << "the dredgers read it";
    EXPECT_TRUE(RefineryScene::hooks().collectingHulks());
    EXPECT_EQ(m.CollectPercentLabelProperty.get(), "0/3");
    for (const auto& hulk : rig.orbit->debrisList) EXPECT_FALSE(hulk->GetComponent<DebrisBehaviour>()->beLock);
    for (const auto& [metal, coin] : c.credits) colonize_events::CollectHulk(metal, coin);
    // The player's list is already empty here while the three objects still wait to be mined. The
    // label goes on to "1/3", so the total must not be read from the list again during the run.
    EXPECT_TRUE(Player::player->DebrisList.empty()) << "credited at once";
    mineOne(rig);
    EXPECT_EQ(m.CollectPercentLabelProperty.get(), "1/3");
    mineOne(rig);
    EXPECT_TRUE(chat.lines.empty()) << "no line before the last hulk";
    mineOne(rig);
    EXPECT_EQ(m.CollectPercentLabelProperty.get(), "3/3");
    EXPECT_FLOAT_EQ(m.CollectPercentProperty.get(), 1.0f);
    EXPECT_FALSE(m.InCollect());
    EXPECT_FALSE(ColonizeManager::m_incollect);
    EXPECT_FALSE(m.HaveHulkProperty.get());
    EXPECT_EQ(chat.lines, c.lines);
  }
}

// The credit of a run flies its metal to the status bar's metal icon and its coin to
// the coin icon, through the position hook as the client installs it.
TEST(HulkCollection, ACreditFliesEachEffectToItsStatusIcon) {
  using Field = UIEffectManager::StatusField;
  struct Case {
    int metal, coin;
    std::vector<std::string> flights;
  };
  const std::vector<Case> cases{
      {7, 0, {"Eff_Fly_yellow"}},
      {0, 5, {"Eff_Fly_violet"}},
      {7, 5, {"Eff_Fly_yellow", "Eff_Fly_violet"}},
  };
  for (const Case& c : cases) {
    ShipScreenRig rig;
    UIEffectManager& effects = testing_support::installEffects(rig);
    UIEffectManager::Hooks hooks;
    // The three status fields share one made-up position, and any other name gets none. The test
    // compares which effects fly and in what order, not where they land.
    hooks.statusFieldPosition = [](std::string_view field) -> std::optional<plat::Vector3> {
      for (std::string_view known : {Field::Metal, Field::Crystal, Field::Coin}) {
        if (field == known) return plat::Vector3{1, 2, 0};
      }
      return std::nullopt;
    };
    UIEffectManager::SetHooks(std::move(hooks));
    holdHulks(1);
    rig.open();
    showHulkObjects(rig, 1);
    rig.model().CollectHulks();
    colonize_events::CollectHulk(c.metal, c.coin);
    std::vector<std::string> flown;
    for (const auto& unit : effects.flyEffects) flown.push_back(unit->name);
    EXPECT_EQ(flown, c.flights) << c.metal << " metal, " << c.coin << " coin";
    // The hooks are static, so they are cleared before the next case and before later tests.
    UIEffectManager::SetHooks({});
  }
}

// The player holds two hulks but the ship shows none, so no mined object could ever end the run.
// CollectHulks has to end it itself, leaving the count at "0/2".
TEST(HulkCollection, AShipWithoutHulkObjectsEndsItsRunAtOnceWithoutChat) {
  ShipScreenRig rig;
  ChatLines chat;
  holdHulks(2);
  rig.open();
  showHulkObjects(rig, 0);
  rig.model().CollectHulks();
  EXPECT_FALSE(rig.model().InCollect());
  EXPECT_FALSE(rig.model().HaveHulkProperty.get());
  EXPECT_EQ(rig.model().CollectPercentLabelProperty.get(), "0/2");
  EXPECT_TRUE(chat.lines.empty());
}

TEST(HulkCollection, NoHulksAtOpeningGiveAShareOfZero) {
  ShipScreenRig rig;
  rig.open();
  EXPECT_FALSE(rig.model().HaveHulkProperty.get());
  rig.model().refreshCollectPercent();
  EXPECT_EQ(rig.model().CollectPercentLabelProperty.get(), "0/0");
  // The total is zero here, so a plain division would give NaN, which this comparison rejects.
  EXPECT_FLOAT_EQ(rig.model().CollectPercentProperty.get(), 0.0f);
}

// Mended: a stock answer for a refinery the shown ship lacks changes nothing.
TEST(HulkCollection, CollectAnswersEmptyOnlyTheShownShipsRefineryOfThatKey) {
  ShipScreenRig rig;
  rig.open();
  // The reference is held across both answers, so both checks look at the same building. Key 9 is
  // not on this station and must leave the 40 in place; key 1 empties it.
  RefineBuilding& crystal = **rig.station->buildings.find(1);
  crystal.ResCount(40);
  colonize_events::RefreshResCollect(9);
  EXPECT_EQ(crystal.ResCount(), 40);
  colonize_events::RefreshResCollect(1);
  EXPECT_EQ(crystal.ResCount(), 0);
}

TEST(HulkCollection, CollectAllWarnsWhenBothStoresAreFullAndAnnouncesOtherwise) {
  ShipScreenRig rig;
  rig.open();
  int announced = 0;
  Messenger::Subscription sub(
      Messenger::AddListener(EGameEvent::E_Colloect_Res, Listener<>(&announced, "res", [&] { ++announced; })));
  auto center = testing_support::row<CenterBuilding>(101);
  // Both caps are 100. With 100 of each resource the stores are full and the call only warns; with
  // 99 metal a single free unit in one store is enough to go ahead.
  center->crystalCap = center->metalCap = 100;
  auto buildings = std::make_shared<Player::BuildingMap>();
  (*buildings)[Player::BLD_COMMAND_CENTER] = center;
  Player::player->Buildings(buildings);
  Player::player->Crystal(100);
  Player::player->Metal(100);
  rig.model().CollectAllRes();
  EXPECT_EQ(testing_support::takeBannerWarning(), "Storage_Station_Is_Full");
  EXPECT_EQ(announced, 0);
  Player::player->Metal(99);
  // Set to true first, so that the false read below can only come from the collection.
  rig.model().CanCollectResProperty.set(true);
  rig.model().CollectAllRes();
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(rig.model().CanCollectResProperty.get());
}

}  // namespace
