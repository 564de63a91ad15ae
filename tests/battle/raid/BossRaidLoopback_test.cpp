// The raid's road over a loopback socket against the stand-in game server's boss
// raid script: the list, the choice and its map, the fade into the boss map, the
// attack, the start of the fight with the units asking about a boss battle, the
// boss destroyed, the end page and the contribution ranking.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "battle/session/BattleManager.h"
#include "core/tables/rows/UnitServices.h"
#include "net/GameTcpClient.h"
#include "net/wiring/GameConnection.h"
#include "tests/battle/raid/BossRaidRig.h"
#include "tests/support/BossRaidScript.h"
#include "tests/support/FakeGameServer.h"

namespace boss_raid_tests {
namespace {

using Corvane::UI::UiTag;
using testing_support::BossRaidScript;

// The steps depend on each other: the list sets the current boss, the choice fills the map, and
// the attack needs a monster on that map.
TEST(BossRaidLoopback, TheRoadRunsOverTheStandInServer) {
  BossRaidRig rig;
  testing_support::FakeGameServer server;
  const BossRaidScript script;
  script.install(server);
  auto connection = std::make_shared<Corvane::Net::GameTcpClient>();
  Corvane::Net::NetWiring wiring;
  // The connection is wired with no tables; the raid's own tables come from the rig.
  wiring.tables = [] { return std::shared_ptr<const SampleFactory>(); };
  Corvane::Net::wireConnection(*connection, wiring);
  ASSERT_FALSE(connection->PreConect(testing_support::ScriptedServer::kHost, std::to_string(server.port())));
  ASSERT_FALSE(connection->Connect());
  // Replaces the recording sender that the rig installed, so requests go out over the socket. The
  // lambda refers to the local connection and is therefore cleared before the test ends.
  SetGameRequestSender([&connection](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
    connection->Send(payload, mainId, subId);
  });
  // Runs one frame and one connection update before each check, then waits up to 50 ms for data.
  // With 100 rounds a reply has about 5 seconds to arrive, after which false makes the caller's
  // assertion fail instead of hanging.
  const auto until = [&](auto done) {
    for (int i = 0; i < 100; ++i) {
      rig.frame();
      connection->Update();
      if (done()) return true;
      connection->waitForIncoming(std::chrono::milliseconds(50), 1);
    }
    return false;
  };

  CorpsBossManager& m = rig.bosses();
  rig.manager->Enter(UiTag::BossView);
  CorpsBossManager::GetBossList();
  ASSERT_TRUE(until([&] { return m.m_CurAtkBossSid == BossRaidScript::kBoss; }));
  ASSERT_TRUE(m.m_BossTimeEvent);

  CorpsBossManager::ChooseBossBattle(BossRaidScript::kBoss);
  ASSERT_TRUE(until([&] { return m.m_CorpsBossMonsterDic.size() == 4; })) << "7076 asked for the map, 7073 filled it";
  // Half a second more than the fade takes, so the boss map is open when the tag is read.
  rig.advance(CorpsBossManager::kMapFadeSeconds + 0.5f);
  EXPECT_EQ(rig.manager->currentTag, UiTag::BossMapView);

  CorpsBossManager::AttackMonster(BossRaidScript::kBossX, BossRaidScript::kBossY, 1);
  // The scene state is set by hand, and the unit service must then report a boss battle.
  BattleManager::sceneState = BattleState::BATTLE_READY;
  EXPECT_TRUE(unitServices().inBossBattle());
  CorpsBossManager::StartAttack();
  ASSERT_TRUE(until([&] { return rig.opened.size() == 1; }));
  const auto bossKey = CorpsBossManager::GetKey(BossRaidScript::kBossX, BossRaidScript::kBossY);
  const auto* boss = m.m_CorpsBossMonsterDic.find(bossKey);
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->is_damage());
  EXPECT_EQ(rig.opened[0].panel, "POP_BossBattleEnd");
  // Both are static and would carry over into later tests.
  BattleManager::battleMode = BattleType::NONE;
  BattleManager::sceneState = BattleState::BATTLE_END;

  CorpsBossManager::GetPersonContributionRank(BossRaidScript::kBoss);
  ASSERT_TRUE(until([&] { return rig.opened.size() == 2; }));
  EXPECT_EQ(rig.opened[1].panel, "POP_AtkBossContribution");
  const std::pair<std::int16_t, std::int32_t> asked[] = {{3063, 1}, {3063, 8},  {3063, 4},
                                                         {3006, 42}, {3006, 43}, {3063, 3}};
  // Exactly one of each request: a step that asked twice would fail here even if its reply looked
  // right.
  for (const auto& [mainId, subId] : asked) EXPECT_EQ(server.count(mainId, subId), 1u) << mainId << "/" << subId;
  SetGameRequestSender({});
  connection->DisConnect();
}

}  // namespace
}  // namespace boss_raid_tests
