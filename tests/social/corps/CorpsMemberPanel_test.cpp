// The corps member tab: the list in the member order kept in step with the
// record across shows, the ten corps reactions and the record's arrival while
// shown, the player's level fix-up and the player's own item found by user id.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "tests/social/corps/CorpsMemberRig.h"

namespace {

using corps_screen_tests::CorpsMemberRig;
using corps_screen_tests::member;
using Ids = std::vector<std::string>;

const Ids kFiveInOrder{"boss", "me", "cmd", "qm", "low"};

class CorpsMemberPanelTest : public ::testing::Test {
 protected:
  CorpsMemberRig rig;
};

TEST_F(CorpsMemberPanelTest, EachShowBringsTheListToTheRecordReusingItemsByPosition) {
  Corps& corps = rig.makeFive();
  rig.openScreen();
  CorpsMemberPanel& panel = rig.panel();
  EXPECT_TRUE(rig.members().MemberList.size() == 0) << "nothing before the first show";
  panel.ShowMySelf({});
  EXPECT_EQ(rig.listed(), kFiveInOrder);
  EXPECT_TRUE(rig.members().listening());
  const auto firstItems = rig.members().MemberList.items();
  panel.ShowMySelf({});
  EXPECT_EQ(panel.shows, 1) << "a second show does nothing";

  panel.HideMySelf();
  EXPECT_FALSE(rig.members().listening());
  corps.memberList.push_back(member("new1", CorpsPosition::NORMAL, "New1"));
  corps.memberList.back()->rankScore = 5;
  corps.memberList.push_back(member("new2", CorpsPosition::COMMANDER, "New2"));
  corps.memberList.back()->rankScore = 1;
  Messenger::Broadcast(EGameEvent::E_CORPS_PUSH_KICKOUT, std::string("boss"));
  EXPECT_EQ(rig.listed(), kFiveInOrder) << "a hidden tab ignores the events";

  panel.ShowMySelf({});
  EXPECT_EQ(rig.listed(), (Ids{"boss", "me", "new2", "cmd", "qm", "new1", "low"}));
  for (std::size_t i = 0; i < firstItems.size(); ++i) {
    EXPECT_EQ(rig.members().MemberList.at(i), firstItems[i]) << "item " << i << " refreshed in place";
  }

  panel.HideMySelf();
  corps.RemoveMember("new2");
  panel.ShowMySelf({});
  EXPECT_EQ(rig.listed(), (Ids{"boss", "me", "cmd", "qm", "new1", "low"}));

  panel.ManulClear();
  EXPECT_EQ(rig.members().MemberList.size(), 0u);
}

// Mended: the screen opened on the member tab shows it before the corps record
// comes, and nothing listed the record when it came.
TEST_F(CorpsMemberPanelTest, ATabShownBeforeTheRecordListsItWhenItComes) {
  CorpsManager::corpsId = std::string("c1");
  rig.open({std::int32_t{1}});
  ASSERT_EQ(rig.shownTabs(), (std::vector<std::int32_t>{Corps_Model::TAB_MEMBER}));
  EXPECT_EQ(rig.members().MemberList.size(), 0u);
  rig.makeFive();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  EXPECT_EQ(rig.listed(), kFiveInOrder);

  rig.panel().HideMySelf();
  rig.makeSeven();
  Messenger::Broadcast(EGameEvent::E_CORPS_GETINFO_RSP);
  EXPECT_EQ(rig.listed(), kFiveInOrder) << "a hidden tab waits for its next show";
}

TEST_F(CorpsMemberPanelTest, TheCorpsEventsWhileShown) {
  using E = EGameEvent;
  using S = std::string;
  struct Case {
    const char* what;
    std::function<void()> broadcast;
    Ids listed;
    bool itemsKept;  // the items before the event are the items after it
  };
  const std::vector<Case> cases{
      {"kick reply", [] { Messenger::Broadcast(E::E_CORPS_KICK_RSP, S("cmd")); }, {"boss", "me", "qm", "low"}, true},
      {"kick push of another", [] { Messenger::Broadcast(E::E_CORPS_PUSH_KICKOUT, S("qm")); },
       {"boss", "me", "cmd", "low"}, true},
      {"kick push of me", [] { Messenger::Broadcast(E::E_CORPS_PUSH_KICKOUT, S("me")); }, kFiveInOrder, true},
      {"title kind 2, another", [] { Messenger::Broadcast(E::E_CORPS_TITLE_RSP, std::uint8_t{2}, S("low"), std::int16_t{3}); },
       kFiveInOrder, true},
      {"title kind 2, me: emptied, then refilled", [] {
         Messenger::Broadcast(E::E_CORPS_TITLE_RSP, std::uint8_t{2}, S("me"), std::int16_t{3});
       },
       kFiveInOrder, false},
      {"title kind 3: emptied", [] { Messenger::Broadcast(E::E_CORPS_TITLE_RSP, std::uint8_t{3}, S("low"), std::int16_t{1}); },
       {}, false},
      {"title push, me", [] { Messenger::Broadcast(E::E_CORPS_PUSH_TITLECHANGE, S("me"), std::int16_t{0}); }, {}, false},
      {"leader change of others", [] { Messenger::Broadcast(E::E_CORPS_PUSH_LEADERCHANGE, S("boss"), S("cmd")); },
       kFiveInOrder, true},
      {"leader change to me", [] { Messenger::Broadcast(E::E_CORPS_PUSH_LEADERCHANGE, S("boss"), S("me")); }, {}, false},
      {"an unknown user id", [] { Messenger::Broadcast(E::E_CORPS_KICK_RSP, S("nobody")); }, kFiveInOrder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig.makeFive();
    rig.openScreen();
    rig.panel().ManulClear();
    rig.panel().ShowMySelf({});
    const auto before = rig.members().MemberList.items();
    c.broadcast();
    EXPECT_EQ(rig.listed(), c.listed);
    if (!c.listed.empty()) {
      EXPECT_EQ(rig.members().MemberList.at(0) == before[0], c.itemsKept);
    }
    rig.panel().HideMySelf();
  }
}

TEST_F(CorpsMemberPanelTest, ContributionReactionsSetTheirMembersItemOnly) {
  Corps& corps = rig.makeFive();
  rig.openScreen();
  rig.panel().ShowMySelf({});
  auto contribution = [&](const char* userId) { return rig.members().getMember(userId)->ContributeCountProperty.get(); };
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_CHANGE_RSP, std::shared_ptr<CorpsTech>(), std::string("qm"),
                       std::int32_t{4000});
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_CHANGE_RSP, std::shared_ptr<CorpsTech>(), std::string("nobody"),
                       std::int32_t{9});
  EXPECT_EQ(contribution("qm"), 4000);
  EXPECT_EQ(contribution("low"), 0);

