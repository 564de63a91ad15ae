// The achievements tab: rows by kind in display order (closest to the goal first,
// not started by descending row id, claimed last), the reward's kind and icon,
// the dots, the claim and its completion (the row shown twice until the re-sort
// 1.5 s later).
#include "guide/missions/AllAchieves_View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "tests/support/MissionRows.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace {

// The name is built from the sid, "a7" for 7, so a test can tell rows apart by their titles.
std::shared_ptr<Achievement> achievement(std::int16_t sid, std::uint8_t type, std::int32_t value, std::int32_t needValue,
                                         bool hasGet = false) {
  auto a = std::make_shared<Achievement>();
  a->sid = sid;
  a->name = "a" + std::to_string(sid);
  a->type = type;
  a->value = value;
  a->needValue = needValue;
  a->HasGet = hasGet;
  return a;
}

// The tables, the player and the request recorder are in place before the view is added.
class AchievementsTab : public ::testing::Test {
 protected:
  AchievementsTab() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // Props 101 has type 1 and 102 type 2; the reward cases below expect a material from the first
    // and a buff from the second.
    for (auto [sid, type] : {std::pair<std::int16_t, std::int8_t>{101, 1}, {102, 2}}) {
      auto props = testing_support::row<Props>(sid);
      props->path = "props" + std::to_string(sid);
      props->type = type;
      tables->propsSample.Add(props);
    }
    SampleFactoryComponent::setTables(tables);
    Player::player = std::make_shared<Player>();
    Player::player->Achievments(std::make_shared<Player::AchievementMap>());
    requests.install();
    plat::GameObject& root = rig.h.engine().CreateObject("AllAchieves");
    root.AddComponent<plat::ui::DataContext>();
    view = &root.AddComponent<AllAchieves_View>();
  }
  ~AchievementsTab() override {
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  // Replaces the player's whole map but shares the achievements, so a test that keeps a pointer
  // can change one, or watch it change, afterwards. Of two with the same sid the later one stays.
  static void hold(const std::vector<std::shared_ptr<Achievement>>& list) {
    auto map = std::make_shared<Player::AchievementMap>();
    for (const auto& a : list) map->insert_or_assign(a->sid, a);
    Player::player->Achievments(map);
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    for (const auto& row : view->model->AchieveList.items()) out.push_back(row->Title.get());
    return out;
  }

  // Declared first and so destroyed last: the engine that owns the view outlives the dots and the
  // recorder. The view pointer below does not own anything.
  testing_support::StartedUiRig rig;
  testing_support::MissionDots dots;
  testing_support::RequestRecorder requests;
  AllAchieves_View* view = nullptr;
};

TEST_F(AchievementsTab, ARowShowsItsProgressAndReward) {
  struct Case {
    const char* what;
    std::uint8_t type;
    std::int32_t value, needValue;
    std::int32_t coin, propNums;
    std::int16_t propSid;
    const char* count;
    float percent;
    bool ready;
    std::int32_t rewardType;
    const char* icon;
  };
  // Count is the progress in percent with the fraction dropped and no cap: 1 of 3 gives "33", 12
  // of 10 gives "120". A goal of 0 counts as reached. The reward is picked in order: coin, then
  // the item by its props type, then the war reward for kind 3.
  const Case cases[] = {
      {"7 of 10", 1, 7, 10, 5, 0, 0, "70", 0.7f, false, AchieveData::Reward_Coin, "IC_shop_U_02"},
      {"1 of 3", 1, 1, 3, 0, 2, 101, "33", 1.0f / 3.0f, false, AchieveData::Reward_Material, "props101"},
      {"past the goal: claimable", 1, 12, 10, 0, 2, 102, "120", 1.2f, true, AchieveData::Reward_Buff, "props102"},
      {"a goal of 0 is reached", 2, 0, 0, 0, 0, 0, "100", 1.0f, true, 0, ""},
      {"coin beats item", 1, 0, 10, 5, 2, 101, "0", 0.0f, false, AchieveData::Reward_Coin, "IC_shop_U_02"},
      {"war with an item shows the item", 3, 0, 10, 0, 2, 101, "0", 0.0f, false, AchieveData::Reward_Material, "props101"},
      {"war without coin or item", 3, 0, 10, 0, 0, 0, "0", 0.0f, false, AchieveData::Reward_War, "war_icon"},
      {"a missing props row: kept, no icon", 1, 5, 10, 0, 1, 999, "50", 0.5f, false, 0, ""},
  };
  for (const Case& c : cases) {
    auto a = achievement(1, c.type, c.value, c.needValue);
    a->coin = c.coin;
    a->propNums = c.propNums;
    a->propSid = c.propSid;
    // Set in every case, though only the war reward may show it; elsewhere the icon comes from the
    // coin, the props row or nothing.
    a->iconPath = "war_icon";
    a->iconName = "label";
    AchieveData row(a, plat::Ref<AllAchieves_View>(view));
    EXPECT_EQ(row.Count.get(), c.count) << c.what;
    EXPECT_FLOAT_EQ(row.Percent.get(), c.percent) << c.what;
    EXPECT_EQ(row.IsReady.get(), c.ready) << c.what;
    EXPECT_EQ(row.RewardType.get(), c.rewardType) << c.what;
    EXPECT_EQ(row.Icon.get(), c.icon) << c.what;
    EXPECT_EQ(row.MineAward.get(), "label") << c.what;
    EXPECT_EQ(row.achievement, a) << c.what;
  }
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no prop sid --999"), 1);
}

