// The profile manager and the friend requests: the look-up and relationship requests'
// bytes, the profile reply opening the pop-up, and the military-data reply read whole
// before it replaces what is held.
#include "social/friends/OtherPlayerInfoManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/rows/Combat.h"
#include "core/tables/rows/Units.h"
#include "tests/social/friends/ProfileRig.h"

namespace {

using profile_tests::kUnknownRow;
using profile_tests::otherPlayer;
using profile_tests::ProfileRig;
using testing_support::deliverReply;
using testing_support::militaryReply;

// Each case goes through sentBy, which empties the recorder, runs the call and returns hex when
// exactly one request was recorded. A call that sent two requests would therefore give an empty
// string and fail like one that sent none.
TEST(OtherPlayerInfoManager, LookUpAndRelationRequestsCarryTheUserIdAndAreWatched) {
  ProfileRig rig;
  struct Case {
    const char* what;
    std::function<void()> send;
    std::string hex;
  };
  // 3042 = E2 0B, 3052 = EC 0B; "u-7" as text, or as field 1 of a message behind its int32 size.
  const std::vector<Case> cases{
      {"profile", [] { OtherPlayerInfoManager::SendLookOverPlayerInfo("u-7"); }, "E2 0B 01 03 75 2D 37"},
      {"military", [] { OtherPlayerInfoManager::SendLookOverMilitrayData("u-7"); }, "E2 0B 02 03 75 2D 37"},
      {"colonize ship", [] { OtherPlayerInfoManager::SendLookOverColonizeShip("u-7"); }, "E2 0B 03 03 75 2D 37"},
      {"invite", [] { FriendManager::SEND_CLIENT_LOGIC_SEND_INVITE("u-7"); },
       "EC 0B 02 05 00 00 00 0A 03 75 2D 37"},
      {"block", [] { FriendManager::SEND_CLIENT_LOGIC_BLOCK_PEOPLE("u-7"); }, "EC 0B 08 05 00 00 00 0A 03 75 2D 37"},
      {"unblock", [] { FriendManager::SEND_CLIENT_LOGIC_REVERT_BLOCK_PEOPLE("u-7"); },
       "EC 0B 09 05 00 00 00 0A 03 75 2D 37"},
  };
  // In the friend requests the size 05 covers what follows it: the tag 0A, the length 03 and the
  // three bytes of the id. The look-over requests put the length 03 straight after the
  // sub-command.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rig.sentBy(c.send), c.hex);
    // sentBy clears the recorder before the call and not after it, so the request just compared is
    // still there to be checked.
    EXPECT_TRUE(rig.requests.sent.at(0).watched);
  }
  // The rig starts with no profile held and no case above delivers a reply, so there is no id to
  // ask for again.
  EXPECT_EQ(rig.sentBy([] { OtherPlayerInfoManager::LookOverPlayerInfoAgain(); }), "") << "nothing without a profile";
}

TEST(OtherPlayerInfoManager, AProfileReplyStoresItClearsTheMilitaryDataAndOpensThePopup) {
  ProfileRig rig;
  // The IsMain expectation below depends on this starting panel, so the test stops here if the
  // shell opened elsewhere.
  ASSERT_EQ(rig.manager->currentTag, Corvane::UI::UiTag::MainScreen);
  // Planted so that the later null check proves the profile reply cleared it, rather than finding
  // it null from the start.
  OtherPlayerInfoManager::militaryData = std::make_shared<MilitaryData>();
  int announced = 0;
  Messenger::Subscription heard(
      Messenger::AddListener(EGameEvent::E_GET_OTHER_INFO_RSP, Listener<>(&rig, "test", [&] { ++announced; })));
  rig.showProfile(otherPlayer());
  ASSERT_TRUE(OtherPlayerInfoManager::playerInfo);
  EXPECT_EQ(OtherPlayerInfoManager::playerInfo->userId, "u-7");
  EXPECT_EQ(OtherPlayerInfoManager::playerInfo->soloScore, 1250);
  EXPECT_FALSE(OtherPlayerInfoManager::militaryData);
  EXPECT_EQ(announced, 1);
  ASSERT_TRUE(rig.popup());
  EXPECT_TRUE(rig.model().IsMain.get());
  EXPECT_EQ(rig.model().PlayerName.get(), "Nova");
  // With a profile held, the call that sent nothing in the test above now repeats the look-up for
  // the held id.
  EXPECT_EQ(rig.sentBy([] { OtherPlayerInfoManager::LookOverPlayerInfoAgain(); }), "E2 0B 01 03 75 2D 37");

  // Over another panel the pop-up is told so; the same pop-up is shown again.
  rig.manager->Enter(Corvane::UI::UiTag::Battle);
  // The different id shows that the second reply replaces the held profile as well as updating the
  // pop-up that is already open.
  rig.showProfile(otherPlayer("u-8"));
  ASSERT_TRUE(rig.popup());
  EXPECT_FALSE(rig.model().IsMain.get());
  EXPECT_EQ(OtherPlayerInfoManager::playerInfo->userId, "u-8");
}

