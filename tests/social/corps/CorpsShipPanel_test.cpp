// The corps ship tab: the speed-up price and mark, the queue and its slots, the
// colony-station permission, browsing and the shown ship's values, ordering,
// speeding up and deleting, the events it follows while shown, the countdown
// routine and the stage it drives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/ResourceDefine.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Viewport.h"
#include "social/corps/CorpsShipPanel.h"
#include "tests/social/corps/CorpsMainRig.h"

namespace {

using corps_screen_tests::CorpsMainRig;
using corps_screen_tests::ShipStageScene;
using corps_screen_tests::addCorpsShips;
using corps_screen_tests::queueShip;
using ShipModel = CorpsShipPanel_Model;
using ShipTab = ::CorpsShipPanel;

// Exercises the ship tab on the real corps screen, with a made corps record, a stage scene for the
// models and a recorder for requests. A test first shapes the record, then shows the tab, then
// changes the record and broadcasts an event, because the tab's values follow the show, the events
// and its countdown rather than the record itself. Commands only send a request or raise a banner
// warning; stock and queue stay as they were until a reply. The pure price, mark and bar functions
// are checked from tables before their results are read on the tab. These sub ids are the third
// byte of the expected hex: 34 is 22, 36 is 24 and 26 is 1A.
constexpr std::uint8_t kProduceSub = 34, kSpeedUpSub = 36, kDeleteSub = 26;

// The duration text of whole seconds s or s - 1: a countdown read a moment after it
// started has a fraction less left.
testing::Matcher<std::string> AboutSeconds(std::int32_t s) {
  return testing::AnyOf(testing::Eq(Player::getRemainTime(s)), testing::Eq(Player::getRemainTime(s - 1)));
}

// What the tab shows for no time at all: a literal 0 followed by the localised word for "second".
std::string NoTimeText() { return plat::text::Format("0{0}", plat::ui::Localization::Get("second")); }

// Holds one rig and one stage for a test. Calling corps() again replaces the record in place, so a
// test that loops over records must hide the tab before showing it again.
class CorpsShipPanel : public ::testing::Test {
 protected:
  // The corps with its four ship types and me at the position; the tab not shown yet.
  Corps& corps(std::int16_t myPosition = CorpsPosition::MASTER) {
    Corps& c = rig.makeCorps(myPosition);
    addCorpsShips(c);
    return c;
  }
  // The corps screen opened on its ship tab; requests recorded from here on.
  ShipModel& showShips() {
    // Opening the screen and showing the tab may send requests of their own. They are cleared
    // last, so an empty list afterwards means that the tested command sent nothing.
    rig.open();
    rig.model().OptionShip();
    rig.frame();
    rig.requests.sent.clear();
    return model();
  }
  void hideShips() {
    rig.model().OptionMember();
    rig.frame();
  }
  ShipTab& panel() { return static_cast<ShipTab&>(rig.tab(Corps_Model::TAB_SHIP)); }
  ShipModel& model() { return *panel().model; }
  std::shared_ptr<CorpsMember> me() { return CorpsManager::myCorp->GetMyMemberData(); }
  std::string warningOf(void (ShipModel::*command)()) {
    // Takes any warning left from before, so the returned text can only come from this command. An
    // empty result means that it raised none.
    testing_support::takeBannerWarning();
    (model().*command)();
    return testing_support::takeBannerWarning();
  }
  struct Slot {
    std::string icon;
    bool canDelete;
    bool operator==(const Slot&) const = default;
  };
  std::vector<Slot> slots() {
    std::vector<Slot> out;
    for (const auto& button : model().WaitShipList.items()) {
      out.push_back({button->IconProperty.get(), button->CanDeleteProperty.get()});
    }
    return out;
  }

