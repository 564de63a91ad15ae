// The 3v3 seasons, finished wars, history and match store: the held history
// as wars end and histories arrive, the result screen's arguments, the
// season refresh and settlement, and the store's plain tail.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "proto/SeasonClientProto.pb.h"
#include "proto/SlgClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/social/matching/MatchRig.h"
#include "tests/support/MatchWire.h"

namespace {

using match_testing::MatchRig;
using match_testing::State;
using match_testing::UiTag;
using Wire = testing_support::Bytes;
using testing_support::matchOk;
using testing_support::matchRefused;
using testing_support::matchReply;
using testing_support::matchWar;
using testing_support::Probe_View;
using Strings = std::vector<std::string>;
using WarEntry = MatchingManager::WarEntry;

// Builds a war-end push under reply id 3949. The 25 handed to matchWar becomes the war's change
// score, while score is the player's new total; the manager stores that total only when
// addIntoTable is set.
Wire warEnd(const std::string& uid, bool addIntoTable, std::int32_t score = 0) {
  Proto::LOGIC_CLIENT_MELEE_END_INFO m;
  *m.mutable_war_end_info() = matchWar(uid, 25);
  m.set_add_into_table(addIntoTable);
  m.set_score(score);
  return matchReply(3949, m);
}

// Builds a successful history answer under reply id 3950. The wars are added in the order of uids,
// so a case can compare heldUids() with the same list. Setting inGame raises the flag that moves
// the room state to INGAME.
Wire history(const Strings& uids, bool inGame = false) {
  Proto::LOGIC_CLIENT_MELEE_HISTORY m;
  *m.mutable_resultinfo() = matchOk();
  for (const std::string& uid : uids) *m.add_history_list() = matchWar(uid);
  m.set_season_index("S1");
  m.set_season_time("May");
  m.set_melee_chat_panle(inGame);
  return matchReply(3950, m);
}

// Builds a season push under reply id 1375 with a fixed score of 1200. The segment stays a full
// 32-bit number here, so a case can send one that the player's 16-bit field cannot hold.
Wire seasonRefresh(std::int32_t segment) {
  Proto::LOGIC_CLIENT_FRESH_SEASON_INFO m;
  m.set_season_index("S2");
  m.set_season_info("June");
  m.set_solo_slg_score(1200);
  m.set_solo_seg_sid(segment);
  return matchReply(1375, m);
}

// Reads the manager's held history front to back. No history held and a held but empty one both
// give an empty list, so a case that must tell them apart checks warEndSettleInfo itself.
Strings heldUids() {
  Strings out;
  if (!MatchingManager::warEndSettleInfo) return out;
  for (const auto& war : MatchingManager::warEndSettleInfo->history_list()) out.push_back(war.uid());
  return out;
}

// The war and the from-history flag the result screen was last shown with.
std::pair<std::string, bool> resultShown(MatchRig& rig) {
  Probe_View* result = rig.panel(UiTag::Matching3v3Result);
  if (!result) return {"", false};
  const auto* war = Corvane::UI::ArgAt<WarEntry>(result->lastArgs, 0);
  const auto* fromHistory = Corvane::UI::ArgAt<bool>(result->lastArgs, 1);
  // ArgAt gives a pointer to the argument, and the war is itself a pointer, so both levels are
  // checked. Anything missing ends as an empty uid, which fails the caller's comparison instead of
  // crashing it.
  if (!war || !*war || !fromHistory) return {"", false};
  return {(*war)->uid(), *fromHistory};
}

TEST(MatchingSeasonReplies, WarsGoInFrontOfTheHistoryUntilANewHistoryReplacesIt) {
  MatchRig rig;
  rig.deliver(history({"old"}));
  rig.deliver(warEnd("w1", true, 1100));
  rig.deliver(warEnd("w2", true, 1125));
  // Traced: the history gives {old}, the first war makes it {w1, old} and the second {w2, w1,
  // old}.
  EXPECT_EQ(heldUids(), (Strings{"w2", "w1", "old"}));
  EXPECT_EQ(Player::player->SoloScore(), 1125);
  // The flag is false because the screen was opened by a war's end; LookOneHistory passes true.
  EXPECT_EQ(resultShown(rig), std::make_pair(std::string("w2"), false));
  EXPECT_EQ(rig.heard, (Strings{"end()", "end()"}));
  EXPECT_EQ(rig.shows(UiTag::Matching3v3Result), 2) << "the second war refreshes the current result screen";

  // The entry is copied before the next history arrives. The check on its uid then reads a war
  // whose list has already been replaced, which holds only if the entry keeps its war alive by
  // itself.
  const WarEntry shown = *Corvane::UI::ArgAt<WarEntry>(rig.panel(UiTag::Matching3v3Result)->lastArgs, 0);
  rig.deliver(history({"h1", "h2"}));
  EXPECT_EQ(heldUids(), (Strings{"h1", "h2"}));
  EXPECT_EQ(shown->uid(), "w2") << "the screen's war outlives the history it came from";
  EXPECT_EQ(MatchingManager::warEndSettleInfo->season_index(), "S1");
}

// The score is set to 900 beforehand and the push carries 1100, so an unchanged 900 shows that
// neither the list nor the player was touched while the result screen still opened.
TEST(MatchingSeasonReplies, AWarNotForTheTableOnlyShowsTheResult) {
  MatchRig rig;
  rig.deliver(history({"old"}));
  Player::player->SoloScore(900);
  rig.deliver(warEnd("w1", false, 1100));
  EXPECT_EQ(heldUids(), Strings{"old"});
  EXPECT_EQ(Player::player->SoloScore(), 900);
  EXPECT_EQ(resultShown(rig), std::make_pair(std::string("w1"), false));
}

// Each block builds its own rig and counts on starting with no history held. A table-bound war and
// a season refresh must both create the history they write into.
TEST(MatchingSeasonReplies, AWarEndOrSeasonBeforeAnyHistoryStartsOne) {
  {
    MatchRig rig;
    rig.deliver(warEnd("w1", true, 1100));
    EXPECT_EQ(heldUids(), Strings{"w1"});
    EXPECT_EQ(resultShown(rig), std::make_pair(std::string("w1"), false));
  }
  {
    MatchRig rig;
    rig.deliver(seasonRefresh(4));
    // An assertion rather than an expectation, because the lines below dereference the pointer.
    ASSERT_TRUE(MatchingManager::warEndSettleInfo);
    EXPECT_EQ(MatchingManager::warEndSettleInfo->season_index(), "S2");
    EXPECT_EQ(MatchingManager::warEndSettleInfo->season_time(), "June");
    EXPECT_EQ(Player::player->SoloScore(), 1200);
    EXPECT_EQ(Player::player->SoloSegmentSid(), 4);
    EXPECT_EQ(rig.heard, Strings{"season()"});
    rig.deliver(history({"h1"}));
    EXPECT_EQ(MatchingManager::warEndSettleInfo->season_index(), "S1") << "the next history replaces it";
  }
}

// 70000 is above 32767, the largest 16-bit signed value; cut down to 16 bits it would turn into
// 4464. The old segment 3 must stay and a warning must name the number, while the rest of the push
// still counts: the score becomes 1200 and the season event goes out.
TEST(MatchingSeasonReplies, ASegmentBeyondSixteenBitsIsNotStored) {
  MatchRig rig;
  Player::player->SoloSegmentSid(3);
  rig.deliver(seasonRefresh(70000));
  EXPECT_EQ(Player::player->SoloSegmentSid(), 3);
  EXPECT_EQ(Player::player->SoloScore(), 1200);
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "segment 70000"), 1);
  EXPECT_EQ(rig.heard, Strings{"season()"});
}

