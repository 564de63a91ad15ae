// The mailbox road over loopback against the stand-in game server, through the
// window: "me" logs in with mails and reports, opens the mailbox, which asks the share
// times and reads the first personal mail; claims its attachments, deletes it, reads,
// receives and deletes the rest with the one-button commands, turns to the reports
// and shares one, whose cool-down counts down, then watches its replay and takes revenge.
// Beside it, a report's opponent looked at: his profile pop-up, its military page with
// the cells, a friend invitation, a block and his colonize ship.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/session/BattleState.h"
#include "player/fleets/AtkFleet.h"
#include "tests/social/mail/MailboxRoadRig.h"
#include "tests/support/ScriptPayloads.h"

namespace {

using mailbox_testing::MailboxRoadRig;
using mailbox_testing::UiTag;
using testing_support::MailScript;
using RoadIds = std::vector<std::string>;
using RoadReplies = std::vector<std::int16_t>;

std::vector<std::int32_t> roadMailUids(const Commander_Model& m) {
  std::vector<std::int32_t> uids;
  for (const auto& row : m.Mails.items()) uids.push_back(row->m_Mail ? row->m_Mail->uid : -1);
  return uids;
}

std::shared_ptr<ReportBanner> roadReportRow(const Commander_Model& m, std::int64_t uid) {
  for (const auto& row : m.Reports.items()) {
    if (row->ReportUID.get() == uid) return row;
  }
  return nullptr;
}

class MailboxRoad : public ::testing::Test {
 protected:
  // Settles until the step's requests and replies have come, then checks them.
  void expectStep(const RoadIds& requests, const RoadReplies& replies, const char* step) {
    ASSERT_TRUE(rig.settleFor(requests.size(), replies.size()))
        << step << ": " << rig.sent.size() << " requests, " << rig.replies.size() << " replies";
    EXPECT_EQ(std::exchange(rig.sent, {}), requests) << step;
    EXPECT_EQ(std::exchange(rig.replies, {}), replies) << step;
    rig.sentHex.clear();
    rig.replyHex.clear();
  }

