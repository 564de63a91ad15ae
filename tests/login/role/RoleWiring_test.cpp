/*
 * Checks when role creation has to come first: for a player without a name, or with mission 10
 * still in the mission map, but not when there is no player record at all.
 */
#include "login/role/RoleWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/tables/rows/Progress.h"
#include "player/Player.h"

namespace {

TEST(RoleWiring, RoleCreationComesFirstForANamelessRoleOrAnOpenOpeningMission) {
  struct Case {
    const char* name;
    bool player;
    std::string roleName;
    std::int16_t mission;  // 0: none
    bool expected;
  };
  // Mission 10 alone brings a named role back to creation, while 11 does not, so the id matters
  // and not just a filled map.
  const Case cases[] = {
      {"no record", false, "", 0, false},
      {"no name", true, "", 0, true},
      {"named", true, "Kai", 0, false},
      {"opening mission open", true, "Kai", 10, true},
      {"another mission", true, "Kai", 11, false},
  };
  for (const Case& c : cases) {
    // The record is global, so it is dropped for each case; otherwise "no record" would depend on
    // what ran before.
    Player::player.reset();
    if (c.player) {
      Player::player = std::make_shared<Player>();
      Player::player->roleName = c.roleName;
      auto missions = std::make_shared<Player::MissionMap>();
      if (c.mission) (*missions)[c.mission] = std::make_shared<Mission>();
      Player::player->Missions(missions);
    }
    EXPECT_EQ(RoleNeedsNaming(), c.expected) << c.name;
  }
  Player::player.reset();
}

}  // namespace
