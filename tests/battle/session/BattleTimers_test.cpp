/*
 * Drives the battle's start countdown, the supporter reader and some small server replies with
 * hand-made input. The countdown runs on a fake clock and fires from TimeEventManager's scan, the
 * supporter is parsed from a byte buffer, and the replies go through the handlers registered with
 * GeneralManager. Outcomes are read from Messenger events and from static fields of the battle and
 * player classes. Those statics outlive a test, so the tests that change them set them back.
 */
#include "battle/session/BattleTimers.h"

#include <gtest/gtest.h>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/fleets/AtkFleet.h"
#include "tests/support/BytesBuffer.h"
#include "tests/support/FormationWire.h"
#include "tests/support/SnapshotWriter.h"
#include "tests/support/PlayerViewStub.h"

namespace {

using testing_support::Bytes;

using testing_support::over;

TEST(BattleTimers, TheReadyCountdownAsksForTheStartUnlessPveDrillOrEnded) {
  float now = 0.0f;
  // The clock reads the local now by reference, so it has to be replaced before the test returns;
  // the last line does that.
  setTimerClock([&] { return now; });
  int asked = 0;
  Messenger::Subscription listening(Messenger::AddListener(
      EGameEvent::E_STARTBATTLE_COUNTDOWN, Listener<>(&asked, "asked", [&] { ++asked; })));
  struct Case {
    BattleType mode;
    BattleState state;
    int want;
  };
  const Case cases[] = {
      {BattleType::PVP, BattleState::BATTLE_READY, 1},
      {BattleType::SLG, BattleState::BATTLE_IN_BATTLE, 1},
      {BattleType::PVE, BattleState::BATTLE_READY, 0},
      {BattleType::Drill, BattleState::BATTLE_READY, 0},
      {BattleType::PVP, BattleState::BATTLE_END, 0},
  };
  // now is never wound back: the countdowns start at 0, 60.5, 121 and so on, and each has to
  // measure from its own start.
  for (const Case& c : cases) {
    asked = 0;
    BattleManager::battleMode = c.mode;
    BattleManager::sceneState = c.state;
    auto countdown = std::make_shared<BattleCountdown>();
    countdown->InitEvent(60, 60);
    // At 59 of 60 seconds nothing may be sent yet. The 1.5 added below makes 60.5, just past the
    // end, and the next scan sends the request at most once.
    now += 59.0f;
    TimeEventManager::Instance().scan();
    EXPECT_EQ(asked, 0) << "not before it runs out";
    now += 1.5f;
    TimeEventManager::Instance().scan();
    EXPECT_EQ(asked, c.want) << int(c.mode) << "/" << int(c.state);
  }
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::sceneState = BattleState::BATTLE_END;
  setTimerClock({});
}

TEST(BattleTimers, ASupporterReadsOneJumpPointPerFormationAfterItsFleet) {
  // The supporter layout: no ships, three formations, then a jump point for each.
  Corvane::Net::ByteBuffer fleet;
  fleet.writeByte(0);
  testing_support::writeFormationList(
      fleet, {testing_support::FormationRecord::filled(52, 1, 2), testing_support::FormationRecord::filled(53, 1, 1),
              testing_support::FormationRecord::filled(54, 2, 3)});
  Bytes b;
  b.append(fleet.byteArry());
  // The floats 0 to 8 make the points (0, 1, 2), (3, 4, 5) and (6, 7, 8), so a point's values tell
  // its place. The 99 behind them does not belong to the supporter, and its 4 bytes must be left
  // unread.
  for (int i = 0; i < 9; ++i) b.f32(float(i));
  b.i32(99);
  auto buffer = over(b);
  auto supporter = BattleSupporter::bytesReadSupporter(buffer);
  ASSERT_TRUE(supporter->fleet);
  ASSERT_TRUE(supporter->fleet->formations);
  EXPECT_EQ(supporter->fleet->formations->size(), 3u);
  EXPECT_EQ(supporter->fleet->formationsDic.size(), 3u);
  ASSERT_EQ(supporter->jumpPoints.size(), 3u);
  EXPECT_EQ(supporter->jumpPoints[2], (plat::Vector3{6, 7, 8}));
  EXPECT_EQ(buffer.remaining(), 4) << "exactly nine floats after the fleet";

  // Jump points the bytes cannot hold fail the read.
  Bytes cut;
  cut.append(fleet.byteArry());
  // One float is 4 bytes where three points need 36, so the data runs out inside the first point.
  cut.f32(1);
  auto shortBuffer = over(cut);
  EXPECT_THROW(BattleSupporter::bytesReadSupporter(shortBuffer), Corvane::Net::ByteBufferError);
}

TEST(BattleTimers, SmallRepliesThroughTheReplyTable) {
  GeneralManager::ResetForTests();
  InstallBattleTimerReplies();
  // The manager is a temporary, destroyed at the end of this statement; the handlers run below
  // without it.
  BattleManager().RegistNetHandler();
  // Feeds one body to the handler of an id and checks that it was read to the last byte, which
  // catches a handler that reads a field too few. A missing handler ends this lambda, not the
  // whole test.
  auto run = [](std::int16_t id, const Bytes& body) {
    auto buffer = over(body);
    auto handler = GeneralManager::FindHandler(id);
    ASSERT_TRUE(handler) << id;
    handler(id, buffer);
    EXPECT_EQ(buffer.remaining(), 0) << id;
  };
  std::vector<std::int32_t> data;
  Messenger::Subscription listening(Messenger::AddListener(
      EGameEvent::E_REFRESH_BATTLEDATA,
      Listener<std::int32_t, std::int32_t, std::int32_t>(&data, "data", [&](std::int32_t a, std::int32_t b, std::int32_t c) {
        data = {a, b, c};
      })));
  // The percentage is the sent float times 100 rounded down, in that float.
  for (const auto& [sent, shown] : {std::pair{0.257f, 25}, {0.29f, 29}, {0.57f, 57}, {1.0f, 100}, {0.0f, 0}}) {
    // 0.29f lies slightly below 0.29, so multiplied in double it would be cut to 28; as a float
    // the product is 29. In the same way 0.57f gives 57 and not 56, while 25.7 is cut to 25. The
    // byte 3 sent first arrives as 15.
    run(1237, Bytes().u8(3).f32(sent).u8(1));
    EXPECT_EQ(data, (std::vector<std::int32_t>{15, shown, 1})) << sent;
  }

  BattleManager::pvpLockedTips = "before";
  run(1346, Bytes().b(true));
  EXPECT_TRUE(BattleManager::pvpIsOpen);
  EXPECT_EQ(BattleManager::pvpLockedTips, "before");
  // The closed reply carries a text after its flag. The open one above ends after the flag and
  // leaves the earlier tip alone.
  run(1346, Bytes().b(false).text("season_over"));
  EXPECT_FALSE(BattleManager::pvpIsOpen);
  EXPECT_EQ(BattleManager::pvpLockedTips, "season_over");

  int refreshed = 0;
  Messenger::Subscription drive(Messenger::AddListener(
      EGameEvent::E_RefreshDriveShipUseable, Listener<>(&refreshed, "drive", [&] { ++refreshed; })));
  run(3211, Bytes().b(true));
  EXPECT_TRUE(BattleSceneBehaviour::IsDriveShipUseable);
  EXPECT_EQ(refreshed, 1);
  BattleSceneBehaviour::IsDriveShipUseable = false;

  testing_support::PlayerViewStub playerScreens;
  std::vector<std::string> warnings;
  playerScreens.popWarning = [&](const std::string& text) { warnings.push_back(text); };
  Player::player = std::make_shared<Player>();
  // On success the last number becomes the coin count. The refusal below ends in a 0, yet the
  // count must stay at 4321.
  run(1128, Bytes().b(true).i16(5).i32(1).i32(4321));
  EXPECT_EQ(Player::player->Coin(), 4321);
  run(1128, Bytes().b(false).text("no_coin").i32(0));
  run(2017, Bytes().b(false).text("no_match"));
  // A positive 2017 reply has no text and must not add a third warning.
  run(2017, Bytes().b(true));
  EXPECT_EQ(warnings, (std::vector<std::string>{"no_coin", "no_match"}));
  EXPECT_EQ(Player::player->Coin(), 4321);
  Player::player.reset();
  BattleManager::pvpLockedTips.clear();
  BattleManager::pvpIsOpen = false;
  GeneralManager::ResetForTests();
}

}  // namespace
