// The boss fight's end pop-up and the contribution ranking, opened by the manager's
// replies over the sample package's templates, every bound path of which names a value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/binding/ItemContext.h"
#include "platform/ui/Markup.h"
#include "player/corps/CorpsManager.h"
#include "proto/CorpsServer.pb.h"
#include "strategy/boss/AttackBossContriRankItem.h"
#include "strategy/boss/POP_AtkBossContribution_View.h"
#include "strategy/boss/POP_BossBattleEnd_View.h"
#include "tests/strategy/boss/BossPopupRig.h"
#include "tests/support/TableRows.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

using boss_raid_tests::BossPopupRig;
using Corvane::UI::UiTag;

// An award cell that keeps the icon it was made from, with the values the store's cell
// gives the award row.
class AwardProbe : public plat::ui::ItemContext {
 public:
  // The values other than the public name stay at their defaults; they are registered so that the
  // template's bound paths find something and raise no binding warning.
  explicit AwardProbe(const Proto::Icon& icon) : name(icon.name()) {
    registerProperty("GearItemIcon", icon_);
    registerProperty("GearVisible", visible_);
    registerProperty("Num", num_);
    registerProperty("Name", name_);
  }
  std::string name;

 private:
  plat::bind::Property<std::string> icon_;
  plat::bind::Property<bool> visible_{true};
  plat::bind::Property<std::string> num_;
  plat::bind::Property<std::string> name_;
};

// The whole message that Close is expected to send, compared byte for byte with what the rig
// recorded.
const std::vector<std::uint8_t> kRankRequest{0xF7, 0x0B, 0x03, 0x02, 0x00, 0x00, 0x00, 0x08, 0x02};

class BossEndPopupsTest : public ::testing::Test {
 protected:
  // The hook is set before any page is delivered, so the award cells are AwardProbe objects that a
  // test can cast back to.
  BossEndPopupsTest() {
    POP_BossBattleEnd_Model::hooks.awardItem = [](const Proto::Icon& icon) {
      return std::make_shared<AwardProbe>(icon);
    };
  }
  // The hooks and myCorp are static and outlive the fixture, so they are cleared here. One test's
  // hook also refers to a local string of that test and must not be called afterwards.
  ~BossEndPopupsTest() override {
    POP_BossBattleEnd_Model::hooks = {};
    AttackBossContriRankItem::hooks = {};
    CorpsManager::myCorp = nullptr;
  }

  // The two icons are sent for a defeat as well, so an empty award list there is the model's doing
  // and not a lack of data. The result is a Ref because a test goes on asking whether the view
  // still exists after it was closed.
  plat::Ref<POP_BossBattleEnd_View> endPage(bool win) {
    LOGIC_CLIENT_SEND_BOSS_END_PAGE page;
    page.set_win(win);
    page.set_bosssid(2);
    for (const char* name : {"Metal", "Crystal"}) page.add_icons()->set_name(name);
    rig.deliver(CorpsBossManager::CORPS_BOSS_SEND_BOSS_END_PAGE, page);
    return plat::Ref<POP_BossBattleEnd_View>(opened<POP_BossBattleEnd_View>());
  }
  template <class View>
  View* opened() {
    return rig.popup<View>();
  }
  static std::string corpsLabel(POP_BossBattleEnd_View& view) {
    return view.gameObject().FindChild("corpslabel")->GetComponent<plat::ui::Label>()->text;
  }
  // Ranks start at 1, and the other numbers follow from them: the third entry gets head 5 and 1000
  // / 3 = 333. The error text is set even on success, so the success flag is what decides.
  void deliverRanking(const std::vector<const char*>& names, bool success = true) {
    LOGIC_CLIENT_GET_ATTACK_CORPS_BOSS_RANK reply;
    reply.mutable_result()->set_is_success(success);
    reply.mutable_result()->set_err_info("rank_closed");
    std::int32_t rank = 0;
    for (const char* name : names) {
      Proto::PlayerContribution* entry = reply.add_contribution_rank();
      entry->set_rankid(++rank);
      entry->set_headid(rank + 2);
      entry->set_name(name);
      entry->set_contribution(1000 / rank);
      entry->set_username(std::string("u-") + name);
    }
    rig.deliver(CorpsBossManager::CORPS_BOSS_GET_ATTACK_CORPS_BOSS_RANK_RSP, reply);
  }
  POP_AtkBossContribution_View* rankingPopup() { return opened<POP_AtkBossContribution_View>(); }

