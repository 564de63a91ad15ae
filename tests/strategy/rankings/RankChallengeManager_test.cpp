// The arena manager's least form: its requests, the season reply and the arena guide's mission.
#include "strategy/rankings/RankChallengeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "player/Player.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/strategy/rankings/SeasonReply.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/TableRows.h"

namespace rank_challenge_tests {
namespace {

using namespace testing_support;

TEST(RankChallengeManager, EnterSeasonAndGuideOverSendTheirIdsUnwatched) {
  RequestRecorder sent;
  sent.install();
  // The four bytes of the id all differ, so the body {4, 3, 2, 1} checked below shows that the
  // int32 goes out low byte first and that nothing else is sent with it.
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

// The guide's state is asked for at each stage of the player's data: no player, a player without a
// mission map, a map with only mission 80, and at last one that holds the arena mission. The first
// three must answer false without failing.
TEST(RankChallengeManager, TheArenaGuideRunsWhileThePlayerHoldsMission2019) {
  EXPECT_FALSE(RankChallengeManager::InArenaGuide()) << "no player";
  Player::player = std::make_shared<Player>();
  EXPECT_FALSE(RankChallengeManager::InArenaGuide()) << "no missions";
  auto missions = std::make_shared<Player::MissionMap>();
  (*missions)[80] = row<Mission>(80);
  // The player has to keep this very map and not a copy, because the arena mission is put into it
  // after this call and must still be found.
  Player::player->Missions(missions);
  EXPECT_FALSE(RankChallengeManager::InArenaGuide());
  (*missions)[RankChallengeManager::ArenaGuideMission] = row<Mission>(RankChallengeManager::ArenaGuideMission);
  EXPECT_TRUE(RankChallengeManager::InArenaGuide());
  // The player is static, so it is dropped here. The "no player" check above holds only when no
  // earlier test leaves one behind.
  Player::player.reset();
}

TEST(RankChallengeManager, TheColonizeInstallReplacesThePlaceholder) {
  GeneralManager::ResetForTests();
  InstallColonize();
  GeneralManager::InitManager();
  // Finding something under the name is not enough, since a placeholder could answer to it as
  // well. The cast shows which class is installed.
  EXPECT_NE(dynamic_cast<RankChallengeManager*>(GeneralManager::FindManager("RankChallengeManager")), nullptr);
  GeneralManager::ResetForTests();
}

TEST(RankChallengeManager, TheSeasonReplyStartsItsTimerAndACutOneChangesNothing) {
  RequestRecorder sent;
  sent.install();
  RankChallengeManager::GetSeasonInfo();
  ASSERT_EQ(sent.sent.size(), 1u);
  EXPECT_EQ(sent.sent[0].mainId, 3043);
  EXPECT_EQ(sent.sent[0].subId, 7);
  EXPECT_FALSE(sent.sent[0].watched);
  EXPECT_TRUE(sent.sent[0].body.empty());

  GeneralManager::ResetForTests();
  InstallColonize();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
  const auto handler = GeneralManager::FindHandler(2065);
  ASSERT_TRUE(handler);
  std::vector<std::string> heard;
  auto listener = Messenger::AddListener(
      EGameEvent::E_challenge_GetRankSeason,
      Listener<std::int32_t, bool, std::int32_t>(&heard, "season", [&](std::int32_t id, bool running, std::int32_t s) {
        heard.push_back(std::to_string(id) + (running ? " running " : " waiting ") + std::to_string(s));
      }));
  Corvane::Net::ByteBuffer running(seasonReply(true, 90));
  handler(2065, running);
  EXPECT_TRUE(RankChallengeManager::StartSeason);
  ASSERT_TRUE(RankChallengeManager::m_stopRankTime);
  EXPECT_FLOAT_EQ(RankChallengeManager::m_stopRankTime->allTime, 90.0f);
  EXPECT_FALSE(RankChallengeManager::m_startNextRankTime);

  std::vector<std::uint8_t> cutBytes = seasonReply(false, 30);
  // Two bytes less cut the last int32, the seconds, in half. The id, the name and the running
  // flag, now false, still read well, and only the final read throws. The handler must therefore
  // read the whole reply before it stores anything, or StartSeason would already be false below.
  cutBytes.resize(cutBytes.size() - 2);
  Corvane::Net::ByteBuffer cut(std::move(cutBytes));
  EXPECT_THROW(handler(2065, cut), Corvane::Net::ByteBufferError);
  EXPECT_TRUE(RankChallengeManager::StartSeason);
  EXPECT_FALSE(RankChallengeManager::m_startNextRankTime);
  // There is one entry, from the whole reply: the cut one throws before it broadcasts.
  EXPECT_EQ(heard, (std::vector<std::string>{"5 running 90"}));

  RankChallengeManager::ResetForTests();
  TimeEventManager::Instance().Release();
  GeneralManager::ResetForTests();
}

}  // namespace
}  // namespace rank_challenge_tests
