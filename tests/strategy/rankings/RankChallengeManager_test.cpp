// The arena manager's least form: its two requests and the arena guide's mission.
#include "strategy/rankings/RankChallengeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GeneralManager.h"
#include "player/Player.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"

namespace rank_challenge_tests {
namespace {

using namespace testing_support;

TEST(RankChallengeManager, EnterSeasonAndGuideOverSendTheirIdsUnwatched) {
  RequestRecorder sent;
  sent.install();
  RankChallengeManager::EnterSeason(0x01020304);
  RankChallengeManager::GuideOver();
  ASSERT_EQ(sent.sent.size(), 2u);
  EXPECT_EQ(sent.sent[0].mainId, 3043);
  EXPECT_EQ(sent.sent[0].subId, 1);
  EXPECT_FALSE(sent.sent[0].watched);
  EXPECT_EQ(sent.sent[0].body, (std::vector<std::uint8_t>{4, 3, 2, 1}));
  EXPECT_EQ(sent.sent[1].mainId, 3043);
  EXPECT_EQ(sent.sent[1].subId, 8);
  EXPECT_FALSE(sent.sent[1].watched);
  EXPECT_TRUE(sent.sent[1].body.empty());
}

TEST(RankChallengeManager, TheArenaGuideRunsWhileThePlayerHoldsMission2019) {
  EXPECT_FALSE(RankChallengeManager::InArenaGuide()) << "no player";
  Player::player = std::make_shared<Player>();
  EXPECT_FALSE(RankChallengeManager::InArenaGuide()) << "no missions";
  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[80] = row<Mission>(80);
  Player::player->Missions(missions);
  EXPECT_FALSE(RankChallengeManager::InArenaGuide());
  (*missions)[RankChallengeManager::ArenaGuideMission] = row<Mission>(RankChallengeManager::ArenaGuideMission);
  EXPECT_TRUE(RankChallengeManager::InArenaGuide());
  Player::player.reset();
}

TEST(RankChallengeManager, TheColonizeInstallReplacesThePlaceholder) {
  GeneralManager::ResetForTests();
  InstallColonize();
  GeneralManager::InitManager();
  EXPECT_NE(dynamic_cast<RankChallengeManager*>(GeneralManager::FindManager("RankChallengeManager")), nullptr);
  GeneralManager::ResetForTests();
}

}  // namespace
}  // namespace rank_challenge_tests
