// The corps tech tab: the two lists and their refresh in place, the item values
// against the tables and the member's right, the upgrade detail and command, the
// buff purchase, and the personal buffs' timers over shows and their ends.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEvent.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"
#include "player/CorpsRowHooks.h"
#include "social/corps/CorpsTechPanel.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using TechModel = CorpsTechPanel_Model;
using TechTab = ::CorpsTechPanel;
using TechItem = std::shared_ptr<CorpsTechButton>;

// The techs of the corps record in every test: three personal, two map.
constexpr std::initializer_list<std::int16_t> kAllTechs = {101, 201, 301, 501, 601};

// Shared fixture for the tech tab tests. Each test opens a corps, shows the tab and then
// broadcasts server replies by hand, so it decides when the lists fill, refresh or lose a timer.
// Inside this namespace the fixture's name hides the panel of the same name, which is therefore
// reached through the TechTab alias.
class CorpsTechPanel : public ::testing::Test {
 protected:
  // The tables must be installed before the tech rows can be added to them, and both are in place
  // before a test makes a corps from them.
  CorpsTechPanel() {
    tables = testing_support::installCorpsTables();
    corps_screen_tests::addTechRows(*tables);
    InstallCorpsRowHooks();
    effects = &corps_screen_tests::installEffects(rig);
  }

  // The screen open on its notice tab for a corps of the techs, me at the position.
  Corps& openScreen(std::int16_t myPosition = CorpsPosition::MASTER, std::initializer_list<std::int16_t> sids = kAllTechs) {
    // The techs go into the corps before the screen opens, so the record is complete when the tab
    // first reads it.
    Corps& corps = rig.makeCorps(myPosition);
    corps_screen_tests::giveTechs(corps, *tables, sids);
    rig.open();
    return corps;
  }
  // The tech tab shown and the buff times answered.
  TechModel& showTech() {
    // Showing the tab only sends the request. The lists stay empty until the reply is broadcast,
    // so the order here is show, frame, answer.
    rig.view()->ShowPanel(Corps_Model::TAB_TECH);
    rig.frame();
    answerBuffTimes();
    return model();
  }
  // Leaves the tech tab by selecting another one; the model and its items survive, which the tests
  // on hidden behaviour rely on.
  void hideTech() {
    rig.view()->ShowPanel(Corps_Model::TAB_MEMBER);
    rig.frame();
  }
  // Plays the server's reply. The message carries no times: tests set lastedTime on the corps
  // record first, and the tab reads it from there.
  static void answerBuffTimes() { Messenger::Broadcast(EGameEvent::E_GET_TECHLASTTIME); }
  TechTab& panel() { return static_cast<TechTab&>(rig.tab(Corps_Model::TAB_TECH)); }
  TechModel& model() { return *panel().model; }
  // An item without a tech yields -1, so it shows up as a mismatch in the compared list instead of
  // being skipped.
  static std::vector<int> typesOf(const plat::bind::ObservableList<CorpsTechButton>& list) {
    std::vector<int> types;
    for (const TechItem& item : list.items()) types.push_back(item->m_tech ? item->m_tech->type : -1);
    return types;
  }
  // Searches the personal list, then the map list, and returns the first match. It is null for a
  // type not listed, so callers that dereference at once need a type they know is there.
  TechItem item(std::uint8_t type) {
    for (auto* list : {&model().TechList, &model().SLGTechList}) {
      for (const TechItem& i : list->items()) {
        if (i->m_tech && i->m_tech->type == type) return i;
      }
    }
    return nullptr;
  }
  // Looks in the corps record, not in the lists. Giving techs again replaces the record's entries,
  // so fetch this anew after such a change.
  std::shared_ptr<CorpsTech> recordTech(std::uint8_t type) {
    const auto* held = CorpsManager::myCorp->techMap.find(type);
    return held ? *held : nullptr;
  }
  // Names of the effects played since the list was last cleared, one entry per effect, so repeats
  // count.
  std::vector<std::string> temporaryEffects() const {
    std::vector<std::string> names;
    for (const auto& unit : effects->temporaryEffects) names.push_back(unit->name);
    return names;
  }

  CorpsMainRig rig;
  std::shared_ptr<SampleFactory> tables;
  UIEffectManager* effects = nullptr;
};

