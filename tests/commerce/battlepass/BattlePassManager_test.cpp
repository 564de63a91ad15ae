// The battle pass manager: its requests, the state reply with its sort, ratio
// and red dots, pushes merged into the state, the pass goods, the claim and
// level-purchase answers, and what a logout drops.
#include "commerce/battlepass/BattlePassManager.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "commerce/store/StoreViewManager.h"
#include "core/GeneralManager.h"
#include "tests/commerce/battlepass/PassRig.h"
#include "tests/support/PassWire.h"

namespace {

using testing_support::exchangeTask;
using testing_support::GoodsWire;
using testing_support::passGoods;
using testing_support::passResult;
using testing_support::passState;
using testing_support::passTask;
using testing_support::sized;

// Each page as "index:sid/state sid/state ..." for tasks or exchange tasks.
std::vector<std::string> pagesOf(const Proto::PlayerChallengeTaskMessage& msg) {
  std::vector<std::string> out;
  for (const auto& page : msg.indextask()) {
    // Page 1 with task 12 in state 0 and task 10 in state 1 gives "1: 12/0 10/1". Pages and
    // entries keep the message's order, so comparing two results checks the sort as well.
    std::string text = std::to_string(page.index()) + ":";
    for (const auto& t : page.task()) text += " " + std::to_string(t.sid()) + "/" + std::to_string(t.state());
    out.push_back(text);
  }
  return out;
}
std::vector<std::string> pagesOf(const Proto::PlayerShopMessage& msg) {
  std::vector<std::string> out;
  for (const auto& page : msg.indextask()) {
    std::string text = std::to_string(page.index()) + ":";
    for (const auto& t : page.changetask()) text += " " + std::to_string(t.sid()) + "/" + std::to_string(t.state());
    out.push_back(text);
  }
  return out;
}

class PassEvents : public testing_support::HeardEvents {
 public:
  PassEvents() {
    on<>(EGameEvent::E_BattlePass_Refresh, "refresh", [] { return std::string(); });
    on<>(EGameEvent::E_BattlePassGoods_Refresh, "goods", [] { return std::string(); });
    on<>(EGameEvent::E_BattlePass_GetAwards_RSP, "awards", [] { return std::string(); });
  }
};

class BattlePassManagerTest : public ::testing::Test {
 protected:
  BattlePassManagerTest() {
    StoreViewManager::hooks.loadProducts = [this](const std::vector<std::string>& ids) { priced.push_back(ids); };
    plat::ui::Localization::SetTable("EN", {{"not_enough_ucoin", "Not enough coin"}});
  }
  BattlePassManager& pass() { return rig.pass(); }
  // Feeds a state in as reply 3213, so the sort, the ratio, the dots and the broadcast all run.
  // Assigning cachBattlePassData directly, as the random sort test does, skips them.
  void state(const Proto::ClienGetBattlePass& s = passState()) { rig.reply(3213, sized(s)); }

  pass_tests::PassRig rig;
  PassEvents events;
  std::vector<std::vector<std::string>> priced;
};

TEST_F(BattlePassManagerTest, RequestsAreUnwatchedWithTheirBodies) {
  BattlePassManager::SendRefreshBattlePass();
  BattlePassManager::SendGetAwards(77, 3);
  BattlePassManager::SendGetBattlePassGoods();
  BattlePassManager::SendBuyPassLevel(5);
  const auto& sent = rig.requests.sent;
  ASSERT_EQ(sent.size(), 4u);
  // Numbers go out as 32-bit values, lowest byte first, in argument order: SendGetAwards(77, 3)
  // gives 77, 0, 0, 0 and then 3, 0, 0, 0. Subs 20 and 22 carry no body.
  const std::vector<std::pair<std::uint8_t, std::vector<std::uint8_t>>> expected = {
      {20, {}}, {21, {77, 0, 0, 0, 3, 0, 0, 0}}, {22, {}}, {23, {5, 0, 0, 0}}};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].mainId, 3060);
    EXPECT_EQ(sent[i].subId, expected[i].first);
    EXPECT_EQ(sent[i].body, expected[i].second) << "sub " << int(expected[i].first);
    EXPECT_FALSE(sent[i].watched) << "no waiting screen for sub " << int(expected[i].first);
  }
}

