// One member's item: its values, the actions each of the player's positions is
// offered on each target position, and the commands with their checks and dialogs.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/BattleManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/log/Log.h"
#include "platform/ui/Markup.h"
#include "social/friends/OtherPlayerInfoManager.h"
#include "tests/social/corps/CorpsMemberRig.h"

namespace {

using corps_screen_tests::CorpsMemberRig;
using corps_screen_tests::kDialogMsg;
using corps_screen_tests::member;

// Each test gets a new fixture and so a new rig, while the corps and the battle state are static
// and outlive it. The usual pattern is to record a reference request by calling the manager
// directly, run the item's command, and compare the two recordings byte for byte.
class MemberButtonTest : public ::testing::Test {
 protected:
  // The practice fight leaves the battle state of a request behind.
  ~MemberButtonTest() override {
    // These two are static, so without the reset the next test would start with the STUDY mode
    // that the fight test leaves.
    BattleManager::sceneState = BattleState::BATTLE_END;
    BattleManager::battleMode = BattleType::NONE;
  }
  // The item of the member with that user id in a corps of five, the player at the position.
  std::shared_ptr<MemberButton> itemOf(const std::string& userId, std::int16_t myPosition = CorpsPosition::ASSISTANT) {
    // The corps must exist before the lookup, because the item is built from the member found in
    // it. A second call in one test rebuilds the corps with the new position.
    rig.makeFive(myPosition);
    return std::make_shared<MemberButton>(CorpsManager::myCorp->getMember(userId));
  }

