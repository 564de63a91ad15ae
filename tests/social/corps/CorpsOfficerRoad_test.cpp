// The officer's road over loopback against the stand-in game server: "me", the
// assistant of "c1", opens the corps screen on the member tab, sees the members in
// their order, makes "u2" commander and kicks him after the confirmations, looks at a
// member's profile and asks a practice fight with the leader; on the notice tab reads the
// lines and the boss raid's tip each second, publishes a notice and closes a line; opens
// the applicants and accepts one; on the stock tab drags the tax and donates mineral.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/Player.h"
#include "social/corps/CorpsMemberPanel.h"
#include "social/corps/CorpsNoticePanel.h"
#include "social/corps/CorpsStockPanel.h"
#include "social/corps/POP_ApplyList.h"
#include "tests/social/corps/CorpsJoinRoadRig.h"
#include "tests/support/BossRaidScript.h"

namespace corps_officer_road {

using Corvane::UI::UiTag;
using testing_support::BossRaidScript;
using testing_support::CorpsJoinRoadRig;
using testing_support::CorpsRoad;
using testing_support::CorpsScript;
using Strings = std::vector<std::string>;
using Ids = std::vector<std::int16_t>;

constexpr const char* kNoticeEdit = "UIRoot/UIManager/Corps/Layout/ListBox/NoticeBox/Announcement/PublishNoticePanel/bg/Edit";

class CorpsOfficerRoad : public ::testing::Test {
 protected:
  Corps_View* view() { return rig.manager->GetView<Corps_View>(UiTag::Corps); }
  CorpsMemberPanel_Model& members() {
    return *static_cast<::CorpsMemberPanel*>(view()->subPanel(Corps_Model::TAB_MEMBER))->model;
  }
  Strings listed() {
    Strings ids;
    for (const auto& item : members().MemberList.items()) ids.push_back(item->member ? item->member->userId : "?");
    return ids;
  }
  CorpsNoticePanel_Model& notices() {
    return *static_cast<::CorpsNoticePanel*>(view()->subPanel(Corps_Model::TAB_NOTICE))->model;
  }
  CorpsStockPanel_Model& stock() {
    return *static_cast<::CorpsStockPanel*>(view()->subPanel(Corps_Model::TAB_STOCK))->model;
  }
  POP_ApplyList* applyList() {
    plat::GameObject& root = rig.manager->gameObject();
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      plat::GameObject* child = root.GetChild(i);
      if (child->name() == "POP_ApplyList(Clone)" && !child->destroying()) return child->GetComponent<POP_ApplyList>();
    }
    return nullptr;
  }
  std::shared_ptr<MemberButton> item(const std::string& userId) {
    for (const auto& i : members().MemberList.items()) {
      if (i->member && i->member->userId == userId) return i;
    }
    return nullptr;
  }
  void expectStep(const Strings& requests, const Ids& replies, const char* step) {
    const auto came = [&] { return rig.sent.size() >= requests.size() && rig.replies.size() >= replies.size(); };
    ASSERT_TRUE(rig.settleUntil(came)) << step << ": " << rig.sent.size() << " requests, " << rig.replies.size()
                                       << " replies";
    EXPECT_EQ(rig.takeRequests(), requests) << step;
    EXPECT_EQ(rig.takeReplies(), replies) << step;
  }

  CorpsJoinRoadRig rig{CorpsRoad::officer()};
};

