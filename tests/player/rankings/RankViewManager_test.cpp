// The leaderboard manager: every list reply by its bytes (rows, events, warnings), counts
// checked against the bytes left, the own-place reply with its one refresh timer, and the
// leaderboard request with its zone flag.
#include "player/rankings/RankViewManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "platform/sys/FileIo.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/HeardEvents.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RankWire.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/RequestRecorder.h"
#include "tests/support/UiRig.h"

namespace {

using testing_support::Bytes;
using testing_support::RankCorpsWire;
using testing_support::RankPlayerWire;

// One test's world: a player, a request recorder, a registered manager and listeners that write
// each event they hear as text, such as "players(1 2 '' ConquerZone)", into heard. The rows, the
// player and the refresh timer are static and shared by all rigs, so a rig must start and end with
// them reset.
class RankManagerRig : public testing_support::UiRig, public testing_support::HeardEvents {
 public:
  // resetOwn goes to the base as a function pointer, which works before this class's own members
  // exist because it is static. The player and the recorder are set up before start, and the
  // handlers and listeners are in place before a test can deliver a reply.
  RankManagerRig() : UiRig(&RankManagerRig::resetOwn) {
    Player::player = std::make_shared<Player>();
    requests.install();
    start();
    manager_.RegistNetHandler();
    listen();
  }
  ~RankManagerRig() { stop(); }

  // Clears the statics that would otherwise carry the player, the rows or a timer handle from one
  // case into the next.
  static void resetOwn() {
    Player::player.reset();
    RankViewManager::RankList.clear();
    RankViewManager::rankRefreshEvent.reset();
  }

  void deliver(const Bytes& reply) { testing_support::deliverReply(reply); }
  // Each row as "kind index name third/second p" (p for a player row).
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const Rank& r : RankViewManager::RankList) {
      // An empty icon prints as nothing: a row of kind 9 named "old" with default values reads "9
      // 0 old /", while a player row with one icon reads "1 1 Ann IC_honor/ p".
      out.push_back(fmt::format("{} {} {} {}/{}{}", r.rankType, r.index, r.name, r.thirdIcon, r.secondIcon,
                                r.isPlayer ? " p" : ""));
    }
    return out;
  }
  std::vector<std::string> sentIds() const { return requests.ids(); }

  testing_support::RequestRecorder requests;

 private:
  // Gives each event a short label and a formatter. The type list of on spells the event's
  // arguments in order, so it has to change together with what the manager broadcasts.
  void listen() {
    using S = std::string;
    using I = std::int32_t;
    // Shared by the three list events, which carry the same four arguments. The quotes make an
    // empty label visible as ''.
    const auto list = [](I sub, I count, const S& label, const S& zone) {
      return fmt::format("{} {} '{}' {}", sub, count, label, zone);
    };
    on<I, I, S, S>(EGameEvent::E_RANK_GLOBAL_RSP, "players", list);
    on<I, I, S, S>(EGameEvent::E_RANK_CORPS_RSP, "corps", list);
    on<I, I, S, S>(EGameEvent::E_RANK_SOLO_RSP, "solo", list);
    on<I, S>(EGameEvent::E_SLG_TIP, "tip", [](I sub, const S& tip) { return fmt::format("{} '{}'", sub, tip); });
    on<I, S, I, I>(EGameEvent::E_RANK_STARFIELD_RSP, "war", [](I sub, const S& zone, I seconds, I place) {
      return fmt::format("{} {} {} {}", sub, zone, seconds, place);
    });
    on<I, I>(EGameEvent::E_RANK_SOLO_INFO_RSP, "soloPlace", [](I s, I p) { return fmt::format("{} {}", s, p); });
    on<I>(EGameEvent::E_RankIndex, "rankIndex", [](I p) { return std::to_string(p); });
    // The flag prints as a word: true is "plain", a report without an offset, and false is
    // "moved".
    on<I, I, bool, I>(EGameEvent::E_REFRSH_MYRANK, "myRank", [](I own, I corps, bool plain, I offset) {
      return fmt::format("{} {} {} {}", own, corps, plain ? "plain" : "moved", offset);
    });
  }

  RankViewManager manager_;
};

// Writes the 16-bit message id and lets the body append the payload field by field. This serves
// short replies and those that are cut off or carry a count that does not match their rows.
Bytes bareReply(std::int16_t id, const std::function<void(Bytes&)>& body) {
  Bytes out;
  out.i16(id);
  body(out);
  return out;
}

