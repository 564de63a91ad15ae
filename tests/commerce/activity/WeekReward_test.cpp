// The login gift panel over the seven-day fixture on the chest stage: the due
// day's chest and every day's cells (a bad props pair skipped), the wait and
// its countdown, the claim's gates, the answer's mark and the day advance 2 s
// later (none after a refusal or a hide), the last day, and the month card.
#include "commerce/activity/WeekReward_View.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "commerce/store/MonthCardReward_View.h"
#include "tests/commerce/activity/ActivityRig.h"
#include "tests/support/BindingCheck.h"
#include "tests/support/PassWire.h"
#include "tests/support/ProbeView.h"
#include "ui/shell/UIManager.h"

namespace {

using testing_support::Bytes;
using testing_support::takeBannerWarning;

// Runs the gift panel and the month card panel on the same stage. The constructor sets the due
// day, the chests and the texts before the manager starts; open() then enters the gift panel, and
// refreshAnswer() and claimAnswer() feed in the replies 1187 and 1189. Time and the chest's steps
// move only when a test moves them.
class LoginGiftRig : public activity_tests::ActivityRig {
 public:
  // An empty chest list leaves the stage without templates, as the test of the chest that cannot
  // be loaded needs.
  explicit LoginGiftRig(std::int32_t giftDay, std::vector<std::string> chests = {"Box_5", "Box_MC"}) {
    plat::ui::Localization::SetTable("EN", {{"MainScreen_get", "Get"}, {"MainScreen_days", "Day {0}"}});
    Player::player->giftDay(giftDay);
    addChestStage(chests);
    // The registry is shared by all rigs in the process, so a later rig finds the view registered
    // already.
    if (!plat::ui::TemplateRegistry::Has("Probe_View")) {
      plat::ui::TemplateRegistry::Register<testing_support::Probe_View>("Probe_View");
    }
    addProbePanel("MainScreen", "Probe_View");
    startManager();
  }