  CorpsMainRig rig;
  // The scene is built from the rig, so it has to stay declared after it; it is then also
  // destroyed first.
  ShipStageScene scene{rig};
};

// The cap is 240 seconds times the count plus one: 240 for count 0, 720 for 2, 1440 for 5. The
// time taken is the smaller of cap and remaining time, and each started 120 seconds costs one
// coin, so 121 seconds cost 2 and 100 cost 1. Zero or NaN remaining gives no cost and no seconds.
TEST_F(CorpsShipPanel, TheSpeedUpTakesAtMostTheCapOfItsCountAndCostsACoinPerStartedTwoMinutes) {
  struct Case {
    float remain;
    std::int32_t count;
    float cap;
    std::int32_t cost, shownSeconds;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Case> cases = {
      {1000.0f, 0, 240.0f, 2, 240}, {1000.0f, 2, 720.0f, 6, 720}, {100.0f, 0, 240.0f, 1, 100},
      {121.0f, 5, 1440.0f, 2, 121}, {0.0f, 0, 240.0f, 0, 0},      {nan, 0, 240.0f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "remain " << c.remain << ", count " << c.count);
    const ShipModel::SpeedUp next = ShipModel::SpeedUpOf(c.remain, c.count);
    EXPECT_FLOAT_EQ(next.cap, c.cap);
    EXPECT_EQ(next.cost, c.cost);
    EXPECT_EQ(next.shownSeconds, c.shownSeconds);
  }

  // On the tab, from the ship in production and my speed-up count.
  Corps& c = corps(CorpsPosition::ASSISTANT);
  // The arguments after the record are type, entry id, remaining seconds and total seconds. With
  // 1000 left and no speed-up used, the cap of 240 applies and costs 2.
  queueShip(c, 5, 10, 1000, 2000);
  ShipModel& m = showShips();
  EXPECT_EQ(m.CDCostProperty.get(), 2);
  EXPECT_EQ(m.CDTimeProperty.get(), Player::getRemainTime(240));
  EXPECT_TRUE(m.CanSpeedUpProperty.get()) << "a member without the station right still speeds up";
  EXPECT_FALSE(m.CanDeleteProperty.get());
  // Changing the count alone does not touch the tab; the event makes it price again. Two used
  // speed-ups raise the cap to 720, which is 6 coins.
  me()->cdTime = 2;
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CD_CORPSSHIP);
  EXPECT_EQ(m.CDCostProperty.get(), 6);
  EXPECT_EQ(m.CDTimeProperty.get(), Player::getRemainTime(720));
}

// The mark is (total - remain + seconds) / total, held between 0 and 1. For 1000, 900 and 240 that
// is 340 / 1000 = 0.34; with 100 remaining it would be 1.14 and stops at 1; with 1200 remaining
// and 100 seconds it would be negative and stops at 0. A zero total or a NaN gives 0 instead of
// spoiling the bar.
TEST_F(CorpsShipPanel, TheSpeedUpMarkIsTheShareDoneOnceItsSecondsAreGone) {
  struct Case {
    float total, remain, seconds, mark;
  };
  const std::vector<Case> cases = {{1000.0f, 900.0f, 240.0f, 0.34f}, {1000.0f, 100.0f, 240.0f, 1.0f},
                                   {1000.0f, 1200.0f, 100.0f, 0.0f}, {0.0f, 100.0f, 240.0f, 0.0f},
                                   {1000.0f, std::numeric_limits<float>::quiet_NaN(), 240.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " " << c.remain << " " << c.seconds);
    EXPECT_NEAR(ShipModel::ReduceMark(c.total, c.remain, c.seconds), c.mark, 1e-5);
  }

  Corps& c = corps();
  queueShip(c, 5, 10, 900, 1000);
  ShipModel& m = showShips();
  EXPECT_NEAR(m.ReducePercentProperty.get(), 0.34f, 1e-4);
  // The bar itself shows only what is done: (1000 - 900) / 1000 = 0.1, while the mark adds the 240
  // seconds a speed-up would take off.
  EXPECT_NEAR(m.ProducePercentProperty.get(), 0.1f, 1e-4);
  EXPECT_THAT(m.ProduceRemainProperty.get(), AboutSeconds(900));
  EXPECT_EQ(m.ProduceTotalProperty.get(), Player::getRemainTime(1000));
}

TEST_F(CorpsShipPanel, AnEmptyQueueShowsNoTimesNoPriceAndFiveEmptySlots) {
  corps();
  ShipModel& m = showShips();
  EXPECT_EQ(m.ProduceIconProperty.get(), "");
  EXPECT_EQ(m.ProduceRemainProperty.get(), NoTimeText());
  EXPECT_EQ(m.ProduceTotalProperty.get(), NoTimeText());
  EXPECT_EQ(m.CDTimeProperty.get(), NoTimeText());
  EXPECT_EQ(m.CDCostProperty.get(), 0);
  EXPECT_FALSE(m.CanSpeedUpProperty.get());
  EXPECT_FALSE(m.CanDeleteProperty.get());
  EXPECT_EQ(m.ProducePercentProperty.get(), 0.0f);
  EXPECT_EQ(slots(), std::vector<Slot>(5, Slot{"", false}));
  std::vector<std::string> indexes;
  for (const auto& button : m.WaitShipList.items()) indexes.push_back(button->IndexProperty.get());
  // Numbering starts at 2 because the ship in production is number 1 and has its own display; the
  // five slots are the waiting places behind it.
  EXPECT_EQ(indexes, (std::vector<std::string>{"2", "3", "4", "5", "6"}));
  EXPECT_EQ(warningOf(&ShipModel::BuyProduceCD), "no_produce_ ship");
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST_F(CorpsShipPanel, TheQueueFillsTheSlotsInOrderAndTakesNoOrderPastSix) {
  Corps& c = corps();
  queueShip(c, -2, 1, 500, 600);  // the type without a build icon, in production
  ShipModel& m = showShips();
  EXPECT_EQ(m.ProduceIconProperty.get(), ShipModel::kDefaultIcon);
  EXPECT_TRUE(m.CanDeleteProperty.get());
  EXPECT_EQ(slots(), std::vector<Slot>(5, Slot{"", false})) << "one queued ship leaves every slot free";

  // Five more entries make six with the one in production, which is the limit. The slots follow
  // queue order, not type order, and type -2 gets the default icon since it has no build icon.
  for (std::int8_t type : {5, -2, 6, 7, 5}) queueShip(c, type, 2 + type);
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_PRODUCE_SHIP);
  EXPECT_EQ(slots(), (std::vector<Slot>{{"icon_a", true},
                                        {ShipModel::kDefaultIcon, true},
                                        {"icon_b", true},
                                        {"icon_d", true},
                                        {"icon_a", true}}));
  // The corps can still fill its slots' display here, yet a seventh entry is refused before any
  // request goes out.
  EXPECT_EQ(warningOf(&ShipModel::OrderShip), "Corps_Produce_Ship_Max");
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST_F(CorpsShipPanel, OnlyTheColonyStationRightOrAllRightsLetAMemberDelete) {
  struct Case {
    const char* what;
    std::int16_t position;
    std::int32_t limits;  // a position of its own when not 0
    bool canProduce;
  };
  const std::vector<Case> cases = {{"master, every right", CorpsPosition::MASTER, 0, true},
                                   {"assistant", CorpsPosition::ASSISTANT, 0, false},
                                   {"the station right among others", CorpsPosition::NORMAL,
                                    CorpsPosition::USE_COLONIZE_STATION | 1, true},
                                   {"every right by the word", CorpsPosition::NORMAL, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // On the first pass there is no view yet. Later the tab is still shown from the previous case,
    // and without hiding it the next show would not be a new one that reads the new record.
    if (rig.view()) hideShips();
    Corps& record = corps(c.position);
    queueShip(record, 5, 1, 500, 600);
    queueShip(record, 6, 2);
    if (c.limits != 0) {
      // The member gets a title object of its own, so the limits can be set for this case without
      // editing the position row that others may use.
      auto title = std::make_shared<CorpsPosition>();
      title->limits = c.limits;
      record.GetMyMemberData()->title = title;
    }
    ShipModel& m = showShips();
    EXPECT_EQ(m.CanProduceProperty.get(), c.canProduce);
    EXPECT_EQ(m.CanDeleteProperty.get(), c.canProduce);
    EXPECT_EQ(slots().front(), (Slot{"icon_b", c.canProduce}));
  }
  // Not a member of the record at all.
  CorpsManager::myCorp->memberList.clear();
  // With no member data for me there is no title to ask, and the right must fall to false rather
  // than stay as the last case left it.
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_MASTER_POS);
  EXPECT_FALSE(model().CanProduceProperty.get());
}

TEST_F(CorpsShipPanel, ADeleteNamesTheSlotsEntryAndOneBeyondTheQueueSendsNothing) {
  Corps& c = corps();
  queueShip(c, 5, 11, 500, 600);
  queueShip(c, -2, 22);
  queueShip(c, 7, 33);
  ShipModel& m = showShips();

  // Starts from a value no call here produces, so the 0 below proves that a slot beyond the three
  // entries resets the index.
  CorpsManager::DeleteIndex = 9;
  m.DeleteCorpsShip(4);
  EXPECT_EQ(CorpsManager::DeleteIndex, 0);
  m.DeleteCorpsShip(0);
  EXPECT_TRUE(rig.requests.sent.empty());

  // List index 1 is slot 3, as the list starts at slot 2. The request names the entry and not the
  // slot: type 07, then id 33 as 21 00 00 00.
  m.WaitShipList.at(1)->Delete();  // slot 3
  EXPECT_EQ(CorpsManager::DeleteIndex, 3);
  EXPECT_EQ(rig.lastRequest(kDeleteSub), "CD 0B 1A 07 21 00 00 00");
  // The model's own Delete is for the ship in production, slot 1: type 05 and id 11, sent as 0B.
  m.Delete();
  EXPECT_EQ(CorpsManager::DeleteIndex, 1);
  EXPECT_EQ(rig.lastRequest(kDeleteSub), "CD 0B 1A 05 0B 00 00 00");
  EXPECT_EQ(c.produceColonShip.size(), 3u) << "the queue waits for the reply";
}

TEST_F(CorpsShipPanel, BrowsingWrapsBothWaysAndTheStageShowsEachType) {
  corps();
  ShipModel& m = showShips();
  // Types keep the order of the ship table, with -2 between 6 and 7, and browsing steps through
  // this list rather than through sorted numbers.
  EXPECT_EQ(m.ShipTypeList, (std::vector<std::int8_t>{5, 6, -2, 7}));
  EXPECT_EQ(*m.curShipType, 5);
  EXPECT_EQ(scene.shown(), corps_screen_tests::kModelOne);
  m.LeftClick();
  EXPECT_EQ(*m.curShipType, 7) << "left of the first is the last";
  EXPECT_EQ(scene.shown(), corps_screen_tests::kModelTwoOne);
  m.RightClick();
  EXPECT_EQ(*m.curShipType, 5) << "right of the last is the first";
  m.RightClick();
  m.RightClick();
  EXPECT_EQ(*m.curShipType, -2);
  EXPECT_EQ(scene.shown(), corps_screen_tests::kModelThree);
  m.LeftClick();
  EXPECT_EQ(*m.curShipType, 6);
}

TEST_F(CorpsShipPanel, AShipTableWithoutTypesShowsNothingAndTheCommandsDoNothing) {
  // The ships are left out on purpose: with an empty type list there is no index to wrap around
  // and no current type, so each command has to return early.
  rig.makeCorps(CorpsPosition::MASTER);
  ShipModel& m = showShips();
  m.LeftClick();
  m.RightClick();
  m.OrderShip();
  EXPECT_FALSE(m.curShipType.has_value());
  EXPECT_EQ(m.ShipNameProperty.get(), "");
  EXPECT_EQ(scene.shown(), "");
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST_F(CorpsShipPanel, TheShownShipsBarsCostsAndTexts) {
  struct Bar {
    float value, full, shown;
  };
  // A bar is value / full rounded to one decimal, with a half going to the even digit: 0.25
  // becomes 0.2 and 0.75 becomes 0.8. It is not capped at 1, since 12345 / 5000 gives 2.5, and NaN
  // gives 0.
  const std::vector<Bar> bars = {{12345.0f, 5000.0f, 2.5f}, {7.2f, 3.6f, 2.0f}, {1250.0f, 5000.0f, 0.2f},
                                 {3750.0f, 5000.0f, 0.8f},  {0.0f, 3.6f, 0.0f},
                                 {std::numeric_limits<float>::quiet_NaN(), 45000.0f, 0.0f}};
  for (const Bar& b : bars) EXPECT_FLOAT_EQ(ShipModel::BarOf(b.value, b.full), b.shown) << b.value << "/" << b.full;

  corps();  // stock: coin 1500, metal 3500, crystal 2500; each ship 1000, 3000, 3000
  ShipModel& m = showShips();
  EXPECT_FLOAT_EQ(m.APercentProperty.get(), 2.5f);
  EXPECT_FLOAT_EQ(m.SPercentProperty.get(), 2.0f);
  EXPECT_FLOAT_EQ(m.DPercentProperty.get(), 1.0f);
  EXPECT_EQ(m.ShipNameProperty.get(), plat::ui::Localization::Get("corps_ship_5"));
  EXPECT_EQ(m.ShipLevelProperty.get(), plat::ui::Localization::Get("LV") + "3");
  EXPECT_EQ(m.ShipCountProperty.get(), 2);
  EXPECT_EQ(m.ShipCoinProperty.get(), "1000");
  EXPECT_EQ(m.ShipMetalProperty.get(), "3000");
  // Only crystal is short, 2500 in stock against 3000, so only its cost turns red; coin and metal
  // cover theirs and stay plain.
  EXPECT_EQ(m.ShipCrystalProperty.get(), ResourceDefine::GetRedWords(3000));
  EXPECT_EQ(m.ShipTimeProperty.get(), Player::getRemainTime(m.curShip()->BuildTime()));

  // A name text starts no colour of its own.
  m.curShip()->name = "Nova[ff0000]";
  m.RefreshCorpsShip();
  // The opening bracket is escaped as [[], which makes the colour code plain text.
  EXPECT_EQ(m.ShipNameProperty.get(), "Nova[[]ff0000]");
}

TEST_F(CorpsShipPanel, AnOrderChecksCoinThenMetalThenCrystalAndSendsTheType) {
  struct Case {
    std::int32_t coin, metal, crystal;
    std::string warning;
  };
  // Each row falls short by one unit or meets the cost exactly. The first lacks all three
  // resources and still warns of coin alone, which fixes the order of the checks; stock equal to
  // the cost is enough.
  const std::vector<Case> cases = {{999, 0, 0, "not_enough_corpscoin"},
                                   {1000, 2999, 0, "not_enough_metal"},
                                   {1000, 3000, 2999, "not_enough_crystal"},
                                   {1000, 3000, 3000, ""}};
  Corps& c = corps();
  showShips();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.warning);
    c.StockCoin = k.coin;
    c.stockMetal = k.metal;
    c.stockCrystal = k.crystal;
    rig.requests.sent.clear();
    EXPECT_EQ(warningOf(&ShipModel::OrderShip), k.warning);
    EXPECT_EQ(rig.requests.sent.size(), k.warning.empty() ? 1u : 0u);
  }
  // 22 is sub id 34, and the 05 after it is the shown ship's type.
  EXPECT_EQ(rig.lastRequest(kProduceSub), "CD 0B 22 05 00");
  EXPECT_EQ(c.StockCoin, 1000) << "the stock waits for the reply";
}

TEST_F(CorpsShipPanel, ASpeedUpOfAFinishedShipWarnsAndOtherwiseIsSent) {
  Corps& c = corps();
  queueShip(c, 5, 1, 3, 600);
  showShips();
  EXPECT_EQ(warningOf(&ShipModel::BuyProduceCD), "");
  EXPECT_EQ(rig.lastRequest(kSpeedUpSub), "CD 0B 24");
  rig.requests.sent.clear();
  // Passes the 3 seconds left while the record still holds the ship, as no reply has come. The
  // command must judge by the time left and not by whether an entry exists.
  rig.advance(3.5f);
  EXPECT_EQ(warningOf(&ShipModel::BuyProduceCD), "finish_build");
  EXPECT_TRUE(rig.requests.sent.empty());
}

TEST_F(CorpsShipPanel, TheShownTypeIsReadFromTheRecordThatHoldsNowAndTheTypesAtEachShow) {
  corps();
  ShipModel& m = showShips();
  EXPECT_EQ(m.ShipCountProperty.get(), 2);

  // A new corps body (1168) while the tab is shown: another record, counts changed,
  // one type gone.
  auto fresh = std::make_shared<Corps>(*CorpsManager::myCorp);
  // The map holds pointers, so a plain copy would share its ships with the old record, and the new
  // count would show there too. Refilling it keeps the two records apart.
  fresh->CorpShips = {};
  addCorpsShips(*fresh);
  (*fresh->CorpShips.find(5))->Count(9);
  fresh->CorpShips.erase(6);
  CorpsManager::myCorp = fresh;
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  Messenger::Broadcast(EGameEvent::E_CORPS_SHIP_PRODUCED_RSP, std::int8_t{5});
  EXPECT_EQ(m.ShipCountProperty.get(), 9);
  // The current ship is looked up by type in the record that holds now; a ship kept from the old
  // record would still say 2.
  EXPECT_EQ(m.curShip(), *fresh->CorpShips.find(5));

  hideShips();
  rig.model().OptionShip();
  // The type list is rebuilt on a new show, so the erased 6 is gone and right of 5 is now -2.
  EXPECT_EQ(m.ShipTypeList, (std::vector<std::int8_t>{5, -2, 7}));
  m.RightClick();
  EXPECT_EQ(*m.curShipType, -2);
}

TEST_F(CorpsShipPanel, AShowWithAShipInProductionCountsItDownUntilTheQueueEmpties) {
  Corps& c = corps();
  queueShip(c, 5, 1, 100, 200);
  ShipModel& m = showShips();
  EXPECT_TRUE(panel().producingRoutineRuns());
  EXPECT_THAT(m.ProduceRemainProperty.get(), AboutSeconds(100));
  // The remaining time falls although no event arrives, so the change comes from the routine
  // alone.
  rig.advance(2.0f);
  EXPECT_THAT(m.ProduceRemainProperty.get(), AboutSeconds(98)) << "counted down from the show on";

  // The ship finishes and nothing follows: the next step ends the routine.
  c.producingShip.reset();
  c.produceColonShip.clear();
  // The record was emptied without an event, so the routine has to notice it by itself. The 1.1
  // seconds carry it past its next step.
  rig.advance(1.1f);
  EXPECT_FALSE(panel().producingRoutineRuns());

  // A produce reply starts it again.
  queueShip(c, 6, 2, 50, 60);
  // The routine had ended, so a reply with a ship in production must start it again and not just
  // refresh the values.
  Messenger::Broadcast(EGameEvent::E_CORPS_PRODUCE_RSP);
  EXPECT_TRUE(panel().producingRoutineRuns());
  EXPECT_EQ(m.ProduceIconProperty.get(), "icon_b");
}

TEST_F(CorpsShipPanel, ShowingFitsAndShowsTheStageAndHidingPutsEverythingAway) {
  Corps& c = corps();
  queueShip(c, 5, 1, 900, 1000);
  ShipModel& m = showShips();
  CorpsShipStageBehavior& stage = *scene.stage();
  ASSERT_TRUE(stage.m_port);
  EXPECT_EQ(stage.m_port->topLeft.get(), panel().viewPort_tl.get());
  EXPECT_EQ(stage.m_port->bottomRight.get(), panel().viewPort_br.get());
  // Guards the two comparisons above, which would also hold if both sides were null.
  EXPECT_NE(panel().viewPort_tl.get(), nullptr);
  EXPECT_TRUE(stage.gameObject().activeSelf());
  EXPECT_EQ(scene.spin->target(), stage.shownModel());

  hideShips();
  // Before hiding, the bar stood near 0.1 and the mark near 0.34, so these zeros come from the
  // hide.
  EXPECT_EQ(m.ProducePercentProperty.get(), 0.0f);
  EXPECT_EQ(m.ReducePercentProperty.get(), 0.0f);
  EXPECT_FALSE(panel().producingRoutineRuns());
  EXPECT_FALSE(stage.gameObject().activeSelf());
  EXPECT_EQ(scene.shown(), "");
  EXPECT_EQ(scene.spin->target(), nullptr);
  // Hidden, the tab no longer follows the queue.
  c.producingShip.reset();
  c.produceColonShip.clear();
  Messenger::Broadcast(EGameEvent::E_CORPS_CANCEL_PRODUCE_RSP);
  // The queue is empty by now, so the old icon still standing shows that the event did not reach
  // the hidden tab.
  EXPECT_EQ(m.ProduceIconProperty.get(), "icon_a");

  rig.model().OptionShip();
  EXPECT_EQ(scene.shown(), corps_screen_tests::kModelOne) << "shown again, the model is rented anew";
  // The show reads the record afresh and so picks up the change missed while hidden.
  EXPECT_EQ(m.ProduceIconProperty.get(), "");
}

}  // namespace
