/*
 * Each builder fills one Proto message and passes it to friendReply, which puts the id in front of
 * the size-prefixed message; no frame length is added at this level. friendPerson and friendResult
 * make the parts that the builders share, so most tests state only the values they care about.
 * decodeRelation goes the other way: it takes a request body whose ids are already stripped and
 * returns the typed message.
 */
#pragma once
// The friends' wire for tests and tools: People records, the relation replies (1400 to
// 1416, 4522) as the server sends them, and the relation requests (3052/n) decoded.
#include <cstdint>
#include <string>
#include <vector>

#include "proto/Client.pb.h"
#include "proto/Object.pb.h"
#include "tests/support/SizedMessage.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

inline constexpr std::int16_t kRelationMain = 3052;

// The id, level, online flag and name vary; the other fields are fixed, so tests can compare
// against constants. An empty name is replaced: user "7" becomes "n-7".
inline Proto::People friendPerson(const std::string& userId, std::int32_t level = 1, bool online = false,
                                  const std::string& name = {}) {
  Proto::People p;
  p.set_userid(userId);
  p.set_name(name.empty() ? "n-" + userId : name);
  p.set_head_index(2);
  p.set_level(level);
  p.set_online_state(online ? 1 : 0);
  p.set_honor(3);
  p.set_corp_name("corps");
  return p;
}

// The error text is stored whatever ok says, so builders that pass "Friend_err" send it in
// successful replies too.
inline Proto::ResultInfo friendResult(bool ok = true, const std::string& error = {}) {
  Proto::ResultInfo r;
  r.set_is_success(ok);
  r.set_err_info(error);
  return r;
}

// The reply payload: id, size, message.
inline Bytes friendReply(std::int16_t id, const google::protobuf::Message& message) {
  Bytes b;
  b.i16(id);
  b.append(sizedMessage(message).data());
  return b;
}

inline Bytes peopleListPush(const std::vector<Proto::People>& friends, const std::vector<Proto::People>& invites = {},
                            const std::vector<Proto::People>& blocks = {}) {
  Proto::LOGIC_CLIENT_PUSH_PEOPLE_LIST m;
  // protoc adds the underscore to add_friend_ because friend is a C++ keyword.
  for (const auto& p : friends) *m.add_friend_() = p;
  for (const auto& p : invites) *m.add_invite() = p;
  for (const auto& p : blocks) *m.add_block() = p;
  return friendReply(1400, m);
}

inline Bytes friendChatPush(const std::string& sender, const std::string& receiver, const std::string& text,
                            std::int64_t time) {
  Proto::LOGIC_CLIENT_FRIEND_PUSH_CHAT m;
  m.set_sender_user_id(sender);
  m.set_recv_user_id(receiver);
  m.set_chat_msg(text);
  m.set_time(time);
  return friendReply(1405, m);
}

inline Bytes invitePush(const Proto::People& person, const std::string& sender, bool ok = true) {
  Proto::LOGIC_CLIENT_SEND_INVITE m;
  *m.mutable_result() = friendResult(ok, "Friend_err");
  *m.mutable_people() = person;
  m.set_sender_user_id(sender);
  return friendReply(1406, m);
}

// 1407, 1413, 1414, 1416: a result and one person.
template <class Message>
Bytes personReply(std::int16_t id, const Proto::People& person, bool ok = true) {
  Message m;
  *m.mutable_result() = friendResult(ok, "Friend_err");
  *m.mutable_people() = person;
  return friendReply(id, m);
}

// 1408, 1412: a result and a target id.
template <class Message>
Bytes targetReply(std::int16_t id, const std::string& target, bool ok = true) {
  Message m;
  *m.mutable_result() = friendResult(ok, "Friend_err");
  m.set_target_user_id(target);
  return friendReply(id, m);
}

struct AcceptWire {
  Proto::People person;
  bool ok = true;
};

// The outer result always reports success; each entry's ok goes into its own result, so one batch
// can mix accepted and failed people. A failed entry still carries its person, with an empty error
// text.
inline Bytes batchAgreeReply(const std::vector<AcceptWire>& entries) {
  Proto::LOGIC_CLIENT_BATCH_AGREE_INVITE m;
  *m.mutable_result() = friendResult();
  for (const auto& e : entries) {
    auto* a = m.add_accept_people();
    *a->mutable_result() = friendResult(e.ok);
    *a->mutable_people() = e.person;
  }
  return friendReply(1410, m);
}

inline Bytes batchRejectReply(bool ok = true) {
  Proto::LOGIC_CLIENT_BATCH_REJECT_INVITE m;
  *m.mutable_result() = friendResult(ok, "Friend_err");
  return friendReply(1411, m);
}

inline Bytes stateChangedPush(const Proto::People& person) {
  Proto::LOGIC_CLIENT_PUSH_FRIEND_STATE_CHANGED m;
  *m.mutable_player() = person;
  return friendReply(1401, m);
}

// The target goes into the user name field, and the result is always a success; only canPK varies.
inline Bytes shieldingReply(const std::string& target, bool canPK) {
  Proto::LOGIC_CLIENT_SCREEN_TALK m;
  m.set_target_user_name(target);
  m.set_canpk(canPK);
  *m.mutable_result() = friendResult();
  return friendReply(4522, m);
}

inline Bytes recommendReply(const std::vector<Proto::People>& people) {
  Proto::LOGIC_CLIENT_FIND_RECOMMEND_FRIEND m;
  *m.mutable_result() = friendResult();
  for (const auto& p : people) *m.add_people() = p;
  return friendReply(1415, m);
}

// A relation request's body after its ids: the size, then the message.
template <class Message>
Message decodeRelation(const std::vector<std::uint8_t>& body) {
  Message m;
  // A body too short for its size field gives a default message, which looks the same as a decoded
  // message with no fields set.
  if (body.size() < 4) return m;
  // The size is little-endian: bytes 05 01 00 00 give 5 + 256 = 261.
  const std::int32_t size = static_cast<std::int32_t>(body[0] | (body[1] << 8) | (body[2] << 16) | (body[3] << 24));
  // The sign is tested first because a negative size would turn into a huge value in the cast.
  // Bytes after the message are allowed and ignored.
  if (size < 0 || static_cast<std::size_t>(size) + 4 > body.size()) return m;
  m.ParseFromArray(body.data() + 4, size);
  return m;
}

}  // namespace testing_support
