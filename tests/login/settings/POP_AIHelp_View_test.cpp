/*
 * Opens the help pop-up and checks that its buttons become host calls: chat passes the player's
 * name and id joined by a comma, the FAQ passes nothing, and close destroys the object.
 */
#include "login/settings/POP_AIHelp_View.h"

#include <gtest/gtest.h>

#include "player/Player.h"
#include "tests/login/settings/SettingsRig.h"

namespace {

using settings_testing::HostLine;
using settings_testing::SettingsRig;

TEST(POP_AIHelp_ViewTest, HelpCommandsCallTheHost) {
  SettingsRig rig;
  Player::player = std::make_shared<Player>();
  Player::player->UserId("u-5");
  plat::Ref<plat::GameObject> object(rig.open("POP_AIHelp"));
  ASSERT_TRUE(rig.click("Content/Chat"));
  // The name is read at each tap: the first call had none and sent ",u-5", the next one finds
  // Vega.
  Player::player->roleName = "Vega";
  ASSERT_TRUE(rig.click("Content/Chat"));
  ASSERT_TRUE(rig.click("Content/FAQ"));
  EXPECT_EQ(rig.hostCalls, (std::vector<HostLine>{{"showElva", {",u-5"}}, {"showElva", {"Vega,u-5"}}, {"showFAQs", {}}}));
  ASSERT_TRUE(rig.click("Content/Close"));
  EXPECT_FALSE(object);
}

TEST(POP_AIHelp_ViewTest, CommasNeverSplitTheHelpCall) {
  SettingsRig rig;
  Player::player = std::make_shared<Player>();
  Player::player->UserId("u-5");
  Player::player->roleName = "Vega,Prime";
  plat::Ref<plat::GameObject> object(rig.open("POP_AIHelp"));
  ASSERT_TRUE(rig.click("Content/Chat"));
  // The comma separates name from id, so "u-5,u-6" would read as one part too many.
  Player::player->UserId("u-5,u-6");
  ASSERT_TRUE(rig.click("Content/Chat"));
  // The chosen name keeps its comma as the full-width one; an id holding one is not sent.
  EXPECT_EQ(rig.hostCalls, (std::vector<HostLine>{{"showElva", {"Vega\xEF\xBC\x8CPrime,u-5"}}}));
}

}  // namespace