TEST_F(BattlePassManagerTest, AStateIsKeptSortedWithItsLevelRatioAndDots) {
  EXPECT_FALSE(BattlePassManager::hasBattlePassData());
  state();
  ASSERT_TRUE(BattlePassManager::hasBattlePassData());
  EXPECT_EQ(pass().curLevel, 3);
  EXPECT_FLOAT_EQ(pass().curLevelExpPer, 0.25f);
  // Within a page, entries go by state and then by sid, both ascending: 12 leads page 1 because
  // its state is 0, 10 and 11 follow in state 1, and 13 in state 2 comes last.
  EXPECT_EQ(pagesOf(pass().cachBattlePassData->channengetaskmsg()),
            (std::vector<std::string>{"1: 12/0 10/1 11/1 13/2", "2: 21/1 20/2"}));
  EXPECT_EQ(pagesOf(pass().cachBattlePassData->shopmsg()), (std::vector<std::string>{"5: 52/0 51/1 50/2", "6: 60/1"}));
  EXPECT_TRUE(BattlePassManager::HasChallengeCompleted);
  EXPECT_TRUE(BattlePassManager::HasResourceCompleted);
  EXPECT_EQ(events.heard, (std::vector<std::string>{"refresh()"}));
  // The answer holds zero-based positions in the page list, not page numbers: the pages concerned
  // are numbered 1 and 5, yet both answers are 0. The second page of each kind has no entry in
  // state 0, so it is not listed.
  EXPECT_EQ(pass().refreshChallengeTopAlert(), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(pass().refreshResourceTopAlert(), (std::vector<std::int32_t>{0}));

  // Nothing claimable: both dots go out; a state without shop pages counts as empty.
  auto calm = passState();
  for (auto& page : *calm.mutable_channengetaskmsg()->mutable_indextask()) {
    for (auto& t : *page.mutable_task()) t.set_state(1);
  }
  calm.clear_shopmsg();
  state(calm);
  EXPECT_FALSE(BattlePassManager::HasChallengeCompleted);
  EXPECT_FALSE(BattlePassManager::HasResourceCompleted);
  EXPECT_TRUE(pass().refreshResourceTopAlert().empty());
}

TEST_F(BattlePassManagerTest, TheLevelRatioIsFiniteAtEveryLevel) {
  struct Case {
    std::int32_t exp, levelUp;
    float ratio;
  };
  // A plain division would give NaN for 0/0 and infinity for 30/0. A level-up cost of 0 gives a
  // full bar instead; otherwise the ratio is exp / levelUp, as in 199 / 200 = 0.995.
  for (const Case& c : {Case{50, 200, 0.25f}, Case{0, 0, 1.0f}, Case{30, 0, 1.0f}, Case{199, 200, 0.995f}}) {
    auto s = passState();
    s.mutable_battlepassmsg()->set_batllepassexp_int(c.exp);
    s.mutable_battlepassmsg()->set_battlepassexp_levleup_int(c.levelUp);
    state(s);
    EXPECT_FLOAT_EQ(pass().curLevelExpPer, c.ratio) << c.exp << "/" << c.levelUp;
  }
}

// The merge looks a pushed entry up by its page number and then by its sid on that page, and the
// pages are in sorted order again afterwards. An entry that fails either lookup is dropped without
// an error.
TEST_F(BattlePassManagerTest, APushReplacesHeldEntriesOnTheirPagesAndNeverAddsOrRemoves) {
  struct Case {
    const char* what;
    std::vector<Proto::BattlePassTask> tasks;
    std::vector<Proto::BattlePassExchangeTask> exchanges;
    std::vector<std::string> challenge, shop;
  };
  const std::vector<std::string> keptChallenge = {"1: 12/0 10/1 11/1 13/2", "2: 21/1 20/2"};
  const std::vector<std::string> keptShop = {"5: 52/0 51/1 50/2", "6: 60/1"};
  // passTask and exchangeTask take the sid, the state and the page number. In the first case task
  // 12 goes from state 0 to 2 on page 1: it leaves the front, passes 10 and 11 in state 1 and
  // stops before 13, which shares state 2 but has the higher sid. In the exchange case 50 moves
  // from last to first, ahead of 52 in the same state.
  const std::vector<Case> cases = {
      {"a task claimed moves behind those in progress",
       {passTask(12, 2, 1)}, {}, {"1: 10/1 11/1 12/2 13/2", "2: 21/1 20/2"}, keptShop},
      {"a task done comes first", {passTask(20, 0, 2)}, {}, {"1: 12/0 10/1 11/1 13/2", "2: 20/0 21/1"}, keptShop},
      {"a sid not on the named page", {passTask(12, 2, 2)}, {}, keptChallenge, keptShop},
      {"a page that is not held", {passTask(12, 2, 9)}, {}, keptChallenge, keptShop},
      {"an exchange on its page", {}, {exchangeTask(60, 0, 6), exchangeTask(50, 0, 5)}, keptChallenge,
       {"5: 50/0 52/0 51/1", "6: 60/0"}},
      {"an exchange named as a task changes nothing", {passTask(60, 0, 6)}, {}, keptChallenge, keptShop},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh state, so an earlier case's replacements do not leak into it.
    // That state broadcasts a refresh of its own, which is why the heard list is cleared before
    // the push.
    state();
    events.heard.clear();
    Proto::UpdateMissions push;
    for (const auto& t : c.tasks) *push.add_task() = t;
    for (const auto& t : c.exchanges) *push.add_exchangetask() = t;
    rig.reply(3214, sized(push));
    EXPECT_EQ(pagesOf(pass().cachBattlePassData->channengetaskmsg()), c.challenge) << c.what;
    EXPECT_EQ(pagesOf(pass().cachBattlePassData->shopmsg()), c.shop) << c.what;
    // One refresh per push, however many entries it carries and even when none of them matched:
    // the exchange case pushes two entries and is heard once.
    EXPECT_EQ(events.heard, (std::vector<std::string>{"refresh()"})) << c.what;
  }
  // The replaced entry is the pushed one whole, not only its state.
  Proto::UpdateMissions push;
  *push.add_task() = passTask(11, 1, 1, "renamed");
  rig.reply(3214, sized(push));
  // Position 2 is where task 11 stands in the sorted first page, 12 10 11 13. Its sid and state
  // are pushed unchanged, so the sort does not move it.
  EXPECT_EQ(pass().cachBattlePassData->channengetaskmsg().indextask(0).task(2).title(), "renamed");
}

TEST_F(BattlePassManagerTest, APushBeforeAnyStateOnlyBroadcasts) {
  Proto::UpdateMissions push;
  *push.add_task() = passTask(12, 2, 1);
  rig.reply(3214, sized(push));
  EXPECT_FALSE(pass().cachBattlePassData.has_value());
  EXPECT_EQ(events.heard, (std::vector<std::string>{"refresh()"}));
  pass().SortTaskList();
  EXPECT_FALSE(pass().cachBattlePassData.has_value());
}

// The order of an adjacent-exchange sort that swaps only a strictly smaller later entry.
std::vector<Proto::BattlePassTask> bubbleSorted(std::vector<Proto::BattlePassTask> list) {
  const std::size_t n = list.size();
  // The bound is i + 1 < n and not i < n - 1, since n is unsigned: for an empty list n - 1 would
  // wrap round to a huge number. After pass i the last i + 1 places are final, which is why the
  // inner loop shortens with i.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = 0; j + 1 < n - i; ++j) {
      const auto& a = list[j];
      const auto& b = list[j + 1];
      // Entries equal in state and sid compare as not later, so they are never exchanged and keep
      // their input order. This is the tie rule the manager's sort is held to.
      const bool later = a.state() == b.state() ? b.sid() < a.sid() : b.state() < a.state();
      if (later) std::swap(list[j], list[j + 1]);
    }
  }
  return list;
}