TEST_F(CorpsTechPanel, ShowAsksForBuffTimesAndListsPersonalAndMapTechsApart) {
  openScreen();
  // Drops what opening the screen sent, so the counts below cover the shows of this tab alone.
  rig.requests.sent.clear();
  rig.view()->ShowPanel(Corps_Model::TAB_TECH);
  rig.frame();
  // The first two bytes are the main id in little-endian order, 0x0BCD = 3021, and 2E is the sub
  // id 46.
  EXPECT_EQ(rig.lastRequest(46), "CD 0B 2E") << "the buff times, without a body";
  EXPECT_EQ(model().TechTabProperty.get(), TechModel::TECH_PERSON);
  EXPECT_TRUE(model().TechList.empty()) << "the lists fill when the times arrive";
  answerBuffTimes();
  EXPECT_EQ(typesOf(model().TechList), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(typesOf(model().SLGTechList), (std::vector<int>{5, 6})) << "kinds 5 and 6";
  model().SLGTechClick();
  EXPECT_EQ(model().TechTabProperty.get(), TechModel::TECH_SLG);
  hideTech();
  rig.view()->ShowPanel(Corps_Model::TAB_TECH);
  EXPECT_EQ(model().TechTabProperty.get(), TechModel::TECH_PERSON) << "every show selects the personal list";
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 46), 2u);
}

TEST_F(CorpsTechPanel, ItemValuesFollowTheNextRowAndTheUpgradeRight) {
  struct Case {
    std::uint8_t type;
    bool zeroLevel, isMax;
    std::int32_t tab;
    std::string cost;
  };
  // Expected values come from the rows: 101 is level 0 with next row 102, so type 1 is at zero
  // level but not at the top; 301 has next row 0, so type 3 is at the top. Types 5 and 6 have a
  // zero contribution, which shows as an empty text.
  const std::vector<Case> cases = {
      {1, true, false, 1, "50"}, {2, false, false, 1, "40"}, {3, false, true, 1, "30"},
      {5, false, false, 2, ""},  {6, false, true, 2, ""},
  };
  for (std::int16_t position : {CorpsPosition::MASTER, CorpsPosition::NORMAL}) {
    const bool mayUpgrade = position == CorpsPosition::MASTER;
    // The first pass has no view yet. The second leaves the tab before a new corps is made, so
    // that its show is a fresh one.
    if (rig.view()) hideTech();
    openScreen(position);
    // Empties the lists, so the second pass checks items built for the plain member, not ones left
    // over from the master.
    model().ManulClear();
    showTech();
    for (const Case& c : cases) {
      SCOPED_TRACE("type " + std::to_string(c.type) + (mayUpgrade ? ", master" : ", member"));
      const TechItem i = item(c.type);
      ASSERT_TRUE(i);
      EXPECT_EQ(i->IsZeroLevelProperty.get(), c.zeroLevel);
      EXPECT_EQ(i->IsMaxProperty.get(), c.isMax);
      EXPECT_EQ(i->CanLevelUpProperty.get(), !c.isMax && mayUpgrade) << "a top tech never levels up";
      EXPECT_EQ(i->TechTabProperty.get(), c.tab);
      EXPECT_EQ(i->ContributionCostProperty.get(), c.cost) << "a price for personal techs only";
      EXPECT_EQ(i->TechNameProperty.get(), "tech_" + std::to_string(i->m_sid));
      EXPECT_FALSE(i->BoughtProperty.get());
    }
  }
  // Buying the leader position refreshes every item with the new right.
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_MASTER_POS);
  // The last pass left me at the normal position. The event only triggers the refresh; the right
  // itself is read from my member record, which has not changed yet.
  EXPECT_FALSE(item(2)->CanLevelUpProperty.get()) << "the record still names me a member";
  CorpsManager::myCorp->GetMyMemberData()->PositionSid(CorpsPosition::MASTER);
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_MASTER_POS);
  EXPECT_TRUE(item(2)->CanLevelUpProperty.get());
  EXPECT_FALSE(item(3)->CanLevelUpProperty.get());
}

