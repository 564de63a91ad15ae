// The arena manager: every reply by its bytes (records, events, warnings), the player
// reply's branches and its one automatic retry, counts checked against the bytes left,
// the section lists of 51 rows, the season's two countdowns and the record texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "platform/sys/FileIo.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/social/rankings/ArenaRig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RequestRecorder.h"

namespace {

using arena_testing::ArenaRig;
using testing_support::ArenaChallengerWire;
using testing_support::arenaChallenger;
using testing_support::ArenaPlayerWire;
using testing_support::arenaRankRow;
using testing_support::Bytes;
using testing_support::takeBannerWarning;

// The bytes are low first: E3 0B is 0x0BE3, or 3043, and BE 0B is 3006. The third byte is the
// sub-id, so 0A is 10 and 29 is 41. What follows are 32-bit arguments: GetRankList(3) sends 3,
// then 51 (hex 33), then 1.
TEST(ArenaManager, RequestsCarryTheirBodiesUnwatched) {
  ArenaRig rig;
  RankChallengeManager::BuyChallengeCount();
  RankChallengeManager::GetPlayerInfo();
  RankChallengeManager::ChangeChallenger();
  RankChallengeManager::GetRankList(3);
  RankChallengeManager::ChallengePlayer(12);
  std::vector<std::string> hex;
  for (const auto& r : rig.requests.sent) hex.push_back(testing_support::requestHex(r));
  EXPECT_EQ(hex, (std::vector<std::string>{"E3 0B 03 05 00 00 00", "E3 0B 09", "E3 0B 0A",
                                           "E3 0B 0B 03 00 00 00 33 00 00 00 01 00 00 00",
                                           "BE 0B 29 0C 00 00 00"}));
  for (const auto& r : rig.requests.sent) EXPECT_FALSE(r.watched);
}

TEST(ArenaManager, RankListHoldsRanksOneTo51WithComputerRowsInTheGaps) {
  ArenaRig rig;
  rig.deliver(2065, testing_support::arenaSeasonBody(true, 600));
  // 0x102 is 258; its low 8 bits are 2, so the list lands in section 2. The reply carries no rows,
  // so all 51 ranks come from the computer's filler.
  rig.deliver(2060, testing_support::arenaRankListBody(0x102, {}));
  std::vector<std::string> rows = ArenaRig::sectionRows(2);
  ASSERT_EQ(rows.size(), 51u) << "keyed by the low 8 bits";
  EXPECT_EQ(rows.front(), "1 Drone 701 1 c");
  EXPECT_EQ(rows.back(), "51 Drone 701 1 c");

  // The rows arrive unsorted, with rank 60 outside the 51 and rank 3 twice. Rank 60 is dropped,
  // the others go to index rank - 1, and rank 2 is filled in because nobody sent it.
  rig.deliver(2060, testing_support::arenaRankListBody(2, {arenaRankRow(60, "Cy"), arenaRankRow(3, "Bob"),
                                                           arenaRankRow(1, "Ann"), arenaRankRow(3, "Bob2")}));
  rows = ArenaRig::sectionRows(2);
  ASSERT_EQ(rows.size(), 51u);
  EXPECT_EQ(rows[0], "1 Ann 702 2 p");
  EXPECT_EQ(rows[1], "2 Drone 701 1 c");
  EXPECT_EQ(rows[2], "3 Bob 702 2 p") << "the first row of a rank is kept";
  EXPECT_EQ(RankChallengeManager::RankList(2)->at(0)->rankZone, 2);
  // A section for which no list has arrived gives null, not an empty list.
  EXPECT_EQ(RankChallengeManager::RankList(1), nullptr);
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"season(5 true 600)", "list()", "list()"}));
}

