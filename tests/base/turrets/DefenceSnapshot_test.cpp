// The snapshot's turret and guard sections and the colonize-station units, read by
// the services installed with the base.
#include <gtest/gtest.h>

#include <chrono>

#include "net/GameTcpClient.h"
#include "net/MessageDispatcher.h"
#include "tests/base/turrets/DefenceRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using base_tests::DefenceRig;
using Corvane::Net::ByteBuffer;
using testing_support::Bytes;
using testing_support::LoopbackPeer;
using testing_support::SnapshotValues;
using testing_support::writeSnapshot;

// Holds a defence state whose parts can be told apart: turret uids 1 to 3, guard uids 4 and 5,
// produced uids 6 and 7. Timers are given as row, uid, remaining and total seconds, with row 0 for
// upgrades. The four jobs match the rig's four workers, and their remaining times of 20, 30, 40
// and 50 differ, so the order in which they end is fixed.
SnapshotValues defenceSnapshot() {
  SnapshotValues s;
  s.stations = {{601, 42}};
  s.stationUnits[42].forts = {{3002, 3, 1, false}};
  s.stationUnits[42].guards = {{4001, 4, 1.0f, 0.0f, 2.0f, false}};
  s.forts = {{3001, 1, -1, false}, {3201, 2, -1, true}};
  s.guards = {{4002, 5, 0.0f, 0.0f, 0.0f, false}};
  s.fortProduce = {{3001, 6, 50, 100}};
  s.fortUpgrades = {{0, 1, 30, 60}};
  s.guardProduce = {{4001, 7, 40, 100}};
  s.guardUpgrades = {{0, 5, 20, 50}};
  return s;
}

class DefenceSnapshotTest : public ::testing::Test {
 protected:
  // The rig member is built first, so the services are installed by the time these handlers are
  // registered. Reply 1001 leads with a success flag that has to be consumed before the snapshot,
  // while 1009 starts with the snapshot at once.
  DefenceSnapshotTest() {
    GeneralManager::RegistProtocal(1001, [](std::int16_t, ByteBuffer& b) {
      if (b.readBool()) Player::ReadSnapshot(b, SnapshotSource::Login);
    });
    GeneralManager::RegistProtocal(1009, [](std::int16_t, ByteBuffer& b) {
      Player::ReadSnapshot(b, SnapshotSource::BattleRollback);
    });
  }
  static std::vector<std::uint8_t> reply(std::int16_t id, const SnapshotValues& values) {
    Bytes body;
    body.i16(id);
    if (id == 1001) body.b(true);
    body.append(writeSnapshot(values));
    return body.data();
  }
  static void dispatch(std::vector<std::uint8_t> payload) {
    ByteBuffer b(std::move(payload));
    const std::int16_t id = b.readShort();
    GeneralManager::FindHandler(id)(id, b);
  }

  DefenceRig rig;
  testing_support::LogCapture log;
};