TEST_F(CorpsTechPanel, ListRefreshKeepsItemsAppendsNewTypesAndLeavesGoneOnes) {
  openScreen(CorpsPosition::MASTER, {101, 501});
  showTech();
  const TechItem personal = item(1);
  const TechItem map = item(5);
  Corps& corps = *CorpsManager::myCorp;
  corps.techMap.erase(5);
  // 102 takes the place of 101 because both are type 1, while 601 and 201 bring types the lists
  // did not hold.
  corps_screen_tests::giveTechs(corps, *tables, {102, 601, 201});
  answerBuffTimes();
  EXPECT_EQ(typesOf(model().TechList), (std::vector<int>{1, 2})) << "new types appended in the record's order";
  EXPECT_EQ(typesOf(model().SLGTechList), (std::vector<int>{5, 6})) << "a tech gone from the record stays";
  EXPECT_EQ(model().TechList.at(0), personal) << "refreshed in place";
  EXPECT_EQ(personal->m_sid, 102);
  EXPECT_TRUE(personal->IsMaxProperty.get());
  EXPECT_EQ(map->m_sid, 501) << "unchanged";
  // A changed map tech refreshes its item in the map list.
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_CHANGE_RSP, tables->corpsTechSample.getInstance(502), std::string("u3"),
                       std::int32_t{5});
  // The item takes the row carried by the event, even though type 5 was erased from the record
  // above.
  EXPECT_EQ(map->m_sid, 502);
  // The first argument is the kind, which picks the list, and the second is the type to find in
  // it.
  EXPECT_EQ(model().findTechButtonByKind(6, 6), item(6));
  EXPECT_EQ(model().findTechButtonByKind(1, 6), nullptr) << "kind 1 looks in the personal list";
  panel().ManulClear();
  EXPECT_TRUE(model().TechList.empty());
  EXPECT_TRUE(model().SLGTechList.empty());
}

TEST_F(CorpsTechPanel, DetailLinesAndUpgradeFollowTheCorpsStock) {
  struct Case {
    const char* what;
    std::int32_t mineral, coin;
    std::string coinLine, mineralLine, warning;
  };
  // The tech costs 700 mineral and 300 coin.
  const std::vector<Case> cases = {
      {"exactly the costs", 700, 300, "Corps_coin: [DCDCDC]300[-]/300", "Mineral: [DCDCDC]700[-]/700", ""},
      {"a mineral short", 699, 1234, "Corps_coin: [DCDCDC]1,234[-]/300", "Mineral: [C74242]699[-]/700",
       "not_enough_crystal"},
      {"a coin short", 20000, 299, "Corps_coin: [C74242]299[-]/300", "Mineral: [DCDCDC]20.00K[-]/700",
       "not_enough_corpscoin"},
  };
  Corps& corps = openScreen();
  TechModel& m = showTech();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The stock is set before the detail opens, since its lines are checked right after that.
    // Holding exactly the cost counts as enough: 700 of 700 passes, 699 does not.
    corps.StockMineral = c.mineral;
    corps.StockCoin = c.coin;
    rig.requests.sent.clear();
    effects->temporaryEffects.clear();
    // Takes away any warning left by the case before, so the later check sees only this upgrade's.
    testing_support::takeBannerWarning();
    item(2)->Upgrade();
    EXPECT_TRUE(m.IsShowDetail_UPProperty.get());
    EXPECT_EQ(m.TechDescribeProperty.get(), "des_201");
    EXPECT_EQ(m.CoinValueProperty.get(), c.coinLine);
    EXPECT_EQ(m.MineralValueProperty.get(), c.mineralLine);
    const bool covered = c.warning.empty();
    EXPECT_EQ(m.CoinIsOkProperty.get() && m.MineralIsOkProperty.get(), covered);
    EXPECT_EQ(m.CanLevelUpProperty.get(), covered);
    // The item's Upgrade only opens the detail; this one checks the stock and either sends the
    // request or warns.
    m.Upgrade();
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
    // 0x12 is the sub id 18, and the last byte is the tech type 2.
    EXPECT_EQ(rig.lastRequest(18), covered ? "CD 0B 12 02" : "") << "the tech type";
    EXPECT_EQ(temporaryEffects(), covered ? std::vector<std::string>{"UI_Eff_coin_finish"} : std::vector<std::string>{});
    // No upgrade reply is played in this test, so the detail has to be closed by hand before the
    // next case.
    m.CloseDetailPanel();
  }
}

