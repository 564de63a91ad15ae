/*
 * Fills the solo mode's protobuf messages with fixed sample data and leaves as parameters the
 * values that tests vary. Record builders make an opponent, one side or a past war; the settlement
 * and match-result builders take finished records and move them into their message. The messages
 * carry neither reply id nor size, which the caller's matchReply() step puts in front, whereas the
 * energy push writes its own id.
 */
#pragma once
// Writes the solo mode's wire for tests: the opponent record, the settlement's
// player entries and the past-war records, and whole reply payloads as the pump
// hands them over (the reply id, then the message's int32 size and bytes).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "proto/refreshPlayerAttributes.pb.h"
#include "proto/soloSlg.pb.h"
#include "proto/soloSlgObj.pb.h"
#include "tests/support/MatchWire.h"

namespace testing_support {

// The role and corps names derive from the user id as in soloPlayer(), so "rival" becomes
// "role_rival" and "corps_rival" in both and the records can be matched.
inline Proto::MatchResult soloOpponent(const std::string& userId, std::int32_t portrait = 3, std::int32_t segment = 2,
                                       std::int32_t score = 150) {
  Proto::MatchResult m;
  m.set_username(userId);
  m.set_rolename("role_" + userId);
  m.set_portrait(portrait);
  m.set_corps_name("corps_" + userId);
  m.set_segment_sid(segment);
  m.set_score(score);
  return m;
}

// One side of a settlement; awards as (Props sid, count).
inline Proto::SoloPlayerInfo soloPlayer(const std::string& userId, std::int32_t addScore, std::int32_t mine = 0,
                                        std::int32_t ub = 0, std::vector<std::pair<std::int32_t, std::int32_t>> awards = {},
                                        bool isDouble = false) {
  Proto::SoloPlayerInfo p;
  p.set_player_name("role_" + userId);
  p.set_player_id(userId);
  p.set_player_corp("corps_" + userId);
  p.set_player_ava(2);
  p.set_player_icon(4);
  // The score is the total after the war, on a base of 300: a change of -12 gives 288.
  p.set_player_score(300 + addScore);
  p.set_player_add_score(addScore);
  p.set_player_get_mine(mine);
  p.set_player_get_ub(ub);
  for (const auto& [sid, count] : awards) {
    Proto::Award* a = p.add_award();
    a->set_sid(sid);
    a->set_count(count);
  }
  p.set_is_double(isDouble);
  return p;
}

// The sides keep the caller's order in the repeated field. The vector is taken by value so that
// its entries can be moved out.
inline Proto::LOGIC_CLIENT_SOLO_ENDINFO soloSettlement(std::int32_t result, std::vector<Proto::SoloPlayerInfo> sides) {
  Proto::LOGIC_CLIENT_SOLO_ENDINFO m;
  m.set_result(result);
  for (auto& s : sides) *m.add_info() = std::move(s);
  return m;
}

// One past war against the opponent.
inline Proto::ClientSoloEndInfo soloWar(const std::string& opponent, std::int32_t change, std::int32_t result = 1,
                                        const std::string& corps = "") {
  // The opponent is written as given, without a prefix added: callers pass the role name
  // "role_rival", not the user id "rival".
  Proto::ClientSoloEndInfo w;
  w.set_opponent_rolename(opponent);
  w.set_opponent_corpsname(corps);
  w.set_opponent_portrait(2);
  w.set_result(result);
  w.set_change_score(change);
  // A constant rather than the current time, so the bytes are the same on every run.
  w.set_start_time(1700000000);
  w.set_duration(605);
  return w;
}

inline Proto::LOGIC_CLIENT_MATCH_RESULT soloFound(std::int32_t countdown, std::vector<Proto::MatchResult> persons) {
  Proto::LOGIC_CLIENT_MATCH_RESULT m;
  *m.mutable_resultinfo() = matchOk();
  m.set_countdown(countdown);
  m.set_position(2);
  m.set_score(7);
  for (auto& p : persons) *m.add_persons() = std::move(p);
  return m;
}

inline Proto::LOGIC_CLIENT_CONFIRM_MATCH soloConfirmed(bool confirm, bool waitOther, bool rematch) {
  Proto::LOGIC_CLIENT_CONFIRM_MATCH m;
  *m.mutable_resultinfo() = matchOk();
  m.set_confirm(confirm);
  m.set_waitotherconfirm(waitOther);
  m.set_rematch(rematch);
  return m;
}

inline Proto::LOGIC_CLIENT_ENTER_SOLO_SLG soloEntered(bool success, bool cancelMatch) {
  Proto::LOGIC_CLIENT_ENTER_SOLO_SLG m;
  // Success is set by hand here instead of through matchOk(), so that a refused entry can be
  // written too.
  m.mutable_resultinfo()->set_is_success(success);
  m.set_cancel_match(cancelMatch);
  return m;
}

inline Proto::LOGIC_CLIENT_START_MATCH soloStarted(std::int32_t estimate) {
  Proto::LOGIC_CLIENT_START_MATCH m;
  *m.mutable_resultinfo() = matchOk();
  m.set_estimate_time(estimate);
  return m;
}

inline Proto::LOGIC_CLIENT_GET_SOLO_STATE soloState(std::int32_t state) {
  Proto::LOGIC_CLIENT_GET_SOLO_STATE m;
  *m.mutable_result() = matchOk();
  m.set_state(state);
  return m;
}

// The plain energy push 4028: one int32 after the id.
inline Bytes soloEnergy(std::int32_t count) {
  // No protobuf and no size field: the payload is 6 bytes, the 2 of the id and the 4 of the count.
  Bytes b;
  b.i16(4028);
  b.i32(count);
  return b;
}

}  // namespace testing_support
