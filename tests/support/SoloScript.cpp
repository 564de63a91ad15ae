/*
 * Builds the solo mode's canned replies and binds them to the requests that ask for them. Each
 * builder fills one message, directly or through a wire helper, and returns it as a payload with
 * the reply id in front; install() then frames the payloads and registers them by request. The
 * builders keep no state, so the only answer that changes between requests is the one counted in
 * install(). Some numbers, such as the score 312, recur in several replies and have to be changed
 * together.
 */
#include "tests/support/SoloScript.h"

#include <memory>
#include <string>
#include <tuple>

#include "proto/SeasonClientProto.pb.h"
#include "proto/corpsStore.pb.h"
#include "tests/support/MapWarScript.h"
#include "tests/support/MissionWire.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/SoloWire.h"

namespace testing_support {

std::vector<std::uint8_t> SoloScript::state(std::int32_t value) { return matchReply(4507, soloState(value)).data(); }

std::vector<std::uint8_t> SoloScript::matchingStarted() { return matchReply(4501, soloStarted(30)).data(); }

std::vector<std::uint8_t> SoloScript::rivalFound() {
  return matchReply(4504, soloFound(10, {soloOpponent(kRival)})).data();
}

// The arguments are confirm, waitOther and rematch: the player's own confirm is accepted, while
// the rival's stays outstanding until rivalReady().
std::vector<std::uint8_t> SoloScript::confirmed() {
  return matchReply(4502, soloConfirmed(true, true, false)).data();
}

std::vector<std::uint8_t> SoloScript::rivalReady() {
  Proto::LOGIC_CLIENT_MODIFY_READY_STATE m;
  m.set_username(kRival);
  m.set_ready(true);
  return matchReply(4505, m).data();
}

std::vector<std::uint8_t> SoloScript::entered() { return matchReply(4506, soloEntered(true, false)).data(); }

std::vector<std::uint8_t> SoloScript::cancelled() {
  Proto::LOGIC_CLIENT_CANCEL_MATCH m;
  *m.mutable_resultinfo() = matchOk();
  return matchReply(4503, m).data();
}

// soloPlayer() adds the change to a base of 300, so "me" ends at 312 and the rival at 288. The 312
// and the change of 12 come back in warRecorded() and standing().
std::vector<std::uint8_t> SoloScript::settled() {
  return matchReply(4509, soloSettlement(1, {soloPlayer(kUserId, 12, 100, 50, {{501, 2}}, true), soloPlayer(kRival, -12)}))
      .data();
}

std::vector<std::uint8_t> SoloScript::warRecorded() {
  Proto::LOGIC_CLIENT_SEND_NEW_SOLO_END_INFO m;
  m.set_rank(8);
  m.set_join_count(3);
  m.set_win_count(2);
  m.set_segment_sid(2);
  m.set_score(312);
  *m.mutable_client_solo_info() = soloWar("role_rival", 12, 1, "corps_rival");
  return matchReply(4508, m).data();
}

// Repeats the totals of warRecorded() and lists that same war first, ahead of one against role_old
// that cost 8 points.
std::vector<std::uint8_t> SoloScript::standing() {
  Proto::LOGIC_CLIENT_REFRESH_PROPERTIES m;
  m.set_corps_name("Nova");
  m.set_solo_segment_sid(2);
  m.set_solo_score(312);
  m.set_solo_rank(8);
  m.set_solo_join_count(3);
  m.set_win_count(2);
  *m.add_client_solo_info() = soloWar("role_rival", 12, 1, "corps_rival");
  *m.add_client_solo_info() = soloWar("role_old", -8, 2);
  return matchReply(1322, m).data();
}

// install() binds no request to this payload, so a test has to push it itself.
std::vector<std::uint8_t> SoloScript::seasonSettled() {
  Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO m;
  m.set_settle_tip("Season 3 ended");
  m.set_segment_path("seg_icon_3");
  m.set_new_seg_tip("Season 4 starts");
  m.set_new_seg_path("seg_icon_2");
  // Both tuples deduce to the same type because the literals decay to const char*; a std::string
  // in just one of them would stop the list from compiling.
  for (const auto& [path, mark, quality] : {std::tuple("IC_crystal", "x200", 0), std::tuple("IC_box", "x1", 3)}) {
    Proto::Reward* r = m.add_reward();
    r->set_path(path);
    r->set_foot_mark(mark);
    r->set_quality(quality);
  }
  return matchReply(1374, m).data();
}

std::vector<std::uint8_t> SoloScript::seasonAwards() {
  Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD m;
  m.set_season_info("Season 3");
  // The sid also drives the figures: segment 3 is tagged "[c3]seg_3", carries the score 300 and
  // awards "x150" of crystal.
  for (std::int16_t sid = 1; sid <= kSegments; ++sid) {
    Proto::SegmentReward* seg = m.add_seg_reward();
    // As the server tags it: the row's colour, then its name.
    seg->set_seg_name("[c" + std::to_string(sid) + "]seg_" + std::to_string(sid));
    seg->set_seg_score(std::to_string(sid * 100));
    Proto::Reward* r = seg->add_reward();
    r->set_path("IC_crystal");
    r->set_foot_mark("x" + std::to_string(sid * 50));
  }
  return matchReply(1373, m).data();
}

std::vector<std::uint8_t> SoloScript::storeGoods() {
  Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE m;
  m.set_next_refresh_time(3);
  m.set_store_type(1);
  for (const auto& [sid, unlocked, count] :
       {std::tuple(1, false, 5), std::tuple(kGoodsB, true, 10), std::tuple(3, false, 5), std::tuple(4, true, 2)}) {
    Proto::CorpsStoreGoods* g = m.add_corps_store_goods();
    g->set_sid(sid);
    g->set_cost_value(20);
    g->set_icon_path("goods_" + std::to_string(sid));
    g->set_unlocked(unlocked);
    g->set_count(count);
    // The letter follows the sid, counted from 1: sid 2 gives 'A' + 1, which is why kGoodsB is
    // goods B.
    g->set_name("goods " + std::string(1, static_cast<char>('A' + sid - 1)));
  }
  // The plain tail: the gift icon, the player's match crystal, the title.
  return matchReply(1371, m, Bytes().text("IC_gift").i32(450).text("Match store")).data();
}

// The sid and store type match an entry of storeGoods(). The count is what remains, 10 before and
// 3 after, not the amount bought.
std::vector<std::uint8_t> SoloScript::goodsBought() {
  Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE m;
  *m.mutable_result_info() = matchOk();
  m.set_sid(kGoodsB);
  m.set_count(kGoodsBLeft);
  m.set_store_type(1);
  return matchReply(1372, m).data();
}

std::vector<std::uint8_t> SoloScript::missionClaimed() {
  return mission_wire::reply(1090, mission_wire::claimed(kClaimedMission, kCoinAfterClaim, kMetalAfterClaim,
                                                         kCrystalAfterClaim, kMatchCrystalAfterClaim));
}

void SoloScript::install(ScriptedServer& server) {
  // The counter is shared by pointer, so copies of the handler count together. Each install()
  // makes a new one, and a newly scripted server starts again from state 0.
  auto asked = std::make_shared<int>(0);
  server.on(5500, 13, [asked](const ServerRequest&) {
    return std::vector<Frame>{framedPayload(state((*asked)++ == 0 ? 0 : 1))};
  });
  server.onFrames(3050, 1, {framedPayload(matchingStarted()), framedPayload(rivalFound())});
  server.onFrames(3050, 2, {framedPayload(confirmed()), framedPayload(rivalReady()), framedPayload(entered())});
  server.onFrames(3050, 3, {framedPayload(cancelled())});
  // The one join request also plays the war's end, in the order entry, settlement, record,
  // standing.
  server.onFrames(5500, 11, {framedPayload(MapWarScript::entry()), framedPayload(settled()),
                             framedPayload(warRecorded()), framedPayload(standing())});
  server.onFrames(3055, 14, {framedPayload(seasonAwards())});
  server.onFrames(5505, 1, {framedPayload(storeGoods())});
  server.onFrames(5505, 3, {framedPayload(goodsBought())});
  server.onFrames(3016, 1, {framedPayload(missionClaimed())});
}

}  // namespace testing_support