TEST_F(CorpsTechPanel, UpgradeReplyRefreshesEveryItemOfThatTechClosesTheDetailAndAsksForTimes) {
  openScreen();
  TechModel& m = showTech();
  item(5)->Upgrade();
  ASSERT_TRUE(m.IsShowDetail_UPProperty.get());
  const TechItem map = item(5);
  // A second item of the same tech, as a list may hold.
  auto twin = std::make_shared<CorpsTechButton>(recordTech(5));
  m.SLGTechList.add(twin);
  rig.frame();
  // Showing the tab already asked for the buff times once; clearing here lets the count of 1 below
  // mean the request caused by the upgrade reply.
  rig.requests.sent.clear();
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_UPGRAGE_RSP, tables->corpsTechSample.getInstance(502));
  EXPECT_EQ(map->m_sid, 502);
  EXPECT_EQ(twin->m_sid, 502) << "every item of that type and kind";
  EXPECT_TRUE(map->IsMaxProperty.get());
  // One effect per refreshed item: the original and its twin.
  EXPECT_EQ(temporaryEffects(), (std::vector<std::string>{"UI_Eff_Tech_up", "UI_Eff_Tech_up"}));
  EXPECT_FALSE(m.IsShowDetail_UPProperty.get());
  // The model's current tech moves to the new row although the detail has closed.
  EXPECT_EQ(m.curCorpsTech->sid, 502);
  EXPECT_EQ(rig.requests.count(CorpsManager::CORPS_PORT_REQ, 46), 1u);
  // A pushed level change of a personal tech, heard only while shown.
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CORPSTECH, tables->corpsTechSample.getInstance(202));
  EXPECT_EQ(item(2)->m_sid, 202);
  hideTech();
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CORPSTECH, tables->corpsTechSample.getInstance(102));
  EXPECT_EQ(item(1)->m_sid, 101) << "hidden: not heard";
}

TEST_F(CorpsTechPanel, BuyingAPersonalTechChecksTheContribution) {
  openScreen();
  showTech();
  const TechItem armour = item(1);  // 50 contribution
  ASSERT_TRUE(armour->buyButton.get()) << "found below the item's widget";
  // One below the price of row 101 and exactly the price, to pin the boundary.
  for (const std::int32_t contribution : {49, 50}) {
    SCOPED_TRACE(contribution);
    Player::player->Contribute(contribution);
    rig.requests.sent.clear();
    effects->temporaryEffects.clear();
    testing_support::takeBannerWarning();
    armour->BuyPersonScience();
    const bool enough = contribution == 50;
    EXPECT_EQ(testing_support::takeBannerWarning(), enough ? "" : "Insufficient_Contribution");
    // After main id 3021 and sub id 45 (2D) comes a four-byte little-endian body length of 2, then
    // the protobuf body 08 01: field 1 with the value 1.
    EXPECT_EQ(rig.lastRequest(45), enough ? "CD 0B 2D 02 00 00 00 08 01" : "") << "the tech type in its message";
    EXPECT_EQ(temporaryEffects(), enough ? std::vector<std::string>{"UI_Eff_coin_finish"} : std::vector<std::string>{});
  }
}

TEST_F(CorpsTechPanel, PurchaseReplyMarksTheItemOfItsBuffAndTheBuffsEndClearsIt) {
  openScreen();
  showTech();
  // Timers are compared with this starting count, so any others already running do not matter.
  const std::size_t before = TimeEventManager::Instance().count();
  Messenger::Broadcast(EGameEvent::E_CORPS_BUYBUFF_RSP, std::int32_t{99});
  for (std::uint8_t type : {1, 2, 3}) EXPECT_FALSE(item(type)->BoughtProperty.get()) << "no item has buff 99";
  EXPECT_EQ(TimeEventManager::Instance().count(), before);
  // 62 is the targetSid of row 201, so the reply, which names a buff and not a tech, lands on the
  // type 2 item.
  Messenger::Broadcast(EGameEvent::E_CORPS_BUYBUFF_RSP, std::int32_t{62});
  const TechItem shield = item(2);
  EXPECT_TRUE(shield->BoughtProperty.get());
  EXPECT_EQ(shield->TimeLeftProperty.get(), "1hours0minute") << "the buff's whole hour";
  EXPECT_EQ(TimeEventManager::Instance().count(), before + 1);
  // One second past the 3600 of the row's buffTime.
  rig.advance(3601.0f);
  EXPECT_FALSE(shield->BoughtProperty.get()) << "the end of the buff's timer";
  EXPECT_EQ(TimeEventManager::Instance().count(), before);
  // Ended while hidden: the old remaining time the next show finds is spent.
  recordTech(3)->lastedTime = 600;
  answerBuffTimes();
  ASSERT_TRUE(item(3)->BoughtProperty.get());
  hideTech();
  // The timer set from 600 runs out while the tab is hidden, but the record still says 600 at the
  // next show. That stale value must not mark the tech bought again.
  rig.advance(601.0f);
  showTech();
  EXPECT_FALSE(item(3)->BoughtProperty.get()) << "the server sent no new time";
  EXPECT_EQ(TimeEventManager::Instance().count(), before);
  recordTech(3)->lastedTime = 120;
  answerBuffTimes();
  // 120 differs from the spent 600, so it is taken as a fresh time and starts the buff anew.
  EXPECT_TRUE(item(3)->BoughtProperty.get()) << "a new time from the server";
}