  BossPopupRig rig;
};

TEST_F(BossEndPopupsTest, AVictoryShowsTheCorpsAndOneAwardCellPerIcon) {
  auto corps = testing_support::row<Corps>(1);
  corps->corpsName = "Red<b>[ff0000]";
  CorpsManager::myCorp = corps;
  auto view = endPage(true);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->model->TitleProperty.get(), "Corps_BossVictory");
  EXPECT_TRUE(view->model->IsWinProperty.get());
  // The name holds markup characters, so the label must show the escaped form.
  EXPECT_EQ(corpsLabel(*view), plat::ui::EscapeMarkup("Red<b>[ff0000]"));
  std::vector<std::string> names;
  for (const auto& cell : view->model->Awardlist.items()) names.push_back(static_cast<AwardProbe&>(*cell).name);
  EXPECT_EQ(names, (std::vector<std::string>{"Metal", "Crystal"}));
  EXPECT_EQ(rig.bindingWarnings(), 0);
}

TEST_F(BossEndPopupsTest, ADefeatLeavesTheAwardsAndWithoutACorpsTheLabelEmpty) {
  auto view = endPage(false);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->model->TitleProperty.get(), "Corps_BossDefeat");
  EXPECT_FALSE(view->model->IsWinProperty.get());
  EXPECT_EQ(corpsLabel(*view), "");
  EXPECT_EQ(view->model->Awardlist.size(), 0u);
}

TEST_F(BossEndPopupsTest, CloseAsksForTheRankingEachTimeAndClosesAfterASecondIntoTheRaidScreen) {
  auto view = endPage(true);
  ASSERT_TRUE(view);
  // Requests sent while opening are dropped, so the lists below hold those from Close alone.
  rig.sent.clear();
  view->model->Close();
  EXPECT_EQ(rig.sent, (std::vector<std::vector<std::uint8_t>>{kRankRequest}));
  EXPECT_TRUE(view->gameObject().activeSelf()) << "within the first second the pop-up stays";
  // The first Close came too early to close anything but still asked for the ranking; after 1.2
  // seconds the second one asks again and closes.
  rig.advance(1.2f);
  view->model->Close();
  EXPECT_EQ(rig.sent, (std::vector<std::vector<std::uint8_t>>{kRankRequest, kRankRequest}));
  // A frame is run before the view is expected to be gone.
  rig.frame();
  EXPECT_FALSE(view) << "closed for good";
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossView);
}

TEST_F(BossEndPopupsTest, TheRankingListsEachEntryAndASecondRankingReplacesTheRows) {
  std::string asked;
  AttackBossContriRankItem::hooks.lookOverPlayerInfo = [&asked](const std::string& userId) { asked = userId; };
  deliverRanking({"Ann<i>", "Bo", "Cy"});
  POP_AtkBossContribution_View* view = rankingPopup();
  ASSERT_NE(view, nullptr);
  auto rows = view->model->RankList.items();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->RankIndexProperty.get(), 1);
  EXPECT_EQ(rows[0]->HeadIconProperty.get(), "Head_3");
  EXPECT_EQ(rows[0]->PersonNameProperty.get(), plat::ui::EscapeMarkup("Ann<i>"));
  EXPECT_EQ(rows[2]->ContributionProperty.get(), 333);
  EXPECT_EQ(rig.bindingWarnings(), 0);
  // The lookup takes the user name u-Bo, not the displayed name Bo.
  rows[1]->GetPlayerInfo();
  EXPECT_EQ(asked, "u-Bo");

  deliverRanking({"Dee"});
  // The second reply reuses the open view, and its single entry takes the place of the three.
  EXPECT_EQ(rankingPopup(), view) << "the open pop-up is shown again";
  ASSERT_EQ(view->model->RankList.size(), 1u);
  EXPECT_EQ(view->model->RankList.at(0)->PersonNameProperty.get(), "Dee");

  view->model->ExitPage();
  rig.frame();
  EXPECT_EQ(rankingPopup(), nullptr);
}

TEST_F(BossEndPopupsTest, AFailedRankingWarnsAndOpensNothing) {
  // The reply carries an entry, yet the failure flag keeps the pop-up shut.
  deliverRanking({"Ann"}, false);
  EXPECT_EQ(testing_support::takeBannerWarning(), "rank_closed");
  EXPECT_EQ(rankingPopup(), nullptr);
}

}  // namespace