TEST_F(BattlePassManagerTest, TheSortGivesTheAdjacentExchangeOrderTiesIncluded) {
  // The fixed seed gives the same lists in each run of a build, so a failing round can be
  // repeated. Between compilers the lists may differ, as the order in which passTask's arguments
  // draw their numbers is unspecified.
  std::mt19937 random(67);
  for (int round = 0; round < 50; ++round) {
    Proto::ClienGetBattlePass s;
    auto* page = s.mutable_channengetaskmsg()->add_indextask();
    std::vector<Proto::BattlePassTask> input;
    const int n = static_cast<int>(random() % 12);
    for (int i = 0; i < n; ++i) {
      // Few sids and states, so entries equal in both keys come up; the title tells them apart.
      input.push_back(passTask(static_cast<std::int32_t>(random() % 4), static_cast<std::int32_t>(random() % 3), 0,
                               "entry_" + std::to_string(i)));
      *page->add_task() = input.back();
    }
    pass().cachBattlePassData = s;
    pass().SortTaskList();
    const auto expected = bubbleSorted(input);
    const auto& sorted = pass().cachBattlePassData->channengetaskmsg().indextask(0).task();
    ASSERT_EQ(sorted.size(), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[i].title(), expected[static_cast<std::size_t>(i)].title()) << round;
  }
}