TEST(MatchingSeasonReplies, HistoryRefusedOrInGame) {
  {
    MatchRig rig;
    // The refused answer carries a war as well, so a history that stays null shows that the result
    // is checked before the list is taken.
    Proto::LOGIC_CLIENT_MELEE_HISTORY refused;
    *refused.mutable_resultinfo() = matchRefused("no_history");
    *refused.add_history_list() = matchWar("h1");
    rig.deliver(matchReply(3950, refused));
    EXPECT_FALSE(MatchingManager::warEndSettleInfo);
    EXPECT_EQ(rig.warning(), "no_history");
  }
  {
    MatchRig rig;
    rig.deliver(history({"h1"}, true));
    // The room state follows from the history's flag alone; no other message was delivered to this
    // rig.
    EXPECT_EQ(MatchingManager::m_curRoomState(), State::INGAME);
    EXPECT_EQ(rig.heard, Strings{"state(6)"});
  }
}

// Covers three ways to find nothing or something: no history at all, a uid that is not in it, and
// a uid that occurs twice.
TEST(MatchingSeasonReplies, LookOneHistoryShowsTheFirstEntryOfTheUid) {
  MatchRig rig;
  MatchingManager::LookOneHistory("h1");
  EXPECT_EQ(rig.shows(UiTag::Matching3v3Result), 0) << "no history held";

  Proto::LOGIC_CLIENT_MELEE_HISTORY m;
  *m.mutable_resultinfo() = matchOk();
  *m.add_history_list() = matchWar("a", 5);
  *m.add_history_list() = matchWar("shared", 10);
  *m.add_history_list() = matchWar("shared", 20);
  rig.deliver(matchReply(3950, m));
  MatchingManager::LookOneHistory("unknown");
  EXPECT_EQ(rig.shows(UiTag::Matching3v3Result), 0);
  MatchingManager::LookOneHistory("shared");
  rig.frame();
  EXPECT_EQ(rig.shows(UiTag::Matching3v3Result), 1);
  const auto* war = Corvane::UI::ArgAt<WarEntry>(rig.panel(UiTag::Matching3v3Result)->lastArgs, 0);
  ASSERT_TRUE(war && *war);
  // The two "shared" wars differ only in their change score, 10 and 20, so 10 identifies the
  // earlier entry.
  EXPECT_EQ((*war)->change_score(), 10);
  EXPECT_EQ(resultShown(rig), std::make_pair(std::string("shared"), true));
}