TEST(RankViewManager, ListRepliesFillTheRowsAndAnnounceThem) {
  const RankPlayerWire ann{.index = 1, .userId = "u1", .name = "Ann"};
  const RankPlayerWire bo{.index = 2, .userId = "u2", .name = "Bo"};
  const RankCorpsWire red{.index = 1, .name = "Red"};
  const RankCorpsWire blue{.index = 2, .emblem = -3, .name = "Blue"};
  // rows is the full list expected after the reply, heard the events in order, and warning the
  // banner text, empty when no banner is due.
  struct Case {
    const char* what;
    Bytes reply;
    std::vector<std::string> rows;
    std::vector<std::string> heard;
    std::string warning = {};
  };
  // The first number of a row is its kind: 1 players, 2 corps, 3 either war list, 4 solo. Zone 0
  // is announced as ConquerZone, while 1 and 2 become NewPlayerZone1 and NewPlayerZone2. Refused
  // player, corps and solo lists empty the old rows, and so does a solo list of sub-type 3,
  // without an event. A refused war list and the solo place reply leave them alone; the latter
  // passes on 90 and 12 and drops the 7 between them.
  const Case cases[] = {
      {"global players", testing_support::rankPlayersReply(1092, 1, {ann, bo}, 0),
       {"1 1 Ann IC_honor/ p", "1 2 Bo IC_honor/ p"},
       {"players(1 2 '' ConquerZone)"}},
      {"local players carry their label first", testing_support::rankPlayersReply(1092, 2, {ann}, 2, "Region_EU"),
       {"1 1 Ann IC_honor/ p"},
       {"players(2 1 'Region_EU' NewPlayerZone2)"}},
      {"local corps", testing_support::rankCorpsReply(2, {red, blue}, 0, "Region_EU"),
       {"2 1 Red IC_honor/IC_population_01", "2 2 Blue IC_honor/IC_population_01"},
       {"corps(2 2 'Region_EU' ConquerZone)"}},
      {"players refused", testing_support::rankRefused(1092, "Rank_Busy"), {}, {}, "Rank_Busy"},
      {"corps refused", testing_support::rankRefused(1093, "Rank_Busy"), {}, {}, "Rank_Busy"},
      {"world war rows are kind 3", testing_support::rankMapWarReply(true, 1, {red}, 60, 4, 0, "Tip_War"),
       {"3 1 Red IC_worldslg_01/IC_population_01"},
       {"tip(1 'Tip_War')", "war(1 ConquerZone 60 4)"}},
      {"star field without its tip", testing_support::rankMapWarReply(false, 1, {blue}, 30, 0, 1),
       {"3 2 Blue IC_StarWarPoints_01/IC_population_01"},
       {"tip(1 '')", "war(1 NewPlayerZone1 30 0)"}},
      {"war refused keeps the rows", bareReply(1301, [](Bytes& b) { b.b(false); }), {"9 0 old /"}, {}},
      {"solo", testing_support::rankPlayersReply(1320, 1, {ann}, 0),
       {"4 1 Ann IC_achievement/ p"},
       {"solo(1 1 '' ConquerZone)"}},
      {"solo of another sub-type", testing_support::rankPlayersReply(1320, 3, {ann}, 0), {}, {}},
      {"solo refused", testing_support::rankRefused(1320, "Solo_Off"), {}, {}, "Solo_Off"},
      {"solo place", bareReply(1321, [](Bytes& b) { b.i32(90).i32(7).i32(12); }), {"9 0 old /"}, {"soloPlace(90 12)"}},
  };
  for (const Case& c : cases) {
    RankManagerRig rig;
    // The old row tells the outcomes apart: it is gone when a reply replaces or clears the list
    // and still there when the reply leaves the list alone.
    Rank old;
    old.rankType = 9;
    old.name = "old";
    RankViewManager::RankList = {old};
    rig.deliver(c.reply);
    EXPECT_EQ(rig.rows(), c.rows) << c.what;
    EXPECT_EQ(rig.heard, c.heard) << c.what;
    EXPECT_EQ(testing_support::takeBannerWarning(), c.warning) << c.what;
  }
}