TEST_F(CorpsTechPanel, RepeatedShowsKeepOneTimerPerBoughtTech) {
  openScreen();
  const std::size_t before = TimeEventManager::Instance().count();
  for (int cycle = 0; cycle < 10; ++cycle) {
    SCOPED_TRACE(cycle);
    // Every opening of the screen brings a new corps body: new tech records.
    if (cycle % 2 == 1) corps_screen_tests::giveTechs(*CorpsManager::myCorp, *tables, kAllTechs);
    // Set after the records may have been replaced, so the times reach the new ones. The value
    // drops by one per cycle, from 3000 to 2991, so each show finds a changed time.
    for (std::uint8_t type : {1, 2, 3}) recordTech(type)->lastedTime = 3000 - cycle;
    showTech();
    hideTech();
  }
  // Ten shows and five replacements of the records still leave one timer for each of the three
  // personal techs.
  EXPECT_EQ(TimeEventManager::Instance().count(), before + 3);
  for (std::uint8_t type : {1, 2, 3}) {
    EXPECT_TRUE(item(type)->BoughtProperty.get());
    // The last cycle, 9, replaced the records, so this holds only if the timers moved over to the
    // newest ones.
    EXPECT_TRUE(TimeEventManager::Instance().contains(*recordTech(type)->TechBuffEvevt())) << "the record's own timer";
  }
}

// Mended: both lists lay shown one over the other whatever the tab, and a map
// tech at level 0 offered the personal purchase.
TEST_F(CorpsTechPanel, TheTabsShowTheirListAndOnlyPersonalTechsOfferThePurchase) {
  openScreen();
  recordTech(5)->level = 0;
  showTech();
  rig.frame();
  // Tells whether the item's row, or the child at the path below it, has an enabled widget. A
  // missing row, child or widget also gives false.
  const auto shown = [](const TechItem& i, const char* path = nullptr) {
    plat::GameObject* row = i->itemObject.get();
    plat::GameObject* object = row && path ? row->FindChild(path) : row;
    const plat::ui::Widget* widget = object ? object->GetComponent<plat::ui::Widget>() : nullptr;
    return widget && widget->enabled();
  };
  EXPECT_TRUE(shown(item(1)));
  EXPECT_FALSE(shown(item(5)));
  model().SLGTechClick();
  EXPECT_FALSE(shown(item(1)));
  EXPECT_TRUE(shown(item(5)));
  for (std::uint8_t type : {1, 5}) {
    // Converted to int because an 8-bit value would be printed as a character.
    SCOPED_TRACE(int{type});
    // Type 1 is at level 0 by its row and type 5 by the edit above, so the kind is what separates
    // them in the purchase checks below.
    ASSERT_TRUE(item(type)->IsZeroLevelProperty.get());
  }
  EXPECT_FALSE(shown(item(5), "PersonScience/ZeroLevel/Buy")) << "a map tech is not bought";
  // Back to the personal list first, as the earlier click hid the row whose button is checked
  // next.
  model().PersonTechClick();
  EXPECT_TRUE(shown(item(1), "PersonScience/ZeroLevel/Buy"));
}

}  // namespace