TEST(ArenaManager, CountsBeyondTheBytesLeftFailTheReplyAndChangeNothing) {
  ArenaRig rig;
  rig.deliver(2065, testing_support::arenaSeasonBody(true, 600));
  rig.deliver(2060, testing_support::arenaRankListBody(1, {arenaRankRow(4)}));
  Bytes oversized;
  // The body is the section, two further integers and a 16-bit row count. It claims 32767 rows
  // with four bytes left, so the count must be refused before anything is sized or stored by it.
  oversized.i32(1).i32(0).i32(0).i16(32767).i32(1);
  EXPECT_THROW(rig.deliver(2060, oversized), Corvane::Net::ByteBufferError);
  // Index 3 is rank 4. The holder from the earlier good reply is still there, so the failed one
  // did not clear the section.
  EXPECT_EQ(ArenaRig::sectionRows(1)[3], "4 holder 702 2 p");

  RankChallengeManager::StartSeason = true;
  Bytes challengers = testing_support::arenaPlayerBody(ArenaPlayerWire{}, {});
  std::vector<std::uint8_t> bytes = challengers.data();
  // With no challengers the body ends in their 16-bit count, low byte first, so the byte two from
  // the end is the low one: 0x40 makes the count 64.
  bytes[bytes.size() - 2] = 0x40;  // 64 challengers, none sent
  Bytes cut;
  cut.append(bytes);
  EXPECT_THROW(rig.deliver(2064, cut), Corvane::Net::ByteBufferError);
  // 1001 is the rank the record holds before any player reply has been applied.
  EXPECT_EQ(RankChallengeManager::rankdata.rankValue, 1001) << "read whole before applied";

  // Unlike the oversized count, this reply succeeds: it replaces section 1 with computer rows
  // only, so the holder of rank 4 is gone.
  Bytes negative;
  negative.i32(1).i32(0).i32(0).i16(-3);
  rig.deliver(2060, negative);
  EXPECT_EQ(ArenaRig::sectionRows(1)[3], "4 Drone 701 1 c") << "a negative count reads as none";
}

TEST(ArenaManager, PlayerReplyWithDataRefreshesTheRecordAndClampsTheRecovery) {
  ArenaRig rig;
  ArenaPlayerWire p;
  // A negative recovery time must reach neither the record nor the listeners: both the fifth value
  // of the "open" event and the second of "change" are 0.
  p.recover = -5;
  rig.deliver(2064, testing_support::arenaPlayerBody(p, {arenaChallenger(15), arenaChallenger(18, false)}));
  const PlayerRankData& r = RankChallengeManager::rankdata;
  EXPECT_EQ(std::vector<std::int32_t>({r.rankValue, r.winCount, r.failCount, r.shipId, r.recoverTime, r.challengeCount,
                                       r.rankZone}),
            std::vector<std::int32_t>({20, 3, 1, 77, 0, 4, 2}));
  EXPECT_EQ(RankChallengeManager::ChallengeCount, 4);
  ASSERT_EQ(RankChallengeManager::challengers.size(), 2u);
  EXPECT_EQ(RankChallengeManager::challengers[0]->userName, "rival");
  EXPECT_FALSE(RankChallengeManager::challengers[1]->isPlayer);
  // One reply raises two events in this order: the record first, then the challenge count with the
  // recovery time.
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"open(20,3,1,77,0,4,2)", "change(4 0)"}));
}

// The season and station flags prepare the state before the reply, second is a flag inside the
// reply, and sent lists the expected requests as "id/sub-id" in order.
struct PlayerBranchCase {
  const char* name;
  bool season;
  bool second;
  bool station;
  std::vector<std::string> sent;
};

