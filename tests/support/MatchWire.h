#pragma once
// Writes the 3v3 matching wire for tests: room members and invitable players,
// result records, and whole reply payloads as the pump hands them over (the
// reply id, the message's int32 size and bytes, then any plain tail).
#include <cstdint>
#include <string>

#include <google/protobuf/message.h>

#include "proto/Common.pb.h"
#include "proto/MatchObj.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

// A room member or invitable player; user_name is the user id, role_name its shown name.
inline Proto::PlayerMatchInfo matchPlayer(const std::string& userId, bool host = false, bool ready = false) {
  Proto::PlayerMatchInfo p;
  p.set_user_name(userId);
  p.set_role_name("role_" + userId);
  p.set_portrait(1);
  p.set_win_rate(0.5f);
  p.set_win_count(3);
  p.set_ishost(host);
  p.set_ready(ready);
  return p;
}

template <class Players, class... Members>
void addPlayers(Players* list, const Members&... members) {
  (list->Add()->CopyFrom(members), ...);
}

inline Proto::ResultInfo matchOk() {
  Proto::ResultInfo r;
  r.set_is_success(true);
  return r;
}

inline Proto::ResultInfo matchRefused(const std::string& text) {
  Proto::ResultInfo r;
  r.set_is_success(false);
  r.set_err_info(text);
  return r;
}

// One finished war with its uid and score change.
inline Proto::WarEndSettleInfo matchWar(const std::string& uid, std::int32_t changeScore = 0, std::int32_t result = 1) {
  Proto::WarEndSettleInfo w;
  w.set_uid(uid);
  w.set_change_score(changeScore);
  w.set_result(result);
  return w;
}

// The reply payload: id, size and message, then the tail's bytes as they stand.
inline Bytes matchReply(std::int16_t id, const google::protobuf::Message& message, const Bytes& tail = {}) {
  Bytes b;
  b.i16(id);
  b.append(sizedMessage(message).data());
  b.append(tail.data());
  return b;
}

}  // namespace testing_support