TEST_F(CorpsOfficerRoad, ManagesTheMembers) {
  ASSERT_TRUE(rig.login());
  EXPECT_EQ(CorpsManager::corpsId.str(), CorpsScript::kCorpsId);
  rig.takeReplies();

  rig.manager->Enter(UiTag::Corps, {std::int32_t{1}});
  expectStep({"3021/27", "3021/12"}, {1168, 1113}, "the corps screen");
  ASSERT_TRUE(view());
  EXPECT_EQ(view()->model->OptionIndexProperty.get(), Corps_Model::TAB_MEMBER);
  EXPECT_EQ(listed(), (Strings{"lead", "me", "u2"})) << "by position, the leader first, then by rank score";

  ASSERT_TRUE(item(CorpsScript::kOfficerTarget));
  item(CorpsScript::kOfficerTarget)->AppointedCommander();
  EXPECT_EQ(CorpsJoinRoadRig::dialogText(true), "appoint_commander");
  expectStep({"3021/11"}, {1109}, "the appointment");
  ASSERT_TRUE(item(CorpsScript::kOfficerTarget));
  EXPECT_EQ(item(CorpsScript::kOfficerTarget)->member->positionSid, CorpsScript::kAppointedPosition);

  item(CorpsScript::kOfficerTarget)->KickOut();
  EXPECT_EQ(CorpsJoinRoadRig::dialogText(true), "Corps_kick_sure");
  expectStep({"3021/6"}, {1031}, "the kick");
  EXPECT_EQ(listed(), (Strings{"lead", "me"}));

  ASSERT_TRUE(item("lead"));
  item("lead")->GetPlayerInfo();
  expectStep({"3042/1"}, {}, "the profile");
  item("lead")->CorpFight();
  EXPECT_EQ(CorpsJoinRoadRig::dialogText(true), "Corps_fight_warning");
  expectStep({"3006/18"}, {}, "the practice fight");

  view()->model->OptionNotice();
  // A boss under attack on the corps screen: the raid's manager asks for its map too,
  // whose one living monster cell the tip counts against the boss row's six.
  expectStep({"3021/40", "3063/1", "3063/4"}, {1196, 7072, 7073}, "the notice tab");
  EXPECT_EQ(notices().NoticeList.items().size(), static_cast<std::size_t>(CorpsScript::kNoticeLines));
  for (std::int32_t second = 1; second <= 2; ++second) {
    rig.advance(1.0f);
    EXPECT_EQ(notices().CorpsTipsProperty.get(),
              "boss_hydra: 1/6 alive, left " + Player::getRemainTime(BossRaidScript::kEndTime - second))
        << "the tip after " << second << " s";
  }
  notices().ShowSurePanel();
  ASSERT_TRUE(rig.ui.type(kNoticeEdit, CorpsScript::kPublished));
  notices().SendPublicNotice();
  expectStep({"3021/7"}, {1102}, "the publish");
  EXPECT_EQ(CorpsManager::myCorp->notice, CorpsScript::kPublished);

  ASSERT_FALSE(notices().NoticeList.items().empty());
  notices().NoticeList.items().front()->Close();
  expectStep({"3021/42"}, {1201}, "the closed line");
  EXPECT_EQ(notices().NoticeList.items().size(), static_cast<std::size_t>(CorpsScript::kNoticeLines - 1));

  view()->model->OpenApply();
  expectStep({"3021/12"}, {1113}, "the applicants");
  ASSERT_TRUE(applyList());
  ASSERT_TRUE(applyList()->m_model);
  const auto lines = applyList()->m_model->ApplyNoticeList.items();
  ASSERT_EQ(lines.size(), 2u);
  lines.front()->Agree();
  expectStep({"3021/5"}, {1030}, "the acceptance");
  EXPECT_TRUE(CorpsManager::myCorp->getMember(CorpsScript::kAccepted)) << "the applicant joined";
  applyList()->m_model->Close();

  view()->model->OptionStock();
  expectStep({}, {}, "the stock tab");
  stock().OnChangeTax(0.5f);
  stock().OnChangeTaxEnd(0.5f);
  expectStep({"3021/20"}, {1155, 1211}, "the tax");
  EXPECT_EQ(CorpsManager::myCorp->taxRatio, CorpsScript::kOfficerTax);

  stock().MineralDonateCount(20000);
  stock().DonateMineral();
  EXPECT_FALSE(CorpsJoinRoadRig::dialogText(true).empty());
  expectStep({"3021/21"}, {1156}, "the donation");
}

}  // namespace corps_officer_road