GoodsWire passGoodsWire(std::int16_t sid, std::string name, std::string productIdStr) {
  GoodsWire g;
  g.sid = sid;
  g.name = std::move(name);
  g.type = 1;
  g.productIdStr = std::move(productIdStr);
  return g;
}

TEST_F(BattlePassManagerTest, PassGoodsAreCopiesOfTheirTableRowsAndTheirIdsArePriced) {
  // 2005 is a row of the goods table; 3100 is not and is added to it.
  rig.reply(3215, passGoods({passGoodsWire(2005, "pass_senior", "1_2_p,PASS_SENIOR"),
                             passGoodsWire(3100, "pass_plain", "")}));
  ASSERT_EQ(pass().battlePassGood.size(), 2u);
  EXPECT_EQ(pass().battlePassGood[0]->sid, 2005);
  EXPECT_EQ(pass().battlePassGood[1]->sid, 3100);
  EXPECT_EQ(priced, (std::vector<std::vector<std::string>>{{"PASS_SENIOR"}})) << "no id, no pricing";
  EXPECT_EQ(events.heard, (std::vector<std::string>{"goods()"}));
  const auto tableRow = rig.store().GoodsRow(2005);
  ASSERT_NE(tableRow, nullptr);
  EXPECT_EQ(tableRow->name, "pass_senior") << "the table row holds the new values";
  EXPECT_NE(tableRow.get(), pass().battlePassGood[0].get()) << "the pass keeps its own copy";
  ASSERT_NE(rig.store().GoodsRow(3100), nullptr);
  // Shared pointers compare by address: the lookup by product id and the one by receipt must both
  // return the pass's own object, not the equal-looking table row.
  EXPECT_EQ(pass().GetBuyItem("PASS_SENIOR"), pass().battlePassGood[0]);
  EXPECT_EQ(pass().GetBuyItem(""), nullptr);
  EXPECT_EQ(pass().GetBuyItem("OTHER"), nullptr);
  // A purchase receipt for the pass product names the pass goods' row.
  EXPECT_EQ(rig.store().GoodsOfReceipt("PASS_SENIOR"), pass().battlePassGood[0]);
  EXPECT_EQ(rig.store().orders.SidOfProduct("PASS_SENIOR"), 2005);

  // No entries: the list empties and the broadcast still comes.
  events.heard.clear();
  rig.reply(3215, passGoods({}));
  EXPECT_TRUE(pass().battlePassGood.empty());
  EXPECT_EQ(events.heard, (std::vector<std::string>{"goods()"}));
}