TEST_F(DefenceSnapshotTest, IdleInstalledAndTimedUnitsArriveThroughTheConnection) {
  // The rig has already made a player, so it is dropped here; a non-null player then proves that
  // the snapshot came through.
  Player::player.reset();
  Corvane::Net::NetHooks hooks;
  hooks.findHandler = [](std::int16_t id) -> Corvane::Net::ReplyHandler { return GeneralManager::FindHandler(id); };
  Corvane::Net::GameTcpClient client(hooks);
  LoopbackPeer peer;
  ASSERT_EQ(client.PreConect(LoopbackPeer::kHost, peer.portText()), std::nullopt);
  ASSERT_EQ(client.Connect(), std::nullopt);
  ASSERT_TRUE(peer.accept());
  ASSERT_TRUE(peer.sendFrame(reply(1001, defenceSnapshot())));
  // The frame arrives asynchronously, so the client is pumped in 20 ms waits until the player
  // exists. The deadline turns a lost frame into a failed assertion instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + LoopbackPeer::kWait;
  while (!Player::player && std::chrono::steady_clock::now() < deadline) {
    client.waitForIncoming(std::chrono::milliseconds(20));
    client.Update();
  }
  ASSERT_NE(Player::player, nullptr);

  TurretManager& turrets = rig.turrets();
  ASSERT_EQ(turrets.FortList().size(), 2u);
  EXPECT_EQ(turrets.FortList()[1]->sid, 3201);
  EXPECT_TRUE(turrets.FortList()[1]->isDamage);
  EXPECT_FALSE(turrets.FortList()[1]->isNew);
  auto station = rig.stationOf(42);
  ASSERT_TRUE(station);
  ASSERT_TRUE(station->forts->find(1));
  EXPECT_EQ((*station->forts->find(1))->uid, 3);
  ASSERT_EQ(station->guards.size(), 1u);
  EXPECT_EQ(station->guards[0]->position(), plat::Vector3(1.0f, 0.0f, 2.0f));
  ASSERT_EQ(rig.guards().GuardList().size(), 1u);
  EXPECT_EQ(rig.guards().GuardList()[0]->sid, 4002);

  ASSERT_TRUE(turrets.GetTurretProduceEvent(6));
  EXPECT_EQ(turrets.GetTurretProduceEvent(6)->fortSid, 3001);
  EXPECT_TRUE(turrets.GetTurretUpgradeEvent(1));
  EXPECT_TRUE(rig.guards().GetGuardProduceEvent(7));
  EXPECT_TRUE(rig.guards().GetGuardtUpgradeEvent(5));
  EXPECT_EQ(SCVManager::AvaliableCount(), 0) << "each job holds a worker";
  // Idle turrets come ahead of installed ones, and row 3201 (uid 2) ahead of row 3001 (uid 1),
  // which gives 2, 1, 3.
  std::vector<std::int32_t> order;
  for (const auto& f : turrets.GetForts()) order.push_back(f->uid);
  EXPECT_EQ(order, (std::vector<std::int32_t>{2, 1, 3}));
}

TEST_F(DefenceSnapshotTest, ARollbackSnapshotGivesEachTimeOverOnce) {
  dispatch(reply(1001, defenceSnapshot()));
  dispatch(reply(1009, defenceSnapshot()));
  dispatch(reply(1009, defenceSnapshot()));
  EXPECT_EQ(SCVManager::AvaliableCount(), 0);
  // The clock stands at 25, 35, 45 and 55 seconds after these steps and passes the ends at 20, 30,
  // 40 and 50 one by one. The messages therefore name guard 5, turret 1, guard 7 and turret 6, and
  // a timer left over from an earlier snapshot would add a repeat.
  rig.passTime(25.0f);
  rig.passTime(10.0f);
  rig.passTime(10.0f);
  rig.passTime(10.0f);
  EXPECT_EQ(rig.sentHex(), (std::vector<std::string>{"C1 0B 2B 05 00 00 00", "C1 0B 12 01 00 00 00",
                                                     "C1 0B 2E 07 00 00 00", "C1 0B 0F 06 00 00 00"}));
  EXPECT_EQ(SCVManager::AvaliableCount(), 4);
}

TEST_F(DefenceSnapshotTest, ARollbackWithoutAJobStopsItAndFreesItsWorker) {
  dispatch(reply(1001, defenceSnapshot()));
  SnapshotValues later = defenceSnapshot();
  later.fortProduce.clear();
  dispatch(reply(1009, later));
  EXPECT_FALSE(rig.turrets().GetTurretProduceEvent(6));
  EXPECT_EQ(SCVManager::AvaliableCount(), 1);
  // Sixty seconds is past the 50 that job 6 had left, so a timer that survived the rollback would
  // have sent its message by now.
  rig.passTime(60.0f);
  for (const auto& hex : rig.sentHex()) EXPECT_NE(hex, "C1 0B 0F 06 00 00 00");
}

TEST_F(DefenceSnapshotTest, AnUnknownTurretRowFailsTheRead) {
  SnapshotValues bad = defenceSnapshot();
  bad.stationUnits[42].forts = {{3999, 3, 1, false}};
  EXPECT_THROW(dispatch(reply(1001, bad)), Corvane::Net::BufferFormatError);
  // Counted before the second snapshot is read, so the one entry belongs to the installed turret;
  // the idle list is another section and is tried separately below.
  EXPECT_EQ(log.count(plat::LogLevel::Error, "Fort sid Erro3999"), 1);

  SnapshotValues badIdle = defenceSnapshot();
  badIdle.forts = {{3999, 1, -1, false}};
  EXPECT_THROW(dispatch(reply(1001, badIdle)), Corvane::Net::BufferFormatError);
}

}  // namespace