TEST_F(AchievementsTab, TheDisplayOrderIsTotal) {
  // The shares are 9/10 for 8 and 3/10 for 7. 40 and 12 both stand at 0, so the higher sid goes
  // first. 5 is at its goal but claimed, which puts it behind even those not started.
  hold({achievement(12, 1, 0, 10), achievement(40, 1, 0, 10), achievement(5, 1, 10, 10, true), achievement(7, 1, 3, 10),
        achievement(8, 1, 9, 10)});
  std::vector<std::int16_t> ids;
  for (const auto& a : AllAchieves_Model::SortAchieve()) ids.push_back(a->sid);
  EXPECT_EQ(ids, (std::vector<std::int16_t>{8, 7, 40, 12, 5})) << "closest first, not started 40 before 12, claimed last";

  // Random maps: every neighbour pair in (key descending, row id descending), whatever the map's order.
  std::mt19937 random(7);
  // The seed is fixed, so each run of the test checks the same twenty maps.
  for (int round = 0; round < 20; ++round) {
    std::vector<std::shared_ptr<Achievement>> list;
    std::vector<std::int16_t> sids(40);
    // The sids 1 to 40 are distinct, so the map keeps each achievement and the size check below
    // can hold.
    for (std::size_t i = 0; i < sids.size(); ++i) sids[i] = static_cast<std::int16_t>(i + 1);
    std::shuffle(sids.begin(), sids.end(), random);
    for (const std::int16_t sid : sids) {
      // Values and goals from 0 to 3 bring many equal keys and goals of 0; about one in five is
      // claimed.
      list.push_back(achievement(sid, 1, static_cast<std::int32_t>(random() % 4), static_cast<std::int32_t>(random() % 4),
                                 random() % 5 == 0));
    }
    hold(list);
    const auto sorted = AllAchieves_Model::SortAchieve();
    ASSERT_EQ(sorted.size(), list.size());
    for (std::size_t i = 1; i < sorted.size(); ++i) {
      const float before = AllAchieves_Model::SortKey(*sorted[i - 1]), after = AllAchieves_Model::SortKey(*sorted[i]);
      // Equal keys must fall back on the sid. As no two sids match, only one order of a given map
      // passes.
      EXPECT_TRUE(before > after || (before == after && sorted[i - 1]->sid > sorted[i]->sid)) << "round " << round;
    }
  }
}