  corps.getMember("low")->weekContribution = 4000;
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, std::uint8_t{1}, std::string("low"));
  EXPECT_EQ(contribution("low"), 0) << "kind 1 changes nothing";
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, std::uint8_t{2}, std::string("low"));
  EXPECT_EQ(contribution("low"), 4000);
  EXPECT_EQ(rig.listed(), kFiveInOrder);
}

// Mended: the player's own member was found by role name, so a namesake was
// counted as the player and could take the player's level.
TEST_F(CorpsMemberPanelTest, TheLevelFixUpAndTheOwnItemGoByUserIdAndAStrayPositionShowsPlain) {
  Corps& corps = rig.makeSeven();
  corps.getMember("me")->playerLevel = 3;
  corps.getMember("twin")->playerLevel = 3;
  rig.openScreen();
  rig.panel().ShowMySelf({});
  EXPECT_EQ(rig.listed(), (Ids{"boss", "me", "cmd", "qm", "twin", "low", "stray"}));
  CorpsMemberPanel_Model& m = rig.members();
  EXPECT_EQ(corps.getMember("me")->playerLevel, CorpsMemberRig::kMyLevel);
  EXPECT_EQ(m.getMember("me")->LevelProperty.get(), CorpsMemberRig::kMyLevel);
  EXPECT_EQ(m.getMember("twin")->LevelProperty.get(), 3);
  EXPECT_TRUE(m.getMember("me")->IsMeProperty.get());
  EXPECT_FALSE(m.getMember("twin")->IsMeProperty.get());
  EXPECT_TRUE(m.getMember("twin")->CanPKProperty.get());

  const MemberButton& stray = *m.getMember("stray");
  EXPECT_EQ(stray.TitleNameProperty.get(), "[DCDCDC][-]");
  EXPECT_EQ(stray.TitleIconProperty.get(), CorpsPosition::GetTitleIcon(9));
  EXPECT_EQ(m.getMember("me")->TitleNameProperty.get(), "[F2B61B]Assistant[-]");
  EXPECT_EQ(m.getMember("low")->TitleNameProperty.get(), "[DCDCDC]Member[-]");
}

// Mended: the template showed the title box button by a flag that is never set and
// kept the profile, challenge, mail and allocation buttons inside that box, so no
// player reached any member action.
TEST_F(CorpsMemberPanelTest, TheRowsOfferTheirActionsThroughTheTemplate) {
  auto row = [&](const char* userId) -> plat::GameObject& {
    plat::GameObject* object = rig.members().getMember(userId)->itemObject.get();
    EXPECT_NE(object, nullptr) << userId;
    return *object;
  };
  auto press = [&](const char* userId, const char* button) {
    plat::GameObject* object = row(userId).FindChild(button);
    return object ? rig.ui.click(*object) : ::testing::AssertionFailure() << "no " << button;
  };

  // An ordinary member: no title box, the profile and the challenge on another's row.
  rig.makeFive(CorpsPosition::NORMAL);
  rig.open({std::int32_t{Corps_Model::TAB_MEMBER}});
  rig.frame();
  EXPECT_FALSE(press("cmd", "Manage"));
  EXPECT_FALSE(press("cmd", "SendMail")) << "no mail right";
  EXPECT_FALSE(press("me", "CorpFight")) << "not against oneself";
  EXPECT_NE(rig.sentBy([&] { EXPECT_TRUE(press("cmd", "GetPlayerInfo")); }), "") << "the profile asked for";
  EXPECT_TRUE(press("cmd", "CorpFight"));
  EXPECT_TRUE(rig.dialogShown());
  rig.frame();
  EXPECT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Left")) << "declined";

  // The leader: the title box opens on another's row, mail and allocation show.
  rig.panel().HideMySelf();
  rig.makeFive(CorpsPosition::MASTER);
  rig.panel().ShowMySelf({});
  rig.frame();
  EXPECT_FALSE(press("me", "Manage"));
  ASSERT_TRUE(press("low", "Manage"));
  EXPECT_TRUE(rig.members().getMember("low")->ShowTitleBoxProperty.get());
  rig.frame();
  EXPECT_TRUE(press("low", "TitlePanel/Box/AppointAssistant"));
  EXPECT_TRUE(rig.dialogShown());
  rig.frame();
  EXPECT_TRUE(rig.ui.click("UIRoot/Overlay/POP_Dialog(Clone)/Content/Left"));
  // The status bar's open buff list lies over this row's mail button in the rig.
  EXPECT_TRUE(row("qm").FindChild("SendMail")->activeInHierarchy()) << "the mail right shows the mail button";
  EXPECT_TRUE(press("qm", "Allocate"));
  EXPECT_TRUE(rig.model().IsAllocatingProperty.get());
}

}  // namespace