  MailboxRoadRig rig;
};

TEST_F(MailboxRoad, FromTheMailsToASharedReport) {
  ASSERT_TRUE(rig.login());
  ASSERT_EQ(Player::player->Mails().size(), 3u);
  ASSERT_EQ(Player::player->Reports().size(), 2u);

  Commander_Model& m = rig.open();
  expectStep({"3020/5", "3005/1"}, {1256}, "opened");
  EXPECT_EQ(m.OptionIndex(), Commander_Model::TAB_MAIL);
  EXPECT_EQ(roadMailUids(m), (std::vector<std::int32_t>{MailScript::kFirstMail, MailScript::kSecondMail}));
  ASSERT_NE(m.LastSelMail(), nullptr);
  EXPECT_EQ(m.LastSelMail()->m_Mail->uid, MailScript::kFirstMail);
  EXPECT_TRUE(m.LastSelMail()->m_Mail->isRead);

  m.Invoke("ReceiveMailAwad");
  expectStep({"3005/3"}, {1291}, "claimed");
  EXPECT_TRUE(m.Received.get());
  EXPECT_TRUE(Player::player->Mails().front()->isReceive);

  m.Invoke("Delete");
  expectStep({"3005/2", "3005/1"}, {}, "deleted, and the next mail read");
  EXPECT_EQ(roadMailUids(m), (std::vector<std::int32_t>{MailScript::kSecondMail}));

  m.Invoke("OneBtnRead");
  expectStep({"3005/9"}, {6022}, "all read");
  EXPECT_TRUE(m.Mails.at(0)->m_Mail->isRead);
  EXPECT_TRUE(m.PersonMailNew.get()) << "its attachments are not received yet";

  m.Invoke("OneBtnReceive");
  expectStep({"3005/7"}, {6020}, "all received");
  EXPECT_TRUE(m.Received.get());
  EXPECT_FALSE(m.PersonMailNew.get());

  m.Invoke("OneBtnDelete");
  expectStep({"3005/8"}, {6021}, "all deleted");
  EXPECT_TRUE(m.Mails.empty());
  EXPECT_FALSE(m.HasMails.get());
  EXPECT_EQ(Player::player->Mails().size(), 1u) << "the system mail stays";

  m.Invoke("OptionReport");
  expectStep({}, {}, "reports");
  ASSERT_EQ(m.Reports.size(), 2u);
  auto report = roadReportRow(m, MailScript::kFirstReport);
  ASSERT_NE(report, nullptr);
  ASSERT_TRUE(report->CanReplay.get());
  rig.advance(1.0f);
  ASSERT_TRUE(report->CanShare.get()) << "no cool-down left after the share times";

  report->Invoke("ShareToCorps");
  expectStep({"3020/4"}, {1255}, "shared");
  EXPECT_FALSE(report->CanShare.get());
  const std::string first = report->ShareCD.get();
  EXPECT_FALSE(first.empty());
  rig.advance(1.0f);
  EXPECT_NE(report->ShareCD.get(), first) << "the cool-down counts down";
  rig.advance(1.0f);
  rig.advance(1.0f);
  EXPECT_TRUE(report->CanShare.get()) << "the cool-down ran out";

  // The server opens the report's revenge while the window shows.
  EXPECT_FALSE(report->CanRevenge.get());
  rig.server.push({testing_support::framedPayload(MailScript::revengeOpened())});
  expectStep({}, {1150}, "revenge opened");
  EXPECT_TRUE(report->CanRevenge.get());

  // The replay asked with the report's kind and uid; the recorded battle comes back and
  // the battle manager puts it behind the replay screen.
  report->Invoke("Replay");
  ASSERT_TRUE(rig.settleFor(1, 1));
  EXPECT_EQ(rig.sentHex, std::vector<std::string>{"CC 0B 02 01 29 00 00 00 00 00 00 00"});
  expectStep({"3020/2"}, {1601}, "replayed");
  EXPECT_EQ(rig.shows(UiTag::BattleReplay), 1);
  ASSERT_NE(BattleManager::m_attacker, nullptr);
  ASSERT_NE(BattleManager::m_defender, nullptr);
  EXPECT_EQ(BattleManager::m_attacker->roleName, "Raider");
  EXPECT_EQ(BattleManager::m_defender->roleName, "Vanguard");

  // Without a protection timer the revenge is asked at once, and the opponent's station
  // is readied to fight.
  ASSERT_EQ(Player::player->safeTimeEvent(), nullptr);
  report->Invoke("Revenge");
  expectStep({"3006/17"}, {1147}, "revenge");
  EXPECT_EQ(BattleManager::battleMode, BattleType::REVENGE);
  EXPECT_EQ(BattleManager::sceneState, BattleState::BATTLE_READY);
  ASSERT_NE(BattleManager::m_defender, nullptr);
  EXPECT_EQ(BattleManager::m_defender->roleName, "Keeper");
  rig.advance(1.5f);
  EXPECT_EQ(rig.shows(UiTag::Battle), 1) << "the battle panel after the fade";
}

TEST_F(MailboxRoad, AReportsOpponentOnTheProfilePopUp) {
  ASSERT_TRUE(rig.login());
  Commander_Model& m = rig.open({std::int32_t{Commander_Model::TAB_REPORT}});
  expectStep({"3020/5"}, {1256}, "opened on the reports");
  ASSERT_EQ(m.Reports.size(), 2u);

  m.Reports.at(0)->Invoke("GetInfo");
  expectStep({"3042/1"}, {1296}, "profile");
  ASSERT_NE(rig.profile(), nullptr);
  EXPECT_EQ(rig.profile()->PlayerName.get(), "d");
  EXPECT_FALSE(rig.profile()->IsMine.get());

  rig.profile()->Invoke("ShowMilitaryPage");
  expectStep({"3042/2"}, {1298}, "military page");
  ASSERT_NE(rig.profile(), nullptr);
  EXPECT_EQ(rig.profile()->TabIndex.get(), POP_PersonalInfo_Model::TYPE_Militray);
  EXPECT_EQ(rig.profile()->WeaponList.size(), 2u) << "the ship's cell, then the weapon's";

  rig.profile()->Invoke("OnAddFriendBtn");
  expectStep({"3052/2"}, {}, "friend invitation");
  EXPECT_TRUE(rig.profile()->IsAlreadySendInvite.get());

  rig.profile()->Invoke("OnBlockBtn");
  rig.frame();
  ASSERT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Right"));
  expectStep({"3052/8"}, {}, "block confirmed");

  // His colonize ship looked at: the pop-up leaves and the battle panel shows the
  // station the battle manager readied, asked to clear the battle mode.
  ASSERT_NE(rig.profile(), nullptr);
  rig.profile()->Invoke("GoToColonizeShip");
  expectStep({"3042/3"}, {1299}, "colonize ship");
  EXPECT_EQ(BattleManager::sceneState, BattleState::LOOKOVER_COLONIZESHIP);
  ASSERT_NE(BattleManager::m_defender, nullptr);
  EXPECT_EQ(BattleManager::m_defender->roleName, "Keeper");
  EXPECT_EQ(rig.profile(), nullptr);
  ASSERT_EQ(rig.shows(UiTag::Battle), 1);
  auto* battle = rig.panelComponent<testing_support::Probe_View>(UiTag::Battle);
  ASSERT_NE(battle, nullptr);
  ASSERT_EQ(battle->lastArgs.size(), 1u);
  const bool* clearMode = std::any_cast<bool>(&battle->lastArgs.at(0));
  ASSERT_NE(clearMode, nullptr);
  EXPECT_TRUE(*clearMode);
}

}  // namespace