TEST_F(BattlePassManagerTest, AGoodsCountBeyondTheBodyChangesNothing) {
  rig.reply(3215, passGoods({passGoodsWire(3100, "pass_plain", "")}));
  events.heard.clear();
  // A count of 2 over one row fails only after the first row has been read whole, so all rows must
  // be decoded before the list or the table is touched. The huge counts, up to the largest signed
  // 32-bit value, must end in the same ByteBufferError and not in a failed allocation sized by the
  // count.
  for (const std::int32_t count : {2, 1000000, 0x7fffffff}) {
    testing_support::Bytes body;
    body.i32(count);
    testing_support::goodsRow(body, passGoodsWire(3101, "other", ""));
    EXPECT_THROW(rig.reply(3215, body), Corvane::Net::ByteBufferError) << count;
    ASSERT_EQ(pass().battlePassGood.size(), 1u) << count;
    EXPECT_EQ(pass().battlePassGood[0]->sid, 3100);
  }
  EXPECT_EQ(rig.store().GoodsRow(3101), nullptr) << "a broken reply adds no table row";
  EXPECT_TRUE(events.heard.empty());
}

TEST_F(BattlePassManagerTest, ClaimAndLevelAnswers) {
  Proto::LogicGetMissionAward award;
  *award.mutable_result() = passResult(true, "ignored");
  rig.reply(3216, sized(award));
  EXPECT_EQ(events.heard, (std::vector<std::string>{"awards()"}));
  EXPECT_EQ(testing_support::takeBannerWarning(), "");

  *award.mutable_result() = passResult(false, "task_not_done");
  events.heard.clear();
  rig.reply(3216, sized(award));
  EXPECT_TRUE(events.heard.empty());
  EXPECT_EQ(testing_support::takeBannerWarning(), "task_not_done");

  // Success with an empty notice shows nothing.
  rig.reply(3217, sized(passResult(true, "")));
  EXPECT_EQ(Corvane::UI::UITopManager::successObj(), nullptr);
  EXPECT_EQ(store_tests::confirmDialog(), "");

  // A refusal with a reason shows it; without one, the coin dialog leads to the store.
  rig.reply(3217, sized(passResult(false, "season_over")));
  EXPECT_EQ(testing_support::takeBannerWarning(), "season_over");
  EXPECT_EQ(store_tests::confirmDialog(), "");
  int toStore = 0;
  BattlePassManager::hooks.toStoreCoin = [&] { ++toStore; };
  rig.reply(3217, sized(passResult(false, "")));
  EXPECT_EQ(store_tests::confirmDialog(), "Not enough coin");
  EXPECT_EQ(toStore, 1);
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
}

TEST_F(BattlePassManagerTest, BrokenBodiesChangeNothing) {
  state();
  const auto before = pass().cachBattlePassData->SerializeAsString();
  const std::vector<std::uint8_t> junk = {0x20, 0, 0, 0, 0x0a, 0xff};
  for (const std::int16_t id : {3213, 3214, 3216, 3217}) {
    EXPECT_ANY_THROW(rig.reply(id, testing_support::Bytes().append(junk))) << id;
  }
  // Comparing the serialized bytes covers the other fields of the state too, not only the sids and
  // states that pagesOf() prints.
  EXPECT_EQ(pass().cachBattlePassData->SerializeAsString(), before);
}

TEST_F(BattlePassManagerTest, ALogoutDropsTheStateAndGoodsButKeepsTheDots) {
  state();
  rig.reply(3215, passGoods({passGoodsWire(3100, "pass_plain", "1_2_p,PASS_PLAIN")}));
  pass().UnInitialize();
  EXPECT_FALSE(BattlePassManager::hasBattlePassData());
  EXPECT_TRUE(pass().battlePassGood.empty());
  EXPECT_EQ(pass().GetBuyItem("PASS_PLAIN"), nullptr);
  EXPECT_EQ(pass().curLevel, 0);
  EXPECT_EQ(pass().curLevelExpPer, 0.0f);
  // The dots are static flags worked out when a state arrives. UnInitialize() leaves them as the
  // dropped state set them, so a lit dot does not mean that a state is held; the next state works
  // them out anew.
  EXPECT_TRUE(BattlePassManager::HasChallengeCompleted);
  EXPECT_TRUE(BattlePassManager::HasResourceCompleted);
}

}  // namespace