TEST_F(AchievementsTab, KindsDotsAndRefreshes) {
  // Kind 1 has a claimable row at 10 of 10 and kind 3 one at 12 of 10. Kind 2 gets no further than
  // 3 of 10, so it starts without a dot.
  hold({achievement(1, 1, 1, 10), achievement(2, 1, 10, 10), achievement(3, 2, 1, 10), achievement(4, 2, 2, 10),
        achievement(5, 2, 3, 10), achievement(6, 3, 12, 10)});
  view->ShowMySelf({});
  EXPECT_EQ(rows(), (std::vector<std::string>{"a2", "a1"}));
  EXPECT_TRUE(view->model->AchievePerson.get());
  EXPECT_FALSE(view->model->AchieveCorps.get());
  EXPECT_TRUE(view->model->AchieveWar.get()) << "past the goal is dotted";
  EXPECT_TRUE(dots[RedPointType::AchieveNew]);

  view->model->ChooseCorpsAchieve();
  EXPECT_EQ(rows(), (std::vector<std::string>{"a5", "a4", "a3"}));
  view->model->ChooseWarAchieve();
  EXPECT_EQ(rows(), (std::vector<std::string>{"a6"})) << "surplus rows removed from the end";

  // A refresh of another kind changes nothing; of the kind shown, its row and the dots.
  (*Player::player->Achievments()->find(3))->value = 10;
  // Achievement 3 is of the corps kind while the war kind is shown. It could now be claimed, yet
  // its dot stays off until a refresh touches the kind on show.
  Messenger::Broadcast(EGameEvent::E_Achieve_Refresh, std::vector<std::int16_t>{3});
  EXPECT_FALSE(view->model->AchieveCorps.get());
  (*Player::player->Achievments()->find(6))->HasGet = true;
  // The unknown 99 is warned about and passed over, and 6 after it is still handled. Row 6 is now
  // claimed, so the war dot goes out, while the corps dot lights for the change made to 3 before.
  Messenger::Broadcast(EGameEvent::E_Achieve_Refresh, std::vector<std::int16_t>{99, 6});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "the player holds no achievement 99"), 1);
  EXPECT_TRUE(view->model->AchieveList.ptrAt(0)->IsComplete.get());
  EXPECT_FALSE(view->model->AchieveWar.get());
  EXPECT_TRUE(view->model->AchieveCorps.get()) << "recomputed over every kind";

  view->HideMySelf();
  view->ShowMySelf({});
  EXPECT_EQ(view->model->AchieveIndex.get(), AllAchieves_Model::ACHIEVE_PERSON) << "a show starts on the personal kind";
}

TEST_F(AchievementsTab, AClaimSendsAndItsCompletionShowsTheRowTwiceUntilTheResort) {
  auto coin = achievement(2, 1, 10, 10);
  coin->coin = 50;
  hold({achievement(1, 1, 1, 10), coin, achievement(3, 1, 5, 10)});
  view->ShowMySelf({});
  ASSERT_EQ(rows(), (std::vector<std::string>{"a2", "a3", "a1"}));

  // Row 2 is a1 at 1 of 10: the claim is turned down on the spot with a banner and nothing is
  // sent.
  view->model->AchieveList.ptrAt(2)->getAward();
  EXPECT_EQ(testing_support::takeBannerWarning(), "not_achieve_goal");
  EXPECT_EQ(requests.count(3014, 1), 0u);
  view->model->AchieveList.ptrAt(0)->getAward();
  ASSERT_EQ(requests.count(3014, 1), 1u);
  EXPECT_TRUE(requests.last(3014, 1)->watched);
  // The body is the sid alone, as two bytes with the low one first.
  EXPECT_EQ(requests.last(3014, 1)->body, (std::vector<std::uint8_t>{2, 0}));

  Messenger::Broadcast(EGameEvent::E_Achieve_Complete, std::int16_t{2});
  EXPECT_TRUE(coin->HasGet);
  // The completed row is added at the end while its old place is kept, hence four titles for three
  // achievements.
  EXPECT_EQ(rows(), (std::vector<std::string>{"a2", "a3", "a1", "a2"}));
  // a2 was the only claimable row; a3 stands at 5 of 10, so no dot remains.
  EXPECT_FALSE(view->model->AchievePerson.get());
  // At 1.0 s the re-sort is still waiting; the further 0.6 s makes 1.6 s, just past its delay.
  rig.advance(1.0f);
  EXPECT_EQ(rows().size(), 4u);
  rig.advance(0.6f);
  EXPECT_EQ(rows(), (std::vector<std::string>{"a3", "a1", "a2"})) << "re-sorted, claimed last";

  Messenger::Broadcast(EGameEvent::E_Achieve_Complete, std::int16_t{77});
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "the player holds no achievement 77"), 1);

  // The delayed re-sort finds the tab gone and does nothing.
  Messenger::Broadcast(EGameEvent::E_Achieve_Complete, std::int16_t{3});
  // The view goes with its object, so the fixture's pointer must not be used from here on.
  rig.h.engine().DestroyImmediate(*rig.h.engine().Find("AllAchieves"));
  rig.advance(2.0f);
}

}  // namespace