TEST(RankViewManager, PlayerRowsKeepEveryColumn) {
  RankManagerRig rig;
  // The values differ from one another so that mixed-up columns show. The offset is negative to
  // check its sign, and 200 would come back as -56 if it passed through a signed byte.
  const RankPlayerWire row{.rankSid = 7, .index = 3, .indexOffset = -2, .userId = "u9", .name = "Cy", .score = 5,
                           .scoreMax = 9, .iconIndex = 200, .rankScore = 4321, .headIconBox = 12};
  // Some wire names differ from the row's: change becomes indexChange, emblem iconIndex, color
  // corpsColor and members memberCount. The colour is the signed reading of 0xFF0000FF, and a
  // level of 250 would turn into -6 in a signed byte.
  const RankCorpsWire corps{.index = 4, .change = 3, .emblem = -1, .color = -16776961, .level = 250, .members = 31};
  rig.deliver(testing_support::rankPlayersReply(1092, 1, {row}, 0));
  ASSERT_EQ(RankViewManager::RankList.size(), 1u);
  const Rank& p = RankViewManager::RankList[0];
  EXPECT_EQ(std::vector<std::int32_t>({p.rankSid, p.index, p.indexOffset, p.score, p.scoreMax, p.iconIndex,
                                       p.rankScore, p.headIconBox}),
            std::vector<std::int32_t>({7, 3, -2, 5, 9, 200, 4321, 12}));
  EXPECT_EQ(p.userId, "u9");
  rig.deliver(testing_support::rankMapWarReply(false, 1, {corps}, 0, 0, 0));
  // Still one row: the war list replaces the player row instead of joining it.
  ASSERT_EQ(RankViewManager::RankList.size(), 1u);
  const Rank& c = RankViewManager::RankList[0];
  EXPECT_EQ(std::vector<std::int32_t>({c.index, c.indexChange, c.iconIndex, c.corpsColor, c.level, c.memberCount}),
            std::vector<std::int32_t>({4, 3, -1, -16776961, 250, 31}));
  EXPECT_FALSE(c.isPlayer);
}

TEST(RankViewManager, RowCountsAreCheckedAgainstTheBytesLeft) {
  RankManagerRig rig;
  // 30,000 rows announced, one sent: refused before anything is reserved or shown.
  Bytes bloated = bareReply(1093, [](Bytes& b) { b.b(true).u8(1).i16(30000); });
  // Appends a single default row, and the zone follows it, so the reply is well formed apart from
  // its count.
  testing_support::writeRankCorps(bloated, {});
  bloated.i32(0);
  // The delivery must throw, since trusting the count would mean reading far beyond the bytes that
  // were sent.
  EXPECT_ANY_THROW(rig.deliver(bloated));
  EXPECT_TRUE(RankViewManager::RankList.empty());
  EXPECT_TRUE(rig.heard.empty());
  // A negative count is no rows; the zone still follows.
  rig.deliver(bareReply(1092, [](Bytes& b) { b.b(true).u8(1).i16(-5).i32(0); }));
  EXPECT_TRUE(RankViewManager::RankList.empty());
  // The same rig is still listening, so this single entry also confirms that the refused reply
  // announced nothing.
  EXPECT_EQ(rig.heard, (std::vector<std::string>{"players(1 0 '' ConquerZone)"}));
  // A war list cut short keeps the rows it had.
  Rank kept;
  kept.name = "kept";
  RankViewManager::RankList = {kept};
  // The reply ends right after its count of 1, with no row behind it. The old rows survive only if
  // the list is not cleared before the new row has been read.
  EXPECT_ANY_THROW(rig.deliver(bareReply(1301, [](Bytes& b) { b.b(true).b(false).u8(1).i16(1); })));
  ASSERT_EQ(RankViewManager::RankList.size(), 1u);
  EXPECT_EQ(RankViewManager::RankList[0].name, "kept");
}