TEST(ArenaManager, PlayerReplyWithoutDataBranchesOnTheSeasonAndRetriesOnce) {
  const std::vector<PlayerBranchCase> cases = {
      {"season, not entered, station", true, false, true, {"3043/1", "3043/7", "3043/9"}},
      {"season, not entered, no station", true, false, false, {"3043/7", "3043/9"}},
      {"no season, not entered", false, false, true, {}},
      {"no season, second flag", false, true, true, {}},
  };
  for (const PlayerBranchCase& c : cases) {
    // The manager's state is static, so each case gets its own rig; a retry used up in one case
    // would otherwise silence the next.
    ArenaRig rig;
    RankChallengeManager::StartSeason = c.season;
    // Empties the player's list in place. Without a station the first request, 3043/1, is left out
    // while 3043/7 and 3043/9 still go.
    if (!c.station) Player::player->ColonizeStationList().clear();
    rig.deliver(2064, testing_support::arenaPlayerBody(ArenaPlayerWire{}, {}, false, c.second));
    EXPECT_EQ(rig.sentIds(), c.sent) << c.name;
    EXPECT_TRUE(rig.heard.empty()) << c.name;
    EXPECT_FALSE(RankChallengeManager::isEnterSeason) << c.name;
    EXPECT_EQ(RankChallengeManager::rankdata.rankValue, 1001) << c.name;
  }

  ArenaRig rig;
  RankChallengeManager::StartSeason = true;
  const Bytes notEntered = testing_support::arenaPlayerBody(ArenaPlayerWire{}, {}, false, false);
  // The first reply sends all three requests, the last of them being the retry of 3043/9. The
  // second and third replies find the retry spent and send nothing, which keeps a server that goes
  // on answering without data from causing an endless exchange.
  for (int i = 0; i < 3; ++i) rig.deliver(2064, notEntered);
  EXPECT_EQ(rig.sentIds(), (std::vector<std::string>{"3043/1", "3043/7", "3043/9"})) << "one retry, then none";
  RankChallengeManager::GetPlayerInfo();
  rig.deliver(2064, notEntered);
  rig.deliver(2064, notEntered);
  // The three are the retry in the loop above, the explicit GetPlayerInfo, and the single retry
  // that call allowed again. The second reply after it adds none.
  EXPECT_EQ(rig.requests.count(3043, 9), 3u) << "a screen's request allows one retry again";
}

TEST(ArenaManager, ChangeAndPurchaseRepliesStoreWhatTheServerSent) {
  ArenaRig rig;
  rig.deliver(2058, testing_support::arenaChangeBody(6, 30, {arenaChallenger(2)}));
  EXPECT_EQ(RankChallengeManager::ChallengeCount, 6);
  ASSERT_EQ(RankChallengeManager::challengers.size(), 1u);

  // The balance starts at 1000 so that the 750 can only be the reply's own figure: it replaces the
  // coins and is not subtracted from them.
  Player::player->Coin(1000);
  rig.deliver(2059, testing_support::arenaBuyBody(750, 7));
  EXPECT_EQ(RankChallengeManager::ChallengeCount, 7);
  EXPECT_EQ(Player::player->Coin(), 750);
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"change(6 30)", "bought(7)"}));

  // The four replies share the same refusal shape. The warning is taken on every turn, so each id
  // has to raise its own.
  for (std::int16_t id : {2058, 2059, 2063, 2066}) {
    rig.deliver(id, testing_support::arenaRefusedBody("[ff0000]No"));
    EXPECT_EQ(takeBannerWarning(), "[[]ff0000]No") << id << ": a refusal shows its text escaped";
  }
  EXPECT_EQ(RankChallengeManager::ChallengeCount, 7);
  EXPECT_EQ(Player::player->Coin(), 750);
  EXPECT_EQ(RankChallengeManager::challengers.size(), 1u);
  EXPECT_FALSE(RankChallengeManager::isEnterSeason);
  // The refusals raise no event: the count stays at the two from the accepted replies, and the
  // stored count, coins and challengers stay as they were.
  EXPECT_EQ(rig.heard.size(), 2u);
  // An accepted entry is a lone true with no text behind it; this reply is what sets
  // isEnterSeason.
  rig.deliver(2063, Bytes().b(true));
  EXPECT_TRUE(RankChallengeManager::isEnterSeason);
  EXPECT_TRUE(takeBannerWarning().empty());
}