  // As a member, the rig is destroyed after the destructor's body, so the battle state is reset
  // while the rig is still alive.
  CorpsMemberRig rig;
};

TEST_F(MemberButtonTest, ThePermissionsFollowMyPositionTheTargetsPositionAndMyBits) {
  // Short names keep each case below on one line.
  constexpr std::int16_t N = CorpsPosition::NORMAL, L = CorpsPosition::MASTER, A = CorpsPosition::ASSISTANT,
                         C = CorpsPosition::COMMANDER, Q = CorpsPosition::QUARTER;
  // One flag, appointTo, covers the three properties for appointing to a position, since they
  // agree in every case. The re... flags follow the target's position alone: in {N, Q} a plain
  // member is still offered reQuarter, and in {Q, A} a quartermaster is offered reAssistant.
  struct Case {
    std::int16_t mine, target;
    bool kick, transfer, appointTo, reAssistant, reCommander, reQuarter, appoint, email, allocate;
  };
  // Leader -1 (every bit), assistant 9 (appoint, accept), commander 32, quartermaster 512.
  const std::vector<Case> cases{
      {L, N, true, true, true, false, false, false, true, true, true},
      {L, A, true, true, false, true, false, false, true, true, true},
      {L, C, true, true, false, false, true, false, true, true, true},
      {L, Q, true, true, false, false, false, true, true, true, true},
      {A, N, true, false, true, false, false, false, true, false, false},
      {A, C, false, false, false, false, true, false, true, false, false},
      {A, L, false, false, false, false, false, false, true, false, false},
      {C, N, false, false, true, false, false, false, false, false, false},
      {Q, A, false, false, false, true, false, false, false, false, false},
      {N, Q, false, false, false, false, false, true, false, false, false},
      {N, L, false, false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mine " << c.mine << " target " << c.target);
    rig.makeCorps(c.mine);
    Corps& corps = *CorpsManager::myCorp;
    // The members made with the corps are dropped, so that only the player and the target remain
    // and no other holder of a position can affect the flags.
    corps.memberList.clear();
    corps.memberList.push_back(member("me", c.mine, "Me"));
    corps.memberList.push_back(member("t", c.target, "T"));
    const MemberButton item(corps.getMember("t"));
    EXPECT_FALSE(item.IsMeProperty.get());
    EXPECT_TRUE(item.CanPKProperty.get());
    // The label carries the [u] markup only where the fight is offered; the player's own item
    // below shows the bare text.
    EXPECT_EQ(item.PKLabelProperty.get(), "[u]PK[u]");
    EXPECT_EQ(item.CanKickProperty.get(), c.kick);
    EXPECT_EQ(item.CanTransferProperty.get(), c.transfer);
    EXPECT_EQ(item.CanAppointAssitantProperty.get(), c.appointTo);
    EXPECT_EQ(item.CanAppointCommanderProperty.get(), c.appointTo);
    EXPECT_EQ(item.CanAppointQuartermasterProperty.get(), c.appointTo);
    EXPECT_EQ(item.CanReAssistantProperty.get(), c.reAssistant);
    EXPECT_EQ(item.CanReCommanderProperty.get(), c.reCommander);
    EXPECT_EQ(item.CanReQuartermasterProperty.get(), c.reQuarter);
    EXPECT_EQ(item.CanAppointProperty.get(), c.appoint);
    EXPECT_EQ(item.CanEmailProperty.get(), c.email);
    EXPECT_EQ(item.CanAllocateProperty.get(), c.allocate);
    // These two stay false in every case, even for the leader, whose position has every bit.
    EXPECT_FALSE(item.CanMamageProperty.get());
    EXPECT_FALSE(item.CanMailProperty.get());

    const MemberButton own(corps.getMember("me"));
    EXPECT_TRUE(own.IsMeProperty.get());
    // The player's own item refuses these actions whatever the position allows. In the leader
    // cases all bits are set and the flags are still false, so being oneself outranks the bits.
    for (bool flag : {own.CanPKProperty.get(), own.CanEmailProperty.get(), own.CanAppointProperty.get(),
                      own.CanTransferProperty.get(), own.CanKickProperty.get(), own.CanAppointAssitantProperty.get(),
                      own.CanReAssistantProperty.get(), own.CanReCommanderProperty.get()}) {
      EXPECT_FALSE(flag);
    }
    // Allocating is the exception: it depends on the player's position and not on the target, so
    // the leader is offered it on the own item too.
    EXPECT_EQ(own.CanAllocateProperty.get(), c.mine == L);
    EXPECT_EQ(own.PKLabelProperty.get(), "PK");
  }
}

TEST_F(MemberButtonTest, TheDisplayedValues) {
  auto item = itemOf("low");
  CorpsMember& low = *item->member;
  struct Activity {
    std::int32_t percent;
    float fraction;
    const char* colour;
  };
  // The fraction is the percentage to the nearest tenth, and a half goes down in these cases: 39
  // gives 0.4, but 45 gives 0.4 and 95 gives 0.9. The colour changes somewhere between 34 and 39,
  // and again between 65 and 70.
  for (const Activity a : {Activity{45, 0.4f, "22ac38"}, Activity{39, 0.4f, "22ac38"}, Activity{34, 0.3f, "c74242"},
                           Activity{25, 0.2f, "c74242"}, Activity{70, 0.7f, "f2b61b"}, Activity{65, 0.6f, "22ac38"},
                           Activity{95, 0.9f, "f2b61b"}}) {
    SCOPED_TRACE(a.percent);
    // The member is changed in place and then handed to Refresh again, so the properties are read
    // only after the item has seen the new value.
    low.activity = a.percent;
    item->Refresh(item->member);
    EXPECT_EQ(item->ActivityPercentProperty.get(), a.fraction);
    EXPECT_EQ(item->ActivityColorProperty.get(), a.colour);
  }
  struct Seen {
    std::int32_t leftTime;
    std::string text;
  };
  // Zero and negative times share one text. The expected text for 3700 comes from getRemainTime
  // itself, so this test fixes only the suffix and not the time format.
  for (const Seen& s : {Seen{0, "just now"}, Seen{-5, "just now"}, Seen{3700, Player::getRemainTime(3700) + " ago"}}) {
    low.leftTime = s.leftTime;
    item->Refresh(item->member);
    EXPECT_EQ(item->LoginTimeProperty.get(), s.text);
  }
  low.roleName = "[ff0000]Low";
  low.weekContribution = 77;
  low.applied = true;
  item->Refresh(item->member);
  EXPECT_EQ(item->MemberNameProperty.get(), plat::ui::EscapeMarkup("[ff0000]Low"));
  // Guards the line above: if EscapeMarkup returned its input unchanged, both sides there would
  // match and the colour tag would still take effect.
  EXPECT_NE(item->MemberNameProperty.get(), "[ff0000]Low");
  EXPECT_EQ(item->ContributeCountProperty.get(), 77);
  EXPECT_TRUE(item->AppliedProperty.get());
  EXPECT_EQ(item->EmailLabelProperty.get(), "[u]Mail[u]");
}

TEST_F(MemberButtonTest, TheActionsSendTheirRequestsAfterTheirDialogs) {
  auto item = itemOf("low");
  const std::string fight = rig.sentBy([] { BattleManager::sendCorpsFight("low", BattleType::STUDY); });
  // The reference call above can leave the mode at STUDY. Clearing it means the check after the
  // click passes only if the confirmed dialog set it again.
  BattleManager::battleMode = BattleType::NONE;
  item->CorpFight();
  rig.frame();
  EXPECT_EQ(rig.ui.text(kDialogMsg), "Corps_fight_warning");
  // The request has to be sent during the click, not when the dialog opens. A failed ASSERT_TRUE
  // leaves only the lambda, so the comparison still runs afterwards.
  EXPECT_EQ(rig.sentBy([&] { ASSERT_TRUE(rig.ui.click(corps_screen_tests::kDialogConfirm)); }), fight);
  // The main id is written low byte first: BE 0B is 0x0BBE, which is 3006, and 12 is hexadecimal
  // for the sub id 18.
  EXPECT_EQ(fight.substr(0, 8), "BE 0B 12") << "3006/18";
  EXPECT_EQ(BattleManager::battleMode, BattleType::STUDY);

  const std::string kick = rig.sentBy([] { CorpsManager::sendKick("low"); });
  item->KickOut();
  EXPECT_EQ(rig.sentBy([&] { ASSERT_TRUE(rig.confirmDialog()); }), kick);

  const std::string profile = rig.sentBy([] { OtherPlayerInfoManager::SendLookOverPlayerInfo("low"); });
  // No dialog is involved here, so the request must be recorded during the call itself.
  EXPECT_EQ(rig.sentBy([&] { item->GetPlayerInfo(); }), profile);
  EXPECT_EQ(profile.substr(0, 8), "E2 0B 01") << "3042/1";

  std::vector<std::string> heard;
  // Declared after heard, so the subscriptions are destroyed before the vector that their
  // callbacks write to.
  std::vector<Messenger::Subscription> listening;
  for (EGameEvent event : {EGameEvent::E_OpenCorpsEmail, EGameEvent::E_ShowCorpsAllocate}) {
    listening.emplace_back(Messenger::AddListener(event, Listener<std::shared_ptr<CorpsMember>>(
                                      &heard, "heard", [&heard](const std::shared_ptr<CorpsMember>& m) {
                                        heard.push_back(m ? m->userId : "none");
                                      })));
  }
  item->SendMail();
  item->Allocate();
  // Both commands broadcast their member instead of sending a request. A null member would appear
  // as "none".
  EXPECT_EQ(heard, (std::vector<std::string>{"low", "low"}));
}

TEST_F(MemberButtonTest, AppointmentsCheckTheLeaderTheHolderAndTheCount) {
  auto low = itemOf("low");
  Corps& corps = *CorpsManager::myCorp;
  const std::string appoint = rig.sentBy([] { CorpsManager::sendAssistant("low", CorpsPosition::ASSISTANT); });
  // The box is opened by hand, so that the check after the confirmed appointment can see it close.
  low->ShowTitleBoxProperty.set(true);
  low->AppointAssistant();
  rig.frame();
  EXPECT_EQ(rig.ui.text(kDialogMsg), "appoint_assistant");
  EXPECT_EQ(rig.sentBy([&] { ASSERT_TRUE(rig.ui.click(corps_screen_tests::kDialogConfirm)); }), appoint);
  EXPECT_FALSE(low->ShowTitleBoxProperty.get());

  // Two assistants hold the row's maximum of two.
  corps.memberList.push_back(member("second", CorpsPosition::ASSISTANT, "Second"));
  // The same call went through above, when the player was the only assistant. Now the count stops
  // it before a dialog opens.
  EXPECT_EQ(rig.sentBy([&] { low->AppointAssistant(); }), "");
  EXPECT_EQ(testing_support::takeBannerWarning(), "Corps_nomore");
  EXPECT_FALSE(rig.dialogShown()) << "no dialog";

  // The leader and the holder are left alone, without a warning.
  corps.leaderUserName = "boss";
  // The two assistants are still in the list, so a count check made first would warn here as well.
  // The silence shows that the leader and the holder are ruled out before the count.
  for (const char* target : {"boss", "me"}) {
    MemberButton item(corps.getMember(target));
    EXPECT_EQ(rig.sentBy([&] { item.AppointAssistant(); }), "");
  }
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
}

TEST_F(MemberButtonTest, RevocationsSendAtOnceWhateverThePositionAndTheLeadAfterADialog) {
  auto leader = itemOf("me", CorpsPosition::MASTER);
  Corps& corps = *CorpsManager::myCorp;
  corps.leaderUserName = "me";
  EXPECT_EQ(rig.sentBy([&] { leader->Disqualification(); }), "") << "not the leader";
  MemberButton low(corps.getMember("low"));
  EXPECT_EQ(rig.sentBy([&] { low.DismissalQuartermaster(); }), "") << "position 0";
  // This member is not in the corps list and has position 9, for which there is no row, so the
  // command must cope with a failed lookup.
  MemberButton stray(member("stray", 9));
  EXPECT_EQ(rig.sentBy([&] { stray.Disqualification(); }), "") << "no position row";

  MemberButton qm(corps.getMember("qm"));
  qm.ShowTitleBoxProperty.set(true);
  const std::string revoke = rig.sentBy([] { CorpsManager::SendDisqualification("qm"); });
  // The request follows the member and not the command's name: called on the quartermaster, it
  // sends the same bytes as SendDisqualification("qm").
  EXPECT_EQ(rig.sentBy([&] { qm.RevocationCommander(); }), revoke) << "revokes the quartermaster";
  EXPECT_FALSE(qm.ShowTitleBoxProperty.get());
  EXPECT_EQ(rig.log.count(plat::LogLevel::Log, "撤销指挥官"), 1);

  const std::string lead = rig.sentBy([] { CorpsManager::sendChangeLeader("qm"); });
  qm.ChangeLeader();
  EXPECT_EQ(rig.sentBy([&] { ASSERT_TRUE(rig.confirmDialog()); }), lead);
  MemberButton self(corps.getMember("me"));
  // The confirmed dialog has to be gone first, or the check after the next call could not tell an
  // old dialog from a new one.
  EXPECT_FALSE(rig.dialogShown());
  self.ChangeLeader();
  EXPECT_FALSE(rig.dialogShown()) << "the target leads already";
}

TEST_F(MemberButtonTest, TheTitleBoxOpensAndClosesAndAConfirmedHandoverKeepsItsSelection) {
  auto me = itemOf("me");
  me->TitleEdit();
  EXPECT_FALSE(me->ShowTitleBoxProperty.get()) << "no kick, no box";
  // The corps is rebuilt with the player as leader, who may kick this member, so the box can open.
  auto low = itemOf("low", CorpsPosition::MASTER);
  low->TitleEdit();
  EXPECT_TRUE(low->ShowTitleBoxProperty.get());
  low->TitleEdit();
  EXPECT_FALSE(low->ShowTitleBoxProperty.get());
  EXPECT_EQ(low->lastSelectMember.get(), nullptr);

  low->TitleEdit();
  // The handover closes the box but leaves the selection on this item. The next edit therefore
  // takes the closing path, and only the one after it opens the box again.
  low->ChangeLeader();
  ASSERT_TRUE(rig.confirmDialog());
  EXPECT_FALSE(low->ShowTitleBoxProperty.get());
  EXPECT_EQ(low->lastSelectMember.get(), low.get()) << "kept after the handover";
  low->TitleEdit();
  EXPECT_FALSE(low->ShowTitleBoxProperty.get()) << "the first edit after it only clears";
  low->TitleEdit();
  EXPECT_TRUE(low->ShowTitleBoxProperty.get());
  // Unlike the handover, this clears the selection together with the box.
  low->CloseTitleBox();
  EXPECT_FALSE(low->ShowTitleBoxProperty.get());
  EXPECT_EQ(low->lastSelectMember.get(), nullptr);
}

}  // namespace