// Follows the page flag through three pushes: the first opens the pop-up and raises it, the second
// meets it raised and is dropped, and the third opens again once it is lowered.
TEST(MatchingSeasonReplies, OneSettlementPopUpAtATime) {
  MatchRig rig;
  Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO settle;
  settle.set_settle_tip("first");
  rig.deliver(matchReply(1374, settle));
  settle.set_settle_tip("second");
  rig.deliver(matchReply(1374, settle));
  Probe_View* popup = rig.popup("POP_MatchSeasonInfo");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->shows, 1) << "the second settlement is dropped while the first is open";
  EXPECT_TRUE(MatchingManager::hasMatchSeasonPage);

  // A probe takes the pop-up's place here and does not lower the flag on hiding, so the case does
  // it by hand.
  MatchingManager::hasMatchSeasonPage = false;  // the pop-up hid
  settle.set_settle_tip("third");
  rig.deliver(matchReply(1374, settle));
  using Settle = std::shared_ptr<const Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO>;
  const auto* shown = Corvane::UI::ArgAt<Settle>(popup->lastArgs, 0);
  ASSERT_TRUE(shown && *shown);
  // Seeing "third" and not "second" also shows that the dropped settlement was not kept for later.
  EXPECT_EQ((*shown)->settle_tip(), "third");
}

TEST(MatchingSeasonReplies, StoreRefreshReadsItsTailAndSetsTheCurrency) {
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE store;
  store.set_next_refresh_time(3600);
  store.add_corps_store_goods()->set_sid(1);
  store.add_corps_store_goods()->set_sid(2);
  // Three plain fields follow the protobuf body: a text, a 32-bit number and another text. They
  // carry no tags, so their order is the format.
  const Wire tail = Wire().text("gift_icon").i32(450).text("Match store");
  {
    MatchRig rig;
    rig.deliver(matchReply(1371, store, tail));
    EXPECT_EQ(Player::player->MatchCrystal(), 450);
    // The event passes on the refresh time, the number of goods and the two texts of the tail; the
    // 450 goes to the player instead.
    EXPECT_EQ(rig.heard, Strings{"store(3600 2 gift_icon Match store)"});
  }
  {
    MatchRig rig;
    Player::player->MatchCrystal(7);
    // The last text is left out, yet the 450 before it can still be read. The crystal count
    // staying at 7 therefore shows that the whole tail is read before anything is applied.
    const Wire shortTail = Wire().text("gift_icon").i32(450);
    // The handler is fetched and called directly, so that its exception reaches the check below.
    auto handler = GeneralManager::FindHandler(1371);
    ASSERT_TRUE(handler);
    auto bytes = matchReply(1371, store, shortTail).data();
    Corvane::Net::ByteBuffer buffer(std::move(bytes));
    EXPECT_ANY_THROW(handler(1371, buffer));
    EXPECT_EQ(Player::player->MatchCrystal(), 7) << "a short tail applies nothing";
    EXPECT_TRUE(rig.heard.empty());
  }
}

TEST(MatchingSeasonReplies, StoreExchangeAwardTableAndInRoomAnswer) {
  MatchRig rig;
  Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE bought;
  *bought.mutable_result_info() = matchOk();
  bought.set_sid(7);
  bought.set_count(2);
  rig.deliver(matchReply(1372, bought));
  *bought.mutable_result_info() = matchRefused("too_poor");
  // The same message goes out again with a refusal in place of the success. It must raise the
  // warning without a second "bought" in the list checked at the end.
  rig.deliver(matchReply(1372, bought));
  EXPECT_EQ(rig.warning(), "too_poor");

  Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD award;
  award.set_season_info("S1 awards");
  award.add_seg_reward()->set_seg_name("gold");
  rig.deliver(matchReply(1373, award));
  ASSERT_TRUE(MatchingManager::seasonAwardInfo);
  EXPECT_EQ(MatchingManager::seasonAwardInfo->seg_reward(0).seg_name(), "gold");

  // This answer has no protobuf body: just the 16-bit reply id followed by one bool.
  rig.deliver(Wire().i16(3948).b(true));
  EXPECT_EQ(rig.heard, (Strings{"bought(7 2)", "award()", "inRoom(true)"}));
}

}  // namespace