TEST(RankViewManager, OwnPlacesReplaceTheOneRefreshTimer) {
  struct Case {
    const char* what;
    Bytes reply;
    std::vector<std::string> heard;
  };
  // The arguments are the seconds to the refresh, a second time, the own place, the corps place,
  // an optional offset and the zone. The player stands in zone 2, so a reply for zone 0 sends no
  // rankIndex but still sends myRank. An offset of 2 turns "plain 0" into "moved 2".
  const Case cases[] = {
      {"plain report", testing_support::ownPlacesReply(60, 120, 5, 2, std::nullopt, 2),
       {"rankIndex(5)", "myRank(5 2 plain 0)"}},
      {"a rise", testing_support::ownPlacesReply(60, 120, 3, 0, 2, 2), {"rankIndex(3)", "myRank(3 0 moved 2)"}},
      {"another zone", testing_support::ownPlacesReply(60, 120, 8, 1, std::nullopt, 0), {"myRank(8 1 plain 0)"}},
  };
  for (const Case& c : cases) {
    RankManagerRig rig;
    Player::player->ZoneIndex(2);
    rig.deliver(c.reply);
    EXPECT_EQ(rig.heard, c.heard) << c.what;
    // The last event is myRank, and its first number is the own place. Skipping the 7 characters
    // of "myRank(" leaves "5 2 plain 0)", from which stoi takes 5. The place is stored for another
    // zone too, as the 8 shows.
    EXPECT_EQ(Player::player->playerRankIndex, std::stoi(c.heard.back().substr(7))) << c.what;
    ASSERT_TRUE(RankViewManager::rankRefreshEvent) << c.what;
    EXPECT_TRUE(TimeEventManager::Instance().contains(*RankViewManager::rankRefreshEvent)) << c.what;
  }

  RankManagerRig rig;
  Player::player->ZoneIndex(2);
  rig.deliver(testing_support::ownPlacesReply(5, 120, 1, 0, std::nullopt, 2));
  // A handle of its own, because the next reply puts a new timer into the static one.
  const auto first = RankViewManager::rankRefreshEvent;
  rig.deliver(testing_support::ownPlacesReply(20, 120, 1, 0, std::nullopt, 2));
  EXPECT_FALSE(TimeEventManager::Instance().contains(*first)) << "the replaced timer is removed";
  EXPECT_EQ(TimeEventManager::Instance().count(), 1u);
  // 10 seconds is past the first timer's 5 but short of the second one's 20, so a request here
  // could only come from the replaced timer.
  rig.advance(10.0f);
  EXPECT_TRUE(rig.requests.sent.empty()) << "the first timer never fires";
  // 10 + 11 = 21 seconds, just past the second timer's 20.
  rig.advance(11.0f);
  // The new-player zone asks for its own lists: the zone flag is true.
  EXPECT_EQ(rig.sentIds(), (std::vector<std::string>{"3017/1w", "3017/3w"}));
  // Each byte takes three characters, so substr(9) skips the two id bytes and the kind. What
  // remains is equal for both requests and ends in the zone flag.
  for (const auto& r : rig.requests.sent) EXPECT_EQ(testing_support::requestHex(r).substr(9), "00 00 64 00 01");
}

TEST(RankViewManager, TheListRequestNamesItsKindAndZone) {
  RankManagerRig rig;
  // Odd kinds pass true and even ones false, which gives both flag values in one pass.
  for (const std::int8_t kind : {1, 2, 3, 4, 5, 6, 8}) RankViewManager::SendRankRsp(kind, kind % 2 == 1);
  ASSERT_EQ(rig.requests.sent.size(), 7u);
  std::vector<std::string> hex;
  for (const auto& r : rig.requests.sent) hex.push_back(testing_support::requestHex(r));
  // C9 0B is 3017 with its low byte first, and the kind follows. The last byte is the inverse of
  // the argument: kind 1 passed true and ends in 00, kind 2 passed false and ends in 01.
  EXPECT_EQ(hex[0], "C9 0B 01 00 00 64 00 00");
  EXPECT_EQ(hex[1], "C9 0B 02 00 00 64 00 01");
  EXPECT_EQ(hex[6], "C9 0B 08 00 00 64 00 01");
  // Index 5 holds kind 6, since the kinds run without a gap up to there.
  EXPECT_EQ(rig.sentIds()[5], "3017/6w");
}

TEST(RankViewManager, TheFuzzSeedsAreWholeReplies) {
  // Each seed's replies read through without a parse failure, so the fuzzer starts deep.
  struct Case {
    const char* seed;
    std::size_t events;
  };
  // The number is how many events a seed must raise. It catches a seed whose replies still parse
  // but no longer reach the listeners.
  const Case cases[] = {{"lists", 2}, {"map_war", 4}, {"solo", 2}, {"own_places", 3}, {"no_player", 5}};
  for (const Case& c : cases) {
    RankManagerRig rig;
    testing_support::LogCapture log;
    const std::string bytes =
        plat::fileio::readFile(std::string(CORVANE_SOURCE_DIR) + "/tests/fuzz/corpus/rank_replies/" + c.seed, 1 << 16)
            .bytes;
    ASSERT_FALSE(bytes.empty()) << c.seed;
    // The first byte is a setting and not part of a reply. Bit 0 says whether to set the player's
    // zone and bit 1 picks it: 3 gives zone 2, 1 gives zone 0, and an even byte leaves the zone as
    // the rig made it.
    if (bytes[0] & 1) Player::player->ZoneIndex(bytes[0] & 2 ? 2 : 0);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // The replies start after the setting byte, hence the shift by one in both pointer and length.
    fuzz_support::dispatchReplyRun(data + 1, bytes.size() - 1, [] {});
    // A parse failure shows up here as a log line, so the log is searched as well as the events
    // counted.
    EXPECT_EQ(log.count(plat::LogLevel::Log, "msg parser error"), 0) << c.seed;
    EXPECT_EQ(rig.heard.size(), c.events) << c.seed;
  }
}

}  // namespace