TEST(ArenaManager, SeasonRepliesReplaceOnlyTheirOwnCountdown) {
  ArenaRig rig;
  rig.deliver(2065, testing_support::arenaSeasonBody(true, 90));
  // A copy of the shared pointer keeps the first event alive after the manager lets go of it, so
  // the timer manager can still be asked about it.
  const std::shared_ptr<TimeEvent> season = RankChallengeManager::m_stopRankTime;
  ASSERT_TRUE(season);
  rig.deliver(2065, testing_support::arenaSeasonBody(true, 80));
  EXPECT_FALSE(TimeEventManager::Instance().contains(*season)) << "the replaced countdown is stopped";
  const std::shared_ptr<TimeEvent> running = RankChallengeManager::m_stopRankTime;

  // For a season that is not running the seconds mean the wait for the next one: 300 goes to
  // startNextRankTime and its own countdown, while stopRankTime drops to 0.
  rig.deliver(2065, testing_support::arenaSeasonBody(false, 300, "Bot"));
  EXPECT_FALSE(RankChallengeManager::StartSeason);
  EXPECT_EQ(RankChallengeManager::m_stopRankTime, running) << "not running leaves the season countdown";
  EXPECT_EQ(RankChallengeManager::stopRankTime, 0);
  EXPECT_EQ(RankChallengeManager::startNextRankTime, 300);
  EXPECT_EQ(RankChallengeManager::SecondsLeft(RankChallengeManager::m_startNextRankTime), 300);
  EXPECT_EQ(RankChallengeManager::robortName, "Bot");
}

TEST(ArenaManager, RecordTextsAndAwards) {
  ArenaRig rig;
  PlayerRankData r;
  struct TipCase {
    std::int32_t recover;
    const char* tip;
  };
  // Minutes and seconds are not padded, so 60 reads "1:0". A full hour still shows as 60 minutes,
  // while one second more falls outside the range and reads "0:0". The first entry names its type
  // because the list's element type is deduced from it.
  for (const TipCase& c : {TipCase{59, "0:59"}, {60, "1:0"}, {3600, "60:0"}, {3601, "0:0"}}) {
    r.recoverTime = c.recover;
    EXPECT_EQ(r.GetRecoverTip(), c.tip) << c.recover;
  }
  // One day, one hour, one minute and one second: the odd second is dropped. Likewise 59 seconds
  // show as all zeros.
  r.stopRankTime = 86400 + 3600 + 60 + 1;
  EXPECT_EQ(r.RankTime(), "1d1h1m");
  r.stopRankTime = 59;
  EXPECT_EQ(r.RankTime(), "0d0h0m");
  r.challengeCount = 10;
  EXPECT_EQ(r.GetCurrentTimes(), "10/10");
  EXPECT_EQ(r.GetmilitaryRankIcon(), "IC_Rank_2_arena");
  // Colonize looks for the ship id among the player's stations; 77 is the uid of the rig's arena
  // station, while 404 belongs to none and gives an empty result.
  r.shipId = arena_testing::kArenaShip;
  ASSERT_TRUE(r.Colonize());
  r.shipId = 404;
  EXPECT_FALSE(r.Colonize());

  // The order of these three steps matters. Rank 30 comes first, while no award has been found,
  // and gives 0; after rank 4 has found 800 the same rank 30 gives 800, so the result depends on
  // earlier calls on the same record.
  r.rankZone = 2;
  r.rankValue = 30;
  EXPECT_EQ(r.GetAward(), 0) << "no row covers rank 30 of section 2";
  r.rankValue = 4;
  EXPECT_EQ(r.GetAward(), 800) << "the first covering row in table order";
  r.rankValue = 30;
  EXPECT_EQ(r.GetAward(), 800) << "an uncovered rank keeps the award found before";

  ChallengerRankData row;
  // Neither id has a row: 999 is no station, and 70000 is no military rank even when cut to 16
  // bits, which gives 4464. The fallback icon has no "_arena" ending, so it cannot have come from
  // the rig's rank row 1.
  row.colonizeSid = 999;
  row.militaryRankSid = 70000;
  EXPECT_EQ(row.GetColonizeNameAndLevel(), " Lv-0") << "a missing station row";
  EXPECT_EQ(row.GetMilitaryRankIcon(), "IC_Rank_1");
  // Id 0 is treated as station 701, whose row has level 1, so the level of 0 set here is
  // overwritten.
  row.colonizeSid = 0;
  row.colonizeLevel = 0;
  row.GetColonizeLevel();
  EXPECT_EQ(row.colonizeLevel, 1) << "station row 0 reads as the computer's 701";
  ChallengerData rival;
  // The station's own name replaces the one from its type, is shown escaped, and is followed by
  // the level 3 of row 702.
  rival.colonizeSid = 702;
  rival.m_customName = "[00ff00]Fort";
  rival.rankValue = 9;
  EXPECT_EQ(rival.GetColonizeNameAndLevel(), "[[]00ff00]Fort Lv 3");
  EXPECT_EQ(rival.GetRankValue(), "#9");
}