TEST(OtherPlayerInfoManager, AMailIsSentAsTypedUnlessBlankAndItsReplyToastsOrWarns) {
  ProfileRig rig;
  // 3005 = BD 0B, sub 6; receiver "u-7", an empty title, then the content.
  EXPECT_EQ(rig.sentBy([] { EXPECT_TRUE(OtherPlayerInfoManager::SendMail("u-7", " hi ")); }),
            "BD 0B 06 03 75 2D 37 00 04 20 68 69 20")
      << "surrounding spaces are sent";
  // Blank covers the empty string and text made of spaces, tabs or line breaks. The call returns
  // false, sends nothing and warns instead.
  for (const char* blank : {"", "   ", " \t\n "}) {
    SCOPED_TRACE(testing::PrintToString(blank));
    EXPECT_EQ(rig.sentBy([blank] { EXPECT_FALSE(OtherPlayerInfoManager::SendMail("u-7", blank)); }), "");
    EXPECT_EQ(testing_support::takeBannerWarning(), "Please_Input_EmailContent");
  }

  // Reply 1200 begins with a success flag. True leads to the toast and no warning, while a refusal
  // shows its own text in the banner.
  deliverReply(1200, testing_support::Bytes().b(true));
  EXPECT_EQ(ProfileRig::toast(), "send_succeed");
  EXPECT_EQ(testing_support::takeBannerWarning(), "");
  deliverReply(1200, testing_support::refusedLookOver("Mail_Full"));
  EXPECT_EQ(testing_support::takeBannerWarning(), "Mail_Full");
}

TEST(OtherPlayerInfoManager, RefusalsShowTheServersTextEscapedAndChangeNothing) {
  ProfileRig rig;
  rig.showProfile(otherPlayer());
  const auto held = OtherPlayerInfoManager::playerInfo;
  // The pop-up is closed first, so finding none after each refusal proves that the refusal did not
  // open one.
  rig.model().ExitPage();
  rig.frame();
  // 1296 answers the profile look-up and 1298 the military one; both must treat a refusal alike.
  for (std::int16_t reply : {1296, 1298}) {
    SCOPED_TRACE(reply);
    deliverReply(reply, testing_support::refusedLookOver("[ff0000]gone"));
    // Escaping turns the opening bracket into "[[]" and leaves the rest alone, so a colour tag
    // sent by the server is displayed literally.
    EXPECT_EQ(testing_support::takeBannerWarning(), "[[]ff0000]gone") << "shown as text, not as markup";
    EXPECT_EQ(OtherPlayerInfoManager::playerInfo, held);
    EXPECT_FALSE(OtherPlayerInfoManager::militaryData);
    EXPECT_FALSE(rig.popup());
  }
}

