// The profile pop-up on the package's template: the profile page from the reply, the
// last-online line, the military page fetched once and its cells kept in place, the
// colonize-ship look, the friend and block commands with their checks, the friend
// events of the shown player only, and where the other commands lead.
#include "social/friends/POP_PersonalInformation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "tests/social/friends/ProfileRig.h"
#include "ui/popups/ReportPopup_View.h"

namespace {

using Corvane::UI::UiTag;
using profile_tests::otherPlayer;
using profile_tests::ownProfile;
using profile_tests::person;
using profile_tests::ProfileRig;
using testing_support::militaryReply;
using ProfileModel = POP_PersonalInfo_Model;

// Called once the rig exists and before a profile is shown, because the model's lines are built
// from these texts when the reply arrives. The {0} in an entry takes the elapsed time or the
// count.
void setProfileTexts() {
  plat::ui::Localization::SetTable(
      "EN", {{"Currently_Online", "online"}, {"Last_Login", "last {0}"}, {"Last_Login_Day", "{0} days"},
             {"Last_Login_Month", "{0} months"}, {"Long_Long_Ago", "long ago"}, {"Rank_Major", "Major"},
             {"Corps_Assistant", "Assistant"}, {"Corps_Member", "Member"}, {"Segment_Gold", "Gold"},
             {"Friend_Block", "Block"}, {"Friend_Revert_Block_2", "Unblock"}, {"LV", "Lv"}});
}

TEST(ProfilePopup, TheProfilePageShowsTheReplysPlayer) {
  ProfileRig rig;
  setProfileTexts();
  PlayerInfo p = otherPlayer();
  p.m_name = "[00ff00]Nova";
  rig.showProfile(p);
  ASSERT_TRUE(rig.popup());
  // The reference is kept across later replies. That works because a further profile refills the
  // open pop-up instead of creating another one.
  ProfileModel& m = rig.model();
  EXPECT_EQ(m.TabIndex.get(), ProfileModel::TYPE_Person);
  EXPECT_FALSE(m.IsMine.get());
  EXPECT_EQ(m.PlayerName.get(), "[[]00ff00]Nova") << "another player's name is text";
  // The prefix here is not the translated one: the table maps LV to "Lv", which the weapon cells
  // show, yet this line reads "LV.".
  EXPECT_EQ(m.PlayerLevel.get(), "LV.23");
  EXPECT_EQ(m.PlayerIcon.get(), "Head_4");
  EXPECT_TRUE(m.HasCorps.get());
  EXPECT_EQ(m.CorpsName.get(), "Argo");
  // Title 2 finds the corps position row named Corps_Assistant and gets the officer colour; title
  // 0 below gets the grey one.
  EXPECT_EQ(m.CorpsTitle.get(), "[F9AB00]Assistant[-]");
  EXPECT_EQ(m.CorpsIcon.get(), "Corps_Head_3");
  // The colour is written as eight hex digits, so the leading zero byte is kept.
  EXPECT_EQ(m.CorpsColor.get(), "00FF8800");
  EXPECT_EQ(m.CurRank.get(), "Major");
  EXPECT_EQ(m.CurRankIcon.get(), "IC_Rank_5");
  EXPECT_EQ(m.HighestRank.get(), "") << "rank 6 has no row";
  // A rank without a row leaves the name empty but still gives an icon, the one of rank 1.
  EXPECT_EQ(m.HighestRankIcon.get(), "IC_Rank_1");
  EXPECT_EQ(m.CurRanking.get(), "41");
  EXPECT_EQ(m.DivisionIcon.get(), "IC_competition_02");
  EXPECT_EQ(m.SoloTitle.get(), "[f2b61b]Gold[-]");
  EXPECT_EQ(m.SoloScore.get(), "1250");
  EXPECT_EQ(m.BlockBtnTxt.get(), "Block");
  EXPECT_TRUE(rig.addFriendButton()->activeSelf()) << "not a friend yet";
  EXPECT_FALSE(m.IsAlreadySendInvite.get());

  // An ordinary member with a negative colour, unranked, without a segment, blocked and a friend.
  p.titleSid = 0;
  p.corpsIconColor = -16711936;  // 0xFF00FF00
  p.ranking = 0;
  // No segment row has this id, so the segment lookup fails although the score in the reply is
  // still 1250.
  p.soloSid = 77;
  // The lists are filled directly, with no friend event sent, so the new label and the hidden
  // button below come from the pop-up reading them when the next reply arrives.
  FriendManager::blockList.push_back(person("u-7"));
  FriendManager::friendList.push_back(person("u-7"));
  rig.showProfile(p);
  EXPECT_EQ(m.CorpsTitle.get(), "[DCDCDC]Member[-]");
  // The negative number is printed from its unsigned bits, giving FF00FF00 and no minus sign.
  EXPECT_EQ(m.CorpsColor.get(), "FF00FF00");
  EXPECT_EQ(m.CurRanking.get(), "999+");
  // The division is still 2 in the reply, yet no icon is shown for this player.
  EXPECT_EQ(m.DivisionIcon.get(), "");
  EXPECT_EQ(m.SoloTitle.get(), "");
  // The score reads 0 and not the reply's 1250, since there is no segment for it to belong to.
  EXPECT_EQ(m.SoloScore.get(), "0");
  EXPECT_EQ(m.BlockBtnTxt.get(), "Unblock");
  EXPECT_FALSE(rig.addFriendButton()->activeSelf());

  // Without a corps the corps fields keep what they showed.
  p.isJoinCorps = false;
  rig.showProfile(p);
  EXPECT_FALSE(m.HasCorps.get());
  // HasCorps is what tells the page that there is no corps. The name left over from the previous
  // reply is not cleared, so the name alone says nothing about membership.
  EXPECT_EQ(m.CorpsName.get(), "Argo");
}

TEST(ProfilePopup, TheLastOnlineLineFollowsTheThresholds) {
  ProfileRig rig;
  setProfileTexts();
  struct Case {
    bool mine;
    std::int32_t seconds;
    std::string expected;
  };
  // Each limit is tried on both sides. 86399 seconds is 23 hours 59 minutes with the odd 59
  // seconds dropped; 86400 is one day. A month is 30 days, so 2591999 still gives 29 days and
  // 2592000 gives 1 month. Twelve such months, 31104000 seconds, end the counting. Divisions round
  // down, and zero or a negative time counts as online.
  const std::vector<Case> cases{{true, 5000000, "online"},     {false, 0, "online"},
                                {false, -3, "online"},         {false, 86399, "last 23hours59minute"},
                                {false, 86400, "1 days"},      {false, 2591999, "29 days"},
                                {false, 2592000, "1 months"},  {false, 31103999, "11 months"},
                                {false, 31104000, "long ago"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    PlayerInfo p = otherPlayer();
    // The player's own profile reads as online whatever the time says, which the first case tries
    // with 5000000 seconds.
    p.isMyself = c.mine;
    p.lastedLoginTime = c.seconds;
    rig.showProfile(p);
    EXPECT_EQ(rig.model().LastLogin.get(), c.expected);
  }
}

TEST(ProfilePopup, TheMilitaryPageIsAskedOncePerProfileAndItsCellsRefreshInPlace) {
  ProfileRig rig;
  setProfileTexts();
  rig.showProfile(otherPlayer());
  ProfileModel& m = rig.model();
  // The profile reply cleared any military data, so opening the page has to ask for it.
  EXPECT_EQ(rig.sentBy([&] { m.ShowMilitaryPage(); }), "E2 0B 02 03 75 2D 37");
  EXPECT_EQ(m.TabIndex.get(), ProfileModel::TYPE_Militray);
  testing_support::deliverReply(1298, militaryReply({{11, 1, 2}, {12, 1, 3}, {13, 1, 1}}, {{21, 1}, {22, 1}}));
  m.ShowPersonPage();
  EXPECT_EQ(m.TabIndex.get(), ProfileModel::TYPE_Person);
  // Switching tabs alone must not cost a request; the page asks when no military data is held.
  EXPECT_EQ(rig.sentBy([&] { m.ShowMilitaryPage(); }), "") << "held data is not asked again";

  // Three ships and two weapons share one list, one cell each.
  ASSERT_EQ(m.WeaponList.size(), 5u);
  std::vector<std::string> icons;
  for (const auto& cell : m.WeaponList.items()) icons.push_back(cell->WeaponIconProperty.get());
  // Ships come first in their sort order, then the weapons in the reply's order. A ship's icon is
  // its path plus the model level in two digits, so ship 12 at level 3 becomes Ship_12_03.
  EXPECT_EQ(icons, (std::vector<std::string>{"Ship_12_03", "Ship_13_01", "Ship_11_02", "Ammo_21", "Ammo_22"}));
  EXPECT_EQ(m.WeaponList.at(0)->StarLevelProperty.get(), 3);
  EXPECT_EQ(m.WeaponList.at(4)->WeaponTypeProperty.get(), WeaponItem::Type_Ammo);
  // The rig gives ammo row 22 the level 22 - 18 = 4, and the LV text goes in front.
  EXPECT_EQ(m.WeaponList.at(4)->WeaponLevelProperty.get(), "Lv4");
  // Held so that the cell can be compared by identity after the next reply, not just by what it
  // shows.
  const auto first = m.WeaponList.at(0);

  // One ship, no weapon: one cell, the first one refreshed.
  testing_support::deliverReply(1298, militaryReply({{13, 1, 2}}, {}));
  ASSERT_EQ(m.WeaponList.size(), 1u);
  // The same cell object now carries ship 13 at level 2. A rebuilt list would show the same icon
  // but fail here.
  EXPECT_EQ(m.WeaponList.at(0), first);
  EXPECT_EQ(first->WeaponIconProperty.get(), "Ship_13_02");

  // A new profile reply drops the data: the page asks again.
  rig.showProfile(otherPlayer("u-8"));
  // The last byte is now 38, the "8" of the new id, so the request follows the profile that
  // replaced the old one.
  EXPECT_EQ(rig.sentBy([&] { m.ShowMilitaryPage(); }), "E2 0B 02 03 75 2D 38");
}

// Shown as the visibility bindings show it: its widget drawn.
bool visible(const plat::GameObject* object) {
  // A missing object and one without a widget both count as not visible. A test that expects
  // something hidden should first check that it exists, or a wrong path would pass.
  const auto* widget = object ? object->GetComponent<plat::ui::Widget>() : nullptr;
  return widget && widget->isVisible();
}

// What a shown cell of the military page shows: its stars, blueprint frame colour, skill
// icon, gold mark and level line, each only where the cell's kind and blueprint have one.
struct ShownCell {
  std::string stars;  // empty: hidden
  bool blueprint = false;
  std::string skill;
  plat::Color frame;
  bool gold = false;
  std::string level;  // empty: hidden
};

// Reads what the row's widgets draw, not the model's properties, so a frame has to run after a
// change before this is called. A missing row is recorded as a failure and gives an empty cell,
// which lets the test carry on without a null pointer.
ShownCell shownCell(ProfileRig& rig, std::size_t index) {
  plat::GameObject* list = rig.popup()->gameObject().FindChild("OtherPlayerInfo/MilitaryPage/WeaponList");
  plat::GameObject* row = list ? list->GetComponent<plat::ui::ItemsSourceBinding>()->row(index) : nullptr;
  if (!row) {
    ADD_FAILURE() << "no row " << index;
    return {};
  }
  // Gives the object only when it is drawn, so a hidden part and an absent one look the same to
  // the code below.
  const auto shown = [&](const char* path) {
    plat::GameObject* object = row->FindChild(path);
    return object && visible(object) ? object : nullptr;
  };
  ShownCell cell;
  if (plat::GameObject* stars = shown("Ship/StarLevel")) cell.stars = stars->GetComponent<plat::ui::Label>()->shownText();
  cell.blueprint = shown("Ship/Blueprint") != nullptr;
  // The skill icon and the frame are taken to be drawn whenever the blueprint is, so they are read
  // without a further check. The gold mark has its own condition and is asked for separately.
  if (cell.blueprint) {
    cell.skill = shown("Ship/Blueprint/ShipTypeIcon")->GetComponent<plat::ui::Sprite>()->spriteName();
    cell.frame = shown("Ship/Blueprint/Frame")->GetComponent<plat::ui::Sprite>()->color;
    cell.gold = shown("Ship/Blueprint/Gold") != nullptr;
  }
  if (plat::GameObject* level = shown("WeaponLevel")) cell.level = level->GetComponent<plat::ui::Label>()->shownText();
  return cell;
}

TEST(ProfilePopup, TheWeaponCellsShowTheirShipsStarsBlueprintAndTheWeaponsLevel) {
  ProfileRig rig;
  setProfileTexts();
  rig.showProfile(otherPlayer());
  ProfileModel& m = rig.model();
  // The page is opened before any data is held; the reply then fills a list that is already on
  // display.
  m.ShowMilitaryPage();
  // A weapon alone: its cell shows the level line and nothing of a ship.
  testing_support::deliverReply(1298, militaryReply({}, {{21, 1}}));
  rig.frame();
  ShownCell weapon = shownCell(rig, 0);
  EXPECT_EQ(weapon.stars, "");
  EXPECT_FALSE(weapon.blueprint);
  EXPECT_EQ(weapon.level, "Lv3");

  // The same cell refreshed to a ship shows its stars and no weapon's level.
  testing_support::deliverReply(1298, militaryReply({{13, 1, 2}}, {{22, 1}}));
  rig.frame();
  ShownCell ship = shownCell(rig, 0);
  EXPECT_EQ(ship.stars, "2");
  EXPECT_FALSE(ship.blueprint) << "the reply's ship carries no blueprint";
  EXPECT_EQ(ship.level, "");
  // The reused cell held "Lv3" as a weapon. The property itself must be emptied, not merely its
  // label hidden.
  EXPECT_EQ(m.WeaponList.at(0)->WeaponLevelProperty.get(), "");
  EXPECT_EQ(shownCell(rig, 1).level, "Lv4");

  // A ship with a gold blueprint shows its skill, grade colour and gold mark.
  WeaponItem& cell = *m.WeaponList.at(0);
  cell.HasBlueProperty.set(true);
  cell.ShipTypeIconProperty.set("Skill_401");
  cell.BlueMapColorProperty.set("45c0ff");
  cell.HasGoldMapProperty.set(true);
  rig.frame();
  ship = shownCell(rig, 0);
  EXPECT_TRUE(ship.blueprint);
  EXPECT_EQ(ship.skill, "Skill_401");
  // 45 in hex is 69, so red is 69 / 255, about 0.27, and the last pair ff gives a blue of 1. The
  // small tolerance allows for float rounding.
  EXPECT_NEAR(ship.frame.r, 0x45 / 255.0f, 1e-3f);
  EXPECT_NEAR(ship.frame.b, 1.0f, 1e-3f);
  EXPECT_TRUE(ship.gold);
  // The gold mark can go while the blueprint stays, as it follows its own property.
  cell.HasGoldMapProperty.set(false);
  rig.frame();
  EXPECT_FALSE(shownCell(rig, 0).gold);
}

TEST(ProfilePopup, TheColonizeShipIsAskedThenThePopupLeavesForTheBattlePanel) {
  ProfileRig rig;
  rig.showProfile(otherPlayer());
  EXPECT_EQ(rig.sentBy([&] { rig.model().GoToColonizeShip(); }), "E2 0B 03 03 75 2D 37");
  // The request alone does not move the player. The pop-up leaves when this event arrives,
  // broadcast here directly in place of a server reply.
  Messenger::Broadcast(EGameEvent::E_GET_OTHER_COLONIZESHIP_RSP);
  rig.frame();
  EXPECT_FALSE(rig.popup());
  EXPECT_EQ(rig.manager->currentTag, UiTag::Battle);
  const auto* probe = rig.probe(UiTag::Battle);
  ASSERT_EQ(probe->lastArgs.size(), 1u);
  // The battle panel receives true as its single argument.
  EXPECT_TRUE(*Corvane::UI::ArgAt<bool>(probe->lastArgs, 0));
  // Once left it hears no more: another reply changes nothing.
  rig.manager->Enter(UiTag::MainScreen);
  Messenger::Broadcast(EGameEvent::E_GET_OTHER_COLONIZESHIP_RSP);
  EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
}

TEST(ProfilePopup, TheFriendInvitationChecksBlockThenFriendThenAFullList) {
  struct Case {
    const char* what;
    bool blocked, befriended, full;
    std::string warning;
  };
  // Each row drops the condition that won in the row before, so the next check in order becomes
  // the one that warns. A blocked friend with a full list is thus told about the block.
  const std::vector<Case> cases{{"all three", true, true, true, "Friend_Screenalready"},
                                {"friend and full", false, true, true, "Friend_hasbeen"},
                                {"full", false, false, true, "Friend_full"},
                                {"none", false, false, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileRig rig;
    rig.showProfile(otherPlayer());
    // The lists change after the profile is shown, so the warnings depend on what they hold at the
    // press, not when the pop-up was filled.
    if (c.blocked) FriendManager::blockList.push_back(person("u-7"));
    if (c.befriended) FriendManager::friendList.push_back(person("u-7"));
    // The limit is set to the present number of friends, so reaching it already counts as full. In
    // the third case that means no friends and a limit of zero.
    if (c.full) FriendManager::MAX_FRIEND_NUM = static_cast<std::int32_t>(FriendManager::friendList.size());
    const std::string sent = rig.sentBy([&] { rig.model().OnAddFriendBtn(); });
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning);
    EXPECT_EQ(sent, c.warning.empty() ? "EC 0B 02 05 00 00 00 0A 03 75 2D 37" : "");
    // The flag marks an invitation that really went out; a refused press leaves it unset, so the
    // player can try again.
    EXPECT_EQ(rig.model().IsAlreadySendInvite.get(), c.warning.empty());
  }
}

TEST(ProfilePopup, BlockingAsksFirstAndUsesTheIdOfThePressUnblockingLikewise) {
  ProfileRig rig;
  rig.showProfile(otherPlayer());
  // The press opens a question and sends nothing yet. The request goes out from the confirm button
  // further down.
  rig.model().OnBlockBtn();
  rig.frame();
  EXPECT_EQ(rig.ui.text(profile_tests::kDialogMsg), "Friend_Screenpeople");
  // Another profile arrives before the confirmation: the pressed one is blocked.
  rig.showProfile(otherPlayer("u-8"));
  // The id still ends in 37, although u-8 is now the profile shown. A failed click inside the
  // lambda leaves just the lambda, so the comparison then also fails on an empty string.
  EXPECT_EQ(rig.sentBy([&] { ASSERT_TRUE(rig.ui.click(profile_tests::kDialogConfirm)); }), "EC 0B 08 05 00 00 00 0A 03 75 2D 37");

  // Added without an event, so the next press must look in the list itself to choose unblocking,
  // sub-command 09 instead of 08.
  FriendManager::blockList.push_back(person("u-8"));
  rig.frame();
  rig.model().OnBlockBtn();
  rig.frame();
  EXPECT_EQ(rig.ui.text(profile_tests::kDialogMsg), "Friend_Screenout");
  EXPECT_EQ(rig.sentBy([&] { ASSERT_TRUE(rig.ui.click(profile_tests::kDialogConfirm)); }), "EC 0B 09 05 00 00 00 0A 03 75 2D 38");

  // A full block list refuses at once, with no dialog.
  rig.showProfile(otherPlayer("u-9"));
  // The list already holds u-8, so a limit of 1 makes it full. The shown u-9 is not in it, which
  // makes this press a block and not an unblock.
  FriendManager::MAX_BLOCK_NUM = 1;
  rig.frame();
  EXPECT_EQ(rig.sentBy([&] { rig.model().OnBlockBtn(); }), "");
  EXPECT_EQ(testing_support::takeBannerWarning(), "Friend_blacklistfull");
  // The dialog object may remain from the earlier questions, so either no object or an inactive
  // one passes.
  const plat::GameObject* dialog = Corvane::UI::UITopManager::DialogObj();
  EXPECT_FALSE(dialog && dialog->activeInHierarchy());
}

TEST(ProfilePopup, FriendEventsChangeThePopupOnlyForTheShownPlayer) {
  ProfileRig rig;
  setProfileTexts();
  rig.showProfile(otherPlayer());
  ProfileModel& m = rig.model();
  // Set by hand so that the events below have something to clear.
  m.IsAlreadySendInvite.set(true);
  // About someone else: nothing moves.
  Messenger::Broadcast(EGameEvent::E_Block_People, person("u-2"));
  // The payloads differ: a block event carries the whole person, while the unblock, add and delete
  // events carry the id as a string.
  Messenger::Broadcast(EGameEvent::E_Push_Add_Friend, std::string("u-2"));
  EXPECT_EQ(m.BlockBtnTxt.get(), "Block");
  EXPECT_TRUE(m.IsAlreadySendInvite.get());
  EXPECT_TRUE(rig.addFriendButton()->activeSelf());

  // No list is touched here, so the label follows the event itself.
  Messenger::Broadcast(EGameEvent::E_Block_People, person("u-7"));
  EXPECT_EQ(m.BlockBtnTxt.get(), "Unblock");
  Messenger::Broadcast(EGameEvent::E_Revert_Block_People, std::string("u-2"));
  EXPECT_EQ(m.BlockBtnTxt.get(), "Unblock");
  Messenger::Broadcast(EGameEvent::E_Revert_Block_People, std::string("u-7"));
  EXPECT_EQ(m.BlockBtnTxt.get(), "Block");

  Messenger::Broadcast(EGameEvent::E_Push_Add_Friend, std::string("u-7"));
  // Becoming friends settles the pending invitation and hides the add button together.
  EXPECT_FALSE(m.IsAlreadySendInvite.get());
  EXPECT_FALSE(rig.addFriendButton()->activeSelf());
  // Raised again because the add event cleared it; otherwise the delete event's clearing could not
  // be seen.
  m.IsAlreadySendInvite.set(true);
  Messenger::Broadcast(EGameEvent::E_Delete_Friend, std::string("u-2"));
  EXPECT_FALSE(rig.addFriendButton()->activeSelf());
  Messenger::Broadcast(EGameEvent::E_Delete_Friend, std::string("u-7"));
  EXPECT_FALSE(m.IsAlreadySendInvite.get());
  EXPECT_TRUE(rig.addFriendButton()->activeSelf());
}

// The rename button is the player's own: another player's profile hides it, so no tap
// reaches it there; the own profile shows it and hides the other's buttons. Mended: the
// corps button sat with it, so only the own profile led to the corps screen.
TEST(ProfilePopup, OnlyTheOwnProfileOffersRenameAndEveryProfileTheCorps) {
  // Gives null when the path has no object, so callers check for that before expecting a button to
  // be hidden.
  const auto button = [](ProfileRig& rig, const char* name) {
    return rig.popup()->gameObject().FindChild(std::string("OtherPlayerInfo/PersonalInfoPage/Buttom/") + name);
  };
  {
    // Each profile gets a rig in its own block, so the first is destroyed, with its panels and
    // held data, before the second is built.
    SCOPED_TRACE("a friend's profile");
    ProfileRig rig;
    rig.showProfile(otherPlayer());
    rig.frame();
    ASSERT_NE(button(rig, "Mine/ChangeNameBtn"), nullptr);
    EXPECT_FALSE(visible(button(rig, "Mine/ChangeNameBtn")));
    EXPECT_FALSE(rig.ui.click(*button(rig, "Mine/ChangeNameBtn")));
    // A frame runs before the checks so that a tap wrongly accepted would have had time to close
    // the pop-up.
    rig.frame();
    EXPECT_TRUE(rig.popup());
    EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
    EXPECT_TRUE(visible(button(rig, "Other/MailBtn")));
    ASSERT_NE(button(rig, "CorpsBtn"), nullptr);
    ASSERT_TRUE(rig.ui.click(*button(rig, "CorpsBtn")));
    rig.frame();
    EXPECT_FALSE(rig.popup());
    // The shown player is in a corps, but the rig's own corps id is empty, and that is what leads
    // to the no-corps panel.
    EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
  }
  {
    SCOPED_TRACE("the own profile");
    ProfileRig rig;
    rig.showProfile(ownProfile());
    rig.frame();
    EXPECT_FALSE(visible(button(rig, "Other/MailBtn")));
    EXPECT_TRUE(visible(button(rig, "CorpsBtn")));
    ASSERT_TRUE(rig.ui.click(*button(rig, "Mine/ChangeNameBtn")));
    rig.frame();
    EXPECT_FALSE(rig.popup());
    EXPECT_EQ(rig.manager->currentTag, UiTag::Login);
    // The login panel's first argument is true, the same as when the model's ChangeName is called
    // directly in the test below.
    EXPECT_TRUE(*Corvane::UI::ArgAt<bool>(rig.probe(UiTag::Login)->lastArgs, 0));
  }
}

TEST(ProfilePopup, CorpsRenameMailAndReportLeadWhereTheyShould) {
  {
    SCOPED_TRACE("no corps: the corps list, then the pop-up leaves");
    ProfileRig rig;
    rig.showProfile(otherPlayer());
    rig.model().JoinCorps();
    rig.frame();
    EXPECT_FALSE(rig.popup());
    EXPECT_EQ(rig.manager->currentTag, UiTag::NoCorps);
    // The corps panel is opened with 1 as its first argument.
    EXPECT_EQ(*Corvane::UI::ArgAt<std::int32_t>(rig.probe(UiTag::NoCorps)->lastArgs, 0), 1);
  }
  {
    SCOPED_TRACE("in a corps: the pop-up only leaves");
    ProfileRig rig;
    // This id is what differs from the block above; the profile shown is the same, in a corps both
    // times.
    CorpsManager::corpsId = std::string("c1");
    rig.showProfile(otherPlayer());
    rig.model().JoinCorps();
    rig.frame();
    EXPECT_FALSE(rig.popup());
    EXPECT_EQ(rig.manager->currentTag, UiTag::MainScreen);
  }
  {
    SCOPED_TRACE("rename: the naming panel in renaming mode");
    ProfileRig rig;
    rig.showProfile(ownProfile());
    rig.model().ChangeName();
    rig.frame();
    EXPECT_FALSE(rig.popup());
    EXPECT_EQ(rig.manager->currentTag, UiTag::Login);
    EXPECT_TRUE(*Corvane::UI::ArgAt<bool>(rig.probe(UiTag::Login)->lastArgs, 0));
  }
  {
    SCOPED_TRACE("mail and report on the shown player");
    ProfileRig rig;
    rig.showProfile(otherPlayer());
    rig.model().ShowMailPamel();
    // The mail pop-up is looked up beside the manager's object, the report pop-up further down
    // beneath it.
    plat::GameObject* mail = rig.manager->gameObject().parent()->FindChild("POP_SendEmail(Clone)");
    ASSERT_NE(mail, nullptr);
    const auto& mailArgs = mail->GetComponent<testing_support::Probe_View>()->lastArgs;
    // The size is checked first because both arguments are then read by position: the name shown
    // to the writer, then the id the mail goes to.
    ASSERT_EQ(mailArgs.size(), 2u);
    EXPECT_EQ(*Corvane::UI::ArgAt<std::string>(mailArgs, 0), "Nova");
    EXPECT_EQ(*Corvane::UI::ArgAt<std::string>(mailArgs, 1), "u-7");
    rig.model().Report();
    plat::GameObject* report = rig.manager->gameObject().FindChild("POP_Report(Clone)");
    ASSERT_NE(report, nullptr);
    // The report must carry the id of the shown player, since a name alone would not identify who
    // is reported.
    EXPECT_EQ(report->GetComponent<POP_Report_View>()->report()->m_userid, "u-7");
    EXPECT_TRUE(rig.popup()) << "both open over the profile";
  }
}

}  // namespace
