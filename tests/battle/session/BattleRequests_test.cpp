/*
 * Pins what each battle request puts on the wire and what it leaves in the session. A recorder
 * takes the requests in place of a connection, and a table drives one call per row, comparing ids,
 * body bytes, the watched flag and the static state and mode. A second case runs a delayed
 * follow-up on a hand-moved clock, and a last one checks that a deep copy is independent. Session,
 * hooks, timers and clock are global, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "battle/session/BattleManager.h"
#include "battle/session/BattleSessionHooks.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "tests/support/RequestRecorder.h"

namespace {

using WireBytes = std::vector<std::uint8_t>;

// One row of the request table: the call to make, the message expected from it, and the session
// state and mode expected afterwards, including rows where these must stay as they were.
struct RequestCase {
  const char* name;
  std::function<void()> send;
  std::int16_t mainId;
  std::uint8_t subId;
  bool watched;
  // Expected payload byte by byte. Numbers go low byte first, so 0x0102 is {2, 1}; a string is its
  // length and then its characters, so "ab" is {2, 'a', 'b'}.
  WireBytes body;
  BattleState state;
  BattleType mode;
};

class BattleRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    BattleManager::ResetForTests();
    // A state and mode that no request below sets, so a change shows.
    BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
    BattleManager::battleMode = BattleType::PVE;
    requests.install();
  }
  void TearDown() override {
    BattleManager::ResetForTests();
    // The hooks and the clock may hold lambdas that capture a test's locals by reference; they are
    // emptied here because those locals are gone once the test body returns.
    battleSessionHooks() = {};
    TimeEventManager::Instance().Release();
    setTimerClock({});
  }
  testing_support::RequestRecorder requests;
};

TEST_F(BattleRequests, EachRequestWritesItsFieldsAndSetsTheSessionBeforeSending) {
  using S = BattleState;
  using T = BattleType;
  const std::vector<RequestCase> cases{
      {"pvp", [] { BattleManager::pvpRequest(); }, 3006, 1, true, {}, S::BATTLE_REQ, T::PVE},
      {"quit", [] { BattleManager::quitBattle(true); }, 3006, 5, true, {1}, S::BATTLE_IN_BATTLE, T::PVE},
      {"pve", [] { BattleManager::pveRequest(0x0102); }, 3006, 6, true, {2, 1}, S::BATTLE_REQ, T::PVE},
      {"pve start", [] { BattleManager::pveStartBattle(7); }, 3006, 7, true, {7, 0}, S::BATTLE_IN_BATTLE, T::PVE},
      {"flagship", [] { BattleManager::sendJumpFlagship(); }, 3006, 11, false, {0, 0, 0, 0}, S::BATTLE_IN_BATTLE, T::PVE},
      {"jump by index", [] { BattleManager::sendFleetJump(-2); }, 3006, 14, false, {0xFE}, S::BATTLE_IN_BATTLE, T::PVE},
      {"buy buff", [] { BattleManager::SendBuyBuff(3, 0x0201, 9); }, 3006, 16, true, {3, 1, 2, 9}, S::BATTLE_IN_BATTLE, T::PVE},
      {"revenge", [] { BattleManager::sendRevenge(0x0102030405060708); }, 3006, 17, true,
       {8, 7, 6, 5, 4, 3, 2, 1}, S::BATTLE_REQ, T::REVENGE},
      {"study", [] { BattleManager::sendCorpsFight("ab", BattleType::STUDY); }, 3006, 18, true, {2, 'a', 'b'},
       S::BATTLE_REQ, T::STUDY},
      {"back", [] { BattleManager::Back(); }, 3006, 28, false, {}, S::BATTLE_IN_BATTLE, T::PVE},
      {"serialize error", [] { BattleManager::SendBattleSerializeErr(); }, 3006, 31, false, {}, S::BATTLE_IN_BATTLE, T::PVE},
      {"drill", [] { BattleManager::AtkFleetDrill_Req(); }, 3006, 33, true, {}, S::BATTLE_REQ, T::PVE},
      {"evp", [] { BattleManager::EVP_Req(5); }, 3006, 35, true, {5, 0}, S::BATTLE_REQ, T::PVE},
      {"evp start", [] { BattleManager::EVPStartBattle(5); }, 3006, 36, true, {5, 0}, S::BATTLE_IN_BATTLE, T::PVE},
      {"double colonize", [] { BattleManager::sendColonizeAtttackDouble(); }, 3006, 38, true, {}, S::BATTLE_IN_BATTLE,
       T::Drill},
      {"colonize", [] { BattleManager::sendColonizeAttack(); }, 3006, 40, true, {}, S::BATTLE_IN_BATTLE, T::Drill},
      {"slg time", [] { BattleManager::SendGetSlgAndSoloTime(); }, 3048, 1, false, {}, S::BATTLE_IN_BATTLE, T::PVE},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each row, since an earlier row may have left BATTLE_REQ or another mode
    // behind, which would hide a request that fails to set its own.
    BattleManager::sceneState = BattleState::BATTLE_IN_BATTLE;
    BattleManager::battleMode = BattleType::PVE;
    requests.sent.clear();
    c.send();
    // Exactly one message per call; the assertion also guards the front() below against an empty
    // list.
    ASSERT_EQ(requests.sent.size(), 1u);
    const auto& sent = requests.sent.front();
    EXPECT_EQ(sent.mainId, c.mainId);
    EXPECT_EQ(sent.subId, c.subId);
    EXPECT_EQ(sent.watched, c.watched);
    EXPECT_EQ(sent.body, c.body);
    EXPECT_EQ(BattleManager::sceneState, c.state);
    EXPECT_EQ(BattleManager::battleMode, c.mode);
  }
}

TEST_F(BattleRequests, TheFightStartSendsTheFightLogOpeningATenthOfASecondLater) {
  // The timer clock reads this variable by reference, so assigning to it is what moves time.
  float now = 1.0f;
  setTimerClock([&now] { return now; });
  int openings = 0;
  battleSessionHooks().sendFightLogOpening = [&] { ++openings; };
  BattleManager::StartFightBattle();
  ASSERT_EQ(requests.count(3006, 2), 1u);
  EXPECT_TRUE(requests.last(3006, 2)->watched);
  // At 1.0 the delay has not begun to pass, so this scan must fire nothing.
  TimeEventManager::Instance().scan();
  EXPECT_EQ(openings, 0);
  // Due at 1.0 + 0.1 = 1.1; 1.11 lies just past it, clear of float rounding at the boundary.
  now = 1.11f;
  TimeEventManager::Instance().scan();
  EXPECT_EQ(openings, 1);
}

}  // namespace

namespace {

// Checks both directions of independence: the copy starts with the source's values, and writing
// life 1 to it leaves the source at 500. A null source gives null.
TEST(BattleManagerCopy, ADeepCopyIsItsOwnObjectOfTheSameType) {
  auto ship = std::make_shared<Ship>();
  ship->sid = 1001;
  ship->life = 500.0f;
  const std::shared_ptr<Ship> copy = BattleManager::DeepCopy(ship);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, ship);
  EXPECT_EQ(copy->sid, 1001);
  copy->life = 1.0f;
  EXPECT_EQ(ship->life, 500.0f);
  EXPECT_EQ(BattleManager::DeepCopy(std::shared_ptr<Ship>{}), nullptr);
}

}  // namespace
