// The camp war's managers against the stand-in game server over a loopback socket, in a
// season's order: the information opens the camp war panel with its
// countdown and tip, the sign-up and its cancel, the colonize ships joining the war with
// their late event and the room chat offered, the commander handed over, and the last
// result with its rates. Every request is checked by its bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/SlgCampBattleManager.h"
#include "tests/hub/MapScreensWireRig.h"
#include "tests/support/CampWarScript.h"

namespace camp_war_end_to_end {

using Corvane::UI::UiTag;
using hub_testing::MapScreensWireRig;
using testing_support::CampWarScript;

constexpr std::int16_t kMap = 5500, kCamp = 5504;

// The map screens' rig with the camp war scripted beside the map war.
struct CampWarWireRig : MapScreensWireRig {
  CampWarWireRig() { camp.install(server); }
  ~CampWarWireRig() { GalaxyBattleManager::ResetForTests(); }

  // The season's one request with these ids arrived and answered, no body after its ids.
  void askedBare(std::int32_t sub) {
    ASSERT_TRUE(wire.arrived(kMap, sub));
    EXPECT_TRUE(wire.lastBody(kMap, sub).empty()) << "5500/" << sub;
  }

  CampWarScript camp;
};

template <class M>
M parsed(const std::vector<std::uint8_t>& body) {
  M m;
  if (body.size() >= 4) m.ParseFromArray(body.data() + 4, static_cast<int>(body.size() - 4));
  return m;
}

struct FleetEvents {
  std::vector<bool> seen;
  void Seen(bool success) { seen.push_back(success); }
};

// 5500/18: its 3927 opens the camp war panel with the opening's seconds and the tip;
// 5500/19, 5500/20: the sign-up and its cancel, each answered and applied.
void signUpAndCancel(CampWarWireRig& rig) {
  rig.manager->Enter(UiTag::Expedition_View);
  rig.step();
  GalaxyBattleManager::GetGalaxyBattle();
  ASSERT_NO_FATAL_FAILURE(rig.askedBare(18));
  ASSERT_TRUE(rig.until([&] { return rig.current() == UiTag::GalaxyBattle_View; }));
  EXPECT_EQ(GalaxyBattleManager::nextOpenTime, CampWarScript::kOpensIn);
  EXPECT_EQ(GalaxyBattleManager::tips, CampWarScript::kTip);
  EXPECT_FALSE(GalaxyBattleManager::isSgin);

  GalaxyBattleManager::Sgin();
  ASSERT_NO_FATAL_FAILURE(rig.askedBare(19));
  ASSERT_TRUE(rig.until([] { return GalaxyBattleManager::isSgin; }));
  GalaxyBattleManager::CancelSgin();
  ASSERT_NO_FATAL_FAILURE(rig.askedBare(20));
  ASSERT_TRUE(rig.until([] { return !GalaxyBattleManager::isSgin; }));
}

// 5504/6 with the station uids in order: its 4534 marks the ships joined, its event
// follows a tenth of a second later, the 3951 push offers the room chat; a second call
// sends nothing. 5504/4 (type 1) with both names: its 4533 ends the command.
void joinTheShipsAndHandOver(CampWarWireRig& rig) {
  FleetEvents events;
  const Messenger::Subscription listening(
      Messenger::AddListener(EGameEvent::E_SLG_SETFLEET_RSP, &events, &FleetEvents::Seen));
  SlgCampBattleManager::AddColonize({601, 602});
  ASSERT_TRUE(rig.wire.arrived(kCamp, 6));
  const auto ships = parsed<Proto::CLIENT_LOGIC_ADD_MELEE_COLO>(rig.wire.lastBody(kCamp, 6));
  EXPECT_EQ(std::vector<std::int32_t>(ships.uid().begin(), ships.uid().end()), (std::vector<std::int32_t>{601, 602}));
  ASSERT_TRUE(rig.until([] { return Slg::instance().isAlreadyAddColonize; }));
  EXPECT_TRUE(events.seen.empty()) << "the event waits its tenth of a second";
  rig.stepFor(0.2f);
  EXPECT_EQ(events.seen, std::vector<bool>{true});
  ASSERT_TRUE(rig.until([] { return GalaxyBattleManager::isEnd; })) << "the room chat offered";
  SlgCampBattleManager::AddColonize({603});
  rig.step();
  EXPECT_EQ(rig.wire.handedCount(kCamp, 6), 1u) << "the ships join once a war";

  Slg::instance().isCommander = true;
  SlgCampBattleManager::SendTransferCommonder("pilot", "wing");
  ASSERT_TRUE(rig.wire.arrived(kCamp, 4));
  const auto handOver = parsed<Proto::LOGIC_DISTRIBUTION_MINERAL>(rig.wire.lastBody(kCamp, 4));
  EXPECT_EQ(handOver.send_user_name(), "pilot");
  EXPECT_EQ(handOver.target_user_name(), "wing");
  EXPECT_EQ(handOver.type(), 1);
  ASSERT_TRUE(rig.until([] { return !Slg::instance().isCommander; }));
}

// 5500/22: its 3928's winner, rates and players.
void readTheLastResult(CampWarWireRig& rig) {
  GalaxyBattleManager::GetGalaxyBattleEnd();
  ASSERT_NO_FATAL_FAILURE(rig.askedBare(22));
  ASSERT_TRUE(rig.until([] { return GalaxyBattleManager::playerInfo.size() == 3; }));
  EXPECT_EQ(GalaxyBattleManager::teamA, CampWarScript::kUnion);
  EXPECT_EQ(GalaxyBattleManager::teamB, CampWarScript::kIcanos);
  EXPECT_EQ(GalaxyBattleManager::teamAPercent, "12.5");
  EXPECT_EQ(GalaxyBattleManager::teamBPercent, "87.5");
  EXPECT_EQ(GalaxyBattleManager::warID, CampWarScript::kWarId);
}

TEST(CampWarEndToEnd, ASeasonOfTheCampWarThroughItsManagers) {
  CampWarWireRig rig;
  ASSERT_TRUE(rig.wire.connected);
  ASSERT_NO_FATAL_FAILURE(signUpAndCancel(rig));
  ASSERT_NO_FATAL_FAILURE(joinTheShipsAndHandOver(rig));
  ASSERT_NO_FATAL_FAILURE(readTheLastResult(rig));
}

}  // namespace camp_war_end_to_end
