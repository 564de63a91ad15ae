// The player's answers to the corps record: its user id and a tech's buff timer.
#include <memory>

#include "player/CorpsRowHooks.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "tests/player/corps/CorpsRecordRig.h"

namespace {

// The corps record keeps no player of its own: GetMyPosition looks up the current player's id when
// called, so the same record answers 0 at first and 1 once "lead" is loaded.
TEST_F(CorpsRecord, PlayerHooksGiveTheUserIdAndTheTechBuffTimer) {
  InstallCorpsRowHooks();
  testing_support::CorpsBodyWire body;
  body.members = {{.userId = "me", .position = 2}, {.userId = "lead", .position = 1}};
  const auto corps = readBody(body);
  ASSERT_TRUE(corps);
  EXPECT_EQ(corps->GetMyPosition(), 0) << "no player loaded";
  Player::player = std::make_shared<Player>();
  Player::player->UserId("lead");
  EXPECT_EQ(corps->GetMyPosition(), 1);

  auto tech = SampleFactoryComponent::Tables()->corpsTechSample.getInstance(901);
  tech->WriteBuffTime(60);
  const auto timer = std::dynamic_pointer_cast<ScienceBuffActiveEvent>(tech->TechBuffEvevt());
  ASSERT_TRUE(timer);
  EXPECT_EQ(timer->buffSid, 901);
  EXPECT_TRUE(timer->timeOverAction);
  // Player::player is shared by the whole process, so it is cleared to keep "lead" out of later
  // tests.
  Player::player.reset();
}

}  // namespace
