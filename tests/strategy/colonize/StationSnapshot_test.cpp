// The colonize stations and their job timers as the player snapshot carries them,
// read through the station record reader the colonize service installs.
#include <gtest/gtest.h>

#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "player/fleets/CombatUnit.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/player/PlayerRig.h"
#include "tests/support/SnapshotWriter.h"

namespace {

using testing_support::SnapshotValues;

// Writes a snapshot with two stations and three jobs, reads it back through Player::ReadSnapshot,
// then checks that each job reached its station or the player. Stations are looked up by uid, so
// each job is matched by 42, 43 or 44.
TEST(ColonizeStationSnapshot, TheWholeRecordAndTheJobTimersComeInWithThePlayer) {
  player_tests::PlayerRig rig;
  // Must run before ReadSnapshot, because it installs the reader for the station records.
  InstallColonize();
  SnapshotValues s;
  SnapshotValues::Station home{601, 42, ColonizeStation::DEFEND_HOME};
  home.name = "Bastion";
  home.skin = 4;
  home.planet = 88;
  home.fleets = {{.uid = 70, .position = {1, 0, 5}, .shipType = 1}, {.uid = 71, .shipType = 2}};
  home.slgType = 3;
  home.shape = 1;
  SnapshotValues::Station wreck{601, 43};
  wreck.broken = true;
  s.stations = {home, wreck};
  s.colonizeProduce = true;
  s.produceSid = 601;
  // Uid 44 belongs to neither station in the list; the produced ship is known only through the
  // player's event.
  s.produceUid = 44;
  s.colonizeFix = true;
  // The repair names the broken station 43, so its final state comes from both the record and this
  // timer: it must read REPAIRING.
  s.fixUid = 43;
  s.colonizeUpgrades = {42};
  // Both the upgrade and the production are expected to have 30 seconds left from this pair.
  s.colonizeTimer = {30, 60};

  Corvane::Net::ByteBuffer in(writeSnapshot(s));
  Player::ReadSnapshot(in, SnapshotSource::Login);
  // Nothing may be left over: a field read with the wrong width or skipped would shift whatever
  // follows it.
  EXPECT_EQ(in.remaining(), 0);
  ASSERT_TRUE(Player::player);
  Player& p = *Player::player;

  auto first = p.getColonizeStationByUID(42);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->m_customName, "Bastion");
  EXPECT_EQ(first->m_skinSid, 4);
  EXPECT_EQ(first->planetId, 88);
  EXPECT_EQ(first->state, ColonizeStation::DEFEND_HOME);
  ASSERT_EQ(first->fleets.size(), 2u);
  EXPECT_EQ(first->fleets[0]->uid, 70);
  EXPECT_EQ(first->fleets[0]->Position, (plat::Vector3{1, 0, 5}));
  EXPECT_EQ(first->fleets[1]->ShipType(), 2);
  EXPECT_EQ(first->slgType, 3);
  EXPECT_EQ(first->colonizeState, 1);
  ASSERT_TRUE(first->colonizeUpgradeEvent);
  EXPECT_FLOAT_EQ(first->colonizeUpgradeEvent->RemainTime(), 30.0f);

  auto second = p.getColonizeStationByUID(43);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->state, ColonizeStation::REPAIRING) << "broken, then under the repair timer";
  ASSERT_TRUE(p.ColonizeShipFixEvent());
  EXPECT_EQ(p.ColonizeShipFixEvent()->shipUid, 43);
  ASSERT_TRUE(p.ColonizeShipProduceEvent());
  EXPECT_EQ(p.ColonizeShipProduceEvent()->shipSid, 601);
  EXPECT_EQ(p.ColonizeShipProduceEvent()->shipUid, 44);
  EXPECT_FLOAT_EQ(p.ColonizeShipProduceEvent()->RemainTime(), 30.0f);
}

}  // namespace