TEST(ArenaManager, ARefusedBattleGoesBackAndUnInitializeKeepsTheSeason) {
  ArenaRig rig;
  int statusBarShown = 0;
  Corvane::UI::ShellServices shell;
  // The status bar coming back is the visible sign of going back: an accepted battle must leave it
  // alone, a refused one must show it once.
  shell.showStatusBar = [&statusBarShown] { ++statusBarShown; };
  Corvane::UI::setShellServices(std::move(shell));
  rig.deliver(2066, Bytes().b(true));
  EXPECT_EQ(statusBarShown, 0);
  rig.deliver(2066, testing_support::arenaRefusedBody("Busy"));
  EXPECT_EQ(statusBarShown, 1);

  // Fills every part of the state first, so that what is empty afterwards was emptied by
  // UnInitialize and what remains was kept by it.
  rig.deliver(2065, testing_support::arenaSeasonBody(true, 90));
  rig.deliver(2060, testing_support::arenaRankListBody(1, {}));
  rig.deliver(2064, testing_support::arenaPlayerBody(ArenaPlayerWire{}, {ArenaChallengerWire{}}));
  // This is not the rig's own manager object. The state is static, so calling it on any instance
  // clears what the rig's handlers stored.
  RankChallengeManager manager;
  manager.UnInitialize();
  EXPECT_TRUE(RankChallengeManager::challengers.empty());
  EXPECT_EQ(RankChallengeManager::RankList(1), nullptr);
  EXPECT_EQ(RankChallengeManager::rankdata.rankValue, 1001);
  // The running season and the challenge count, 4 from the player reply above, outlive
  // UnInitialize; the challengers, the section lists and the record do not.
  EXPECT_TRUE(RankChallengeManager::StartSeason);
  EXPECT_EQ(RankChallengeManager::ChallengeCount, 4);
}

TEST(ArenaManager, TheFuzzSeedIsWholeReplies) {
  // The seed's replies read through without a parse failure, so the fuzzer starts deep.
  ArenaRig rig;
  testing_support::LogCapture log;
  const std::string bytes =
      plat::fileio::readFile(std::string(CORVANE_SOURCE_DIR) + "/tests/fuzz/corpus/rank_replies/arena", 1 << 16).bytes;
  ASSERT_FALSE(bytes.empty());
  // The first byte is not part of any reply: its bit of value 4 chooses the starting season flag.
  // The replies begin one byte later, hence data + 1 and size - 1 below.
  RankChallengeManager::StartSeason = (bytes[0] & 4) != 0;
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  fuzz_support::dispatchReplyRun(data + 1, bytes.size() - 1, [] {});
  // A parse failure would show only as a log line here, so the log is what proves that every reply
  // was read through.
  EXPECT_EQ(log.count(plat::LogLevel::Log, "msg parser error"), 0);
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"season(5 true 600)", "open(20,3,1,77,0,4,2)", "change(4 0)", "list()",
                                                 "change(6 30)", "bought(7)", "season(6 false 300)"}));
  // These are the three requests that a player reply without data causes while a season runs and
  // the player has a station, so the seed reaches that branch too.
  EXPECT_EQ(rig.sentIds(), (std::vector<std::string>{"3043/1", "3043/7", "3043/9"}));
}

}  // namespace