  WeekReward_View& open() {
    manager->Enter(Corvane::UI::UiTag::WeekReward);
    frame();
    auto* view = manager->GetView<WeekReward_View>(Corvane::UI::UiTag::WeekReward);
    // Throws because the method returns a reference, and the framework's fatal assertions work
    // only in functions returning void.
    if (!view) throw std::runtime_error("no gift panel");
    return *view;
  }
  // The refresh answer: the wait, or none with the flag set.
  void refreshAnswer(std::int32_t day, std::optional<std::int32_t> wait) {
    reply(1187, testing_support::giftRefresh(day, wait));
  }
  // After a success the day is the next one due, so claiming day 3 is answered with 4. A refusal
  // repeats the current day.
  void claimAnswer(bool success, std::int32_t day, std::int32_t wait) {
    reply(1189, testing_support::giftClaim(success, day, wait));
  }
};

// Each cell as "day:type", the highlighted one marked "*", received ones "r".
std::vector<std::string> cells(const WeekReward_Model& model) {
  std::vector<std::string> out;
  for (const auto& cell : model.ChestList.items()) {
    // "3:4*r" is a cell of day 3 with type 4, highlighted and received. A day with two rewards
    // gives two entries with the same day number.
    out.push_back(fmt::format("{}:{}{}{}", cell->m_day, cell->TypeProperty.get(), cell->ToggleProperty.get() ? "*" : "",
                              cell->ReceivedProperty.get() ? "r" : ""));
  }
  return out;
}

TEST(WeekReward, TheDueDayWaitsItsCountdownThenIsClaimedAndTheNextDayFollows) {
  LoginGiftRig rig(3);
  WeekReward_View& view = rig.open();
  WeekReward_Model& model = *view.model;
  EXPECT_EQ(rig.requests.count(3015, 10), 1u);
  EXPECT_TRUE(model.UIState());
  rig.refreshAnswer(3, 120);
  rig.landAndOpen();
  // Ten cells for seven days, because days 4, 5 and 6 have two rewards each. The days before the
  // due day come already received, and only the due day's cell is highlighted.
  EXPECT_EQ(cells(model), (std::vector<std::string>{"1:2r", "2:3r", "3:4*", "4:2", "4:3", "5:1", "5:1", "6:7", "6:1",
                                                    "7:8"}))
      << "a props pair cut short or not numbers is skipped";
  EXPECT_EQ(model.DayProperty.get(), "3/7");
  EXPECT_TRUE(model.IsAvaliableProperty.get());
  EXPECT_FALSE(model.isOpening) << "a day with a wait does not open";
  EXPECT_EQ(testing_support::UnresolvedBindings(view.gameObject()), std::vector<std::string>{});
  model.GetLoginGift();
  EXPECT_EQ(rig.requests.count(3015, 7), 0u) << "refused while the wait runs";

  // One second more than the wait of 120, so the countdown has surely ended and the caption has
  // turned to "Get".
  rig.advance(121.0f);
  EXPECT_EQ(model.WeekAwardTimeProperty.get(), "Get");
  model.GetLoginGift();
  ASSERT_EQ(rig.requests.count(3015, 7), 1u);
  EXPECT_FALSE(rig.requests.last(3015, 7)->watched);

  // The answer already names day 4, but the panel stays on day 3 to show the opening and the mark.
  // The advance comes after 2 s: 1.5 s is too early, and 1.5 + 1.0 = 2.5 s is past it.
  rig.claimAnswer(true, 4, 86400);
  EXPECT_TRUE(model.isOpening);
  // Index 2 is day 3's cell, since each of the first three days has one reward. Index 3 below is
  // therefore the first of day 4.
  EXPECT_EQ(cells(model)[2], "3:4*r");
  rig.advance(1.5f);
  EXPECT_EQ(model.curDay, 3) << "not before 2 s";
  rig.advance(1.0f);
  EXPECT_EQ(model.curDay, 4);
  EXPECT_EQ(model.DayProperty.get(), "4/7");
  EXPECT_EQ(cells(model)[3], "4:2*") << "the day's first cell";
  EXPECT_EQ(model.ChestList.size(), 10u) << "the advance's chest runs no landing step";
}

TEST(WeekReward, ADayOfSeveralRewardsHighlightsItsFirstCell) {
  LoginGiftRig rig(5);
  WeekReward_Model& model = *rig.open().model;
  rig.refreshAnswer(5, 50);
  rig.landAndOpen();
  const auto shown = cells(model);
  // Days 1 to 3 take indexes 0 to 2 and day 4 takes 3 and 4, so day 5 starts at 5. Counting day -
  // 1 = 4 would highlight day 4's second cell.
  EXPECT_EQ(shown[5], "5:1*");
  EXPECT_EQ(shown[4], "4:3r") << "position day - 1 is the fourth day's second reward";
}

TEST(WeekReward, ACapOrAnOpeningRefusesTheClaim) {
  LoginGiftRig rig(2);
  WeekReward_Model& model = *rig.open().model;
  // No value means the answer carries the set flag and no wait.
  rig.refreshAnswer(2, std::nullopt);
  EXPECT_EQ(model.WeekAwardsTime(), 0) << "a refresh with the flag set keeps the wait";
  rig.land();
  // Long enough after the landing for the opening to have begun, but not to have ended;
  // endOpening() below finishes it.
  rig.advance(0.8f);
  EXPECT_TRUE(model.isOpening) << "no wait: the chest opens on landing";
  model.GetLoginGift();
  EXPECT_EQ(rig.requests.count(3015, 7), 0u) << "refused during the opening";
  rig.endOpening();
  EXPECT_FALSE(model.isOpening);

  Player::player->Crystal(500);  // the crystal cap
  model.GetLoginGift();
  EXPECT_EQ(takeBannerWarning(), "CrystalFull");
  EXPECT_EQ(rig.requests.count(3015, 7), 0u);
  // Tests both sides of the limit: a total equal to the cap of 500 is refused before anything is
  // sent, and 499 goes through.
  Player::player->Crystal(499);
  model.GetLoginGift();
  EXPECT_EQ(rig.requests.count(3015, 7), 1u);
}

TEST(WeekReward, ARefusedClaimOrAHideLeavesTheDay) {
  LoginGiftRig rig(3);
  WeekReward_View& view = rig.open();
  WeekReward_Model& model = *view.model;
  rig.refreshAnswer(3, 0);
  rig.landAndOpen();
  rig.claimAnswer(false, 3, 30);
  EXPECT_EQ(takeBannerWarning(), "gift_refused");
  EXPECT_EQ(model.WeekAwardsTime(), 30) << "the answer's wait counts down";
  rig.advance(2.5f);
  EXPECT_EQ(model.curDay, 3) << "a refusal moves to no next day";
  EXPECT_EQ(cells(model)[2], "3:4*") << "nor marks the cell";

  // A success this time, so the 2 s advance is pending when the hide comes. Waiting 2.5 s would
  // let it run if the hide had not dropped it.
  rig.claimAnswer(true, 4, 100);
  view.hide();
  rig.advance(2.5f);
  EXPECT_EQ(model.curDay, 3) << "the hide dropped the advance";
  EXPECT_EQ(rig.stage->curModel.get(), nullptr) << "and no chest drops";
  // Hiding also has to end the model's subscriptions, or a hidden panel would keep answering
  // events.
  EXPECT_EQ(model.listeners(), 0u);
}

TEST(WeekReward, AChestThatCannotBeLoadedDoesNotHoldTheClaimBack) {
  LoginGiftRig rig(1, {});
  rig.withholdTemplate("Box_5");
  WeekReward_Model& model = *rig.open().model;
  rig.refreshAnswer(1, 0);
  // There is no chest to land, so the drop must not stay marked as running. The cells are expected
  // straight after the answer, without any landing step.
  EXPECT_FALSE(model.IsDropingProperty.get());
  EXPECT_EQ(model.ChestList.size(), 10u) << "the cells show without the chest";
  model.GetLoginGift();
  EXPECT_EQ(rig.requests.count(3015, 7), 1u);
}

TEST(WeekReward, TheLastDaysAnswerEndsTheGift) {
  LoginGiftRig rig(7);
  WeekReward_Model& model = *rig.open().model;
  rig.refreshAnswer(7, 0);
  rig.landAndOpen();
  model.GetLoginGift();
  ASSERT_EQ(rig.requests.count(3015, 7), 1u);
  // Day 8 lies past the seven days: the gift is no longer available, the wait of 500 is not taken
  // over, and curDay stays at 7 even after the time of the usual advance.
  rig.claimAnswer(true, 8, 500);
  EXPECT_FALSE(model.IsAvaliableProperty.get());
  EXPECT_LE(model.WeekAwardsTime(), 0) << "the last answer's wait is not taken";
  rig.advance(2.5f);
  EXPECT_EQ(model.curDay, 7);
}

TEST(MonthCardReward, CellsByKindThenGearsAndTheClaimUntilItsAnswer) {
  LoginGiftRig rig(0);
  auto card = std::make_shared<MonthCardData>();
  card->uCoin = 30;
  card->metal = 40;
  card->crystal = 50;
  // Keyed by item id with the count as value. The gear gets its cell even with a count of 0, while
  // 3001 gets none although its count is 2.
  card->propsDic = {{3001, 2}, {activity_tests::kGearSid, 0}};
  Player::player->monthCardData = card;
  rig.manager->Enter(Corvane::UI::UiTag::MonthCardReward);
  rig.frame();
  auto* view = rig.manager->GetView<MonthCardReward_View>(Corvane::UI::UiTag::MonthCardReward);
  ASSERT_NE(view, nullptr);
  MonthCardReward_Model& model = *view->model;
  ASSERT_NE(rig.stage->curModel.get(), nullptr);
  rig.land();
  rig.advance(0.8f);
  std::vector<std::string> kinds;
  for (const auto& cell : model.ChestList.items()) kinds.push_back(fmt::format("{}:{}", cell->TypeProperty.get(), cell->sid));
  // The resource cells carry no item id and read 0 after the colon; the gear's cell follows them
  // with its own id.
  EXPECT_EQ(kinds, (std::vector<std::string>{"2:0", "4:0", "3:0", "6:909"})) << "plain props get no cell";
  std::vector<std::int32_t> effects;
  for (const auto& cell : model.ChestList.items()) effects.push_back(cell->effectType);
  EXPECT_EQ(effects, (std::vector<std::int32_t>{3, 1, 2, 0})) << "each resource flies as its own kind";
  EXPECT_EQ(testing_support::UnresolvedBindings(view->gameObject()), std::vector<std::string>{});

  model.GetMonthCardAward();
  model.GetMonthCardAward();
  EXPECT_EQ(rig.requests.count(3015, 8), 2u) << "kept: a second press before the answer claims again";
  // The answer is announced directly here, without a reply from the wire. It marks the card
  // received, and the next press then sends nothing, so the count stays at 2.
  Messenger::Broadcast(EGameEvent::E_Get_MonthCard_Award_RSP);
  EXPECT_TRUE(model.ReceivedProperty.get());
  model.GetMonthCardAward();
  EXPECT_EQ(rig.requests.count(3015, 8), 2u);

  view->hide();
  // Showing the panel again with a new record has to clear the received mark: the press below
  // sends a third claim.
  Player::player->monthCardData = std::make_shared<MonthCardData>();
  view->show({});
  rig.land();
  rig.advance(0.8f);
  EXPECT_TRUE(model.ChestList.empty()) << "an all-zero record shows no cell";
  model.GetMonthCardAward();
  EXPECT_EQ(rig.requests.count(3015, 8), 3u);
  view->hide();
  Player::player->monthCardData.reset();
  view->show({});
  EXPECT_EQ(rig.stage->curModel.get(), nullptr) << "no record, no chest";
}

// The panel's two anchor objects, as the view found them.
template <class View>
std::pair<plat::GameObject*, plat::GameObject*> anchorsOf(LoginGiftRig& rig, Corvane::UI::UiTag tag) {
  rig.manager->Enter(tag);
  rig.frame();
  View* view = rig.manager->GetView<View>(tag);
  if (!view) return {nullptr, nullptr};
  return {view->viewPort_tl.get(), view->viewPort_br.get()};
}

TEST(MonthCardReward, PointsTheStageAtItsAnchors) {
  using Open = std::pair<plat::GameObject*, plat::GameObject*> (*)(LoginGiftRig&, Corvane::UI::UiTag);
  // Each entry stores its own instance of the template as a plain function pointer, so one loop
  // can drive panels of different classes.
  struct Case {
    const char* name;
    Corvane::UI::UiTag tag;
    Open open;
  };
  const Case cases[] = {
      {"month card", Corvane::UI::UiTag::MonthCardReward, &anchorsOf<MonthCardReward_View>},
      {"login gift", Corvane::UI::UiTag::WeekReward, &anchorsOf<WeekReward_View>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for each case, so corners set by the first panel cannot satisfy the checks of the
    // second.
    LoginGiftRig rig(0);
    Player::player->monthCardData = std::make_shared<MonthCardData>();
    const auto [tl, br] = c.open(rig, c.tag);
    ASSERT_TRUE(tl && br) << "the panel and its anchors";
    plat::ui::Viewport* port = rig.stage->m_port.get();
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->topLeft.get(), tl);
    EXPECT_EQ(port->bottomRight.get(), br);
  }
}

TEST(MonthCardReward, ARepeatedPropIdInThePushKeepsItsLastCount) {
  Bytes body;
  // The i8 announces two entries, each an i16 id, an i32 count and one more i32. Both entries have
  // the id 3001, first with 4 and then with 7, and the map keeps the 7.
  body.i32(10).i32(2).i8(2).i16(3001).i32(4).i32(0).i16(3001).i32(7).i32(0);
  // Six different numbers fill the rest of the record. The last, 5, has to arrive in
  // blueprintDisplaceCoin; a repeated id that shifted the reading position would put another value
  // there or run out of bytes.
  for (int i = 0; i < 6; ++i) body.i32(i);
  auto buffer = testing_support::over(body);
  MonthCardData card;
  EXPECT_NO_THROW(card.byteRead(buffer));
  EXPECT_EQ(card.propsDic, (std::map<std::int16_t, std::int32_t>{{3001, 7}}));
  EXPECT_EQ(card.blueprintDisplaceCoin, 5) << "the rest of the record is read";
}

}  // namespace