TEST(OtherPlayerInfoManager, MilitaryDataIsReadWholeShipsSortedAndUnknownWeaponsSkipped) {
  ProfileRig rig;
  int announced = 0;
  Messenger::Subscription heard(
      Messenger::AddListener(EGameEvent::E_GET_OTHER_MILITRAY_RSP, Listener<>(&rig, "test", [&] { ++announced; })));
  // A ship entry is row, count and model level; a weapon entry is row, count, equipped flag and
  // position. The unknown weapon stands between two known ones, so reading 22 correctly shows that
  // its bytes were consumed and not just its row rejected.
  deliverReply(1298, militaryReply({{11, 4, 2}, {12, 1, 3}, {13, 2, 1}},
                                   {{21, 5, true, 1}, {kUnknownRow, 1, false, 0}, {22, 7, false, 0}}));
  ASSERT_TRUE(OtherPlayerInfoManager::militaryData);
  const MilitaryData& data = *OtherPlayerInfoManager::militaryData;
  std::vector<std::int16_t> ships;
  for (const auto& ship : data.shipList) {
    ships.push_back(ship->sid);
    EXPECT_FALSE(ship->canAddMap) << "another player's blueprints are not the player's";
  }
  // The rows' sort orders are 30, 10 and 20 for ships 11, 12 and 13, so ship 11 arrives first and
  // ends last. The checks on back() below therefore read its count 4 and level 2.
  EXPECT_EQ(ships, (std::vector<std::int16_t>{12, 13, 11})) << "by sort order";
  EXPECT_EQ(data.shipList.back()->Count(), 4);
  EXPECT_EQ(data.shipList.back()->modelLevel(), 2);
  ASSERT_EQ(data.ammoList.size(), 2u);
  EXPECT_EQ(data.ammoList[0]->sid, 21);
  EXPECT_EQ(data.ammoList[0]->Count, 5);
  EXPECT_TRUE(data.ammoList[0]->isEquiped);
  EXPECT_EQ(data.ammoList[0]->PosIndex, 1);
  EXPECT_EQ(data.ammoList[1]->sid, 22);
  EXPECT_TRUE(rig.log.contains("unknown tactical weapon row 99"));
  // Writing the reply's count into the shared row would leave 4 here and leak one player's data
  // into later look-ups.
  EXPECT_NE(rig.tables->shipSample.get(11)->Count(), 4) << "copies, the table's rows untouched";
  EXPECT_EQ(announced, 1);
}

TEST(OtherPlayerInfoManager, AMalformedMilitaryBlockLeavesTheHeldDataAndAnnouncesNothing) {
  struct Case {
    const char* what;
    testing_support::Bytes body;
  };
  // An unknown ship row rejects the whole block, whereas an unknown weapon is skipped. The two
  // counts past the bytes promise 40 ships and 3 weapons but carry a single entry, so a valid
  // first entry must not be kept either.
  const std::vector<Case> cases{
      {"unknown ship row", militaryReply({{12, 1, 1}, {kUnknownRow, 1, 1}}, {})},
      {"ship count past the bytes", testing_support::Bytes().b(true).i8(40).i16(12).i16(1).u8(1).u8(0).b(false).i8(0)},
      {"negative ammo count", testing_support::Bytes().b(true).i8(0).i8(-1)},
      {"ammo count past the bytes", testing_support::Bytes().b(true).i8(0).i8(3).i16(21).i32(1).b(false).i8(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A rig per case gives each one its own log, so a message from an earlier case cannot satisfy
    // the check at the end.
    ProfileRig rig;
    // A good reply comes first so that there is held data to lose. Comparing the pointers
    // afterwards shows that the same object is still held.
    deliverReply(1298, militaryReply({{11, 1, 1}}, {}));
    const auto held = OtherPlayerInfoManager::militaryData;
    int announced = 0;
    // Subscribed after the good reply, whose announcement would otherwise be counted.
    Messenger::Subscription heard(
        Messenger::AddListener(EGameEvent::E_GET_OTHER_MILITRAY_RSP, Listener<>(&rig, "test", [&] { ++announced; })));
    deliverReply(1298, c.body);
    EXPECT_EQ(OtherPlayerInfoManager::militaryData, held);
    EXPECT_EQ(announced, 0);
    EXPECT_TRUE(rig.log.contains("military data:"));
  }
}

}  // namespace
