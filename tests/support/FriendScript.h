#pragma once
// The friends scripted for a stand-in game server, for the player "p1" or "p2" on one
// device: the full list (3052/12) is answered by 1400, for "p1" with four friends, two
// invites and one block, for "p2" with two friends, one of them also a friend of "p1"
// (kSharedFriend); a private line (3052/1) comes back as 1405 from the player to the
// friend; the recommendation (3052/10) by 1415; an invite (3052/2) by 1406 as the answer
// to the player's own invite; an acceptance (3052/3) by 1407 with the inviter; a block
// (3052/8) by 1413 with the person. A friend's own line is framed here for the road to
// push. On the tour (installTour) the invitations are answered too: a rejection (3052/4)
// by 1408, an agreement (3052/3) by 1407 as above, an agreement of all (3052/5) by 1410
// with each one agreed, a rejection of all (3052/6) by 1411; the server's lists are
// fixed, so each of these answers is followed by the full list again (1400), and the
// invitations are there whenever the friends panel opens; a profile look-up (3042/1) of
// one of the script's people is answered by 1296 with that person's small profile (no
// corps, online or two days away as the person is), and one of the tour's player's own id
// by 1296 with its own profile (marked its own, level 1 and the first honour, online, no
// corps). The tour's player, whatever its id, holds "p1"'s lists. The same bytes on every run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "player/PlayerInfo.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FriendWire.h"
#include "tests/support/ProfileWire.h"
#include "tests/support/RequestText.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

struct FriendScript {
  static constexpr const char* kUserId = "p1";
  static constexpr const char* kOtherUserId = "p2";
  static constexpr const char* kSharedFriend = "f1";
  static constexpr std::int16_t kLookOverMain = 3042;

  static SnapshotValues snapshot(const std::string& userId = kUserId) {
    SnapshotValues s;
    s.userId = userId;
    s.roleName = userId == kUserId ? "Pia" : "Pat";
    return s;
  }

  static std::vector<Proto::People> friends(const std::string& userId = kUserId) {
    if (userId != kUserId) return {friendPerson(kSharedFriend, 12, true, "Ann"), friendPerson("f5", 7, false, "Jo")};
    return {friendPerson(kSharedFriend, 12, true, "Ann"), friendPerson("f2", 30, false, "Bo"),
            friendPerson("f3", 8, true, "Cy"), friendPerson("f4", 5, false, "Di")};
  }
  static std::vector<Proto::People> invites(const std::string& userId = kUserId) {
    if (userId != kUserId) return {};
    return {friendPerson("i1", 3, true, "Ed"), friendPerson("i2", 4, false, "Fay")};
  }
  static std::vector<Proto::People> blocks(const std::string& userId = kUserId) {
    if (userId != kUserId) return {};
    return {friendPerson("x1", 9, false, "Gus")};
  }
  static std::vector<Proto::People> recommended() {
    return {friendPerson("r1", 20, true, "Hal"), friendPerson("r2", 2, false, "Ivy")};
  }

  static Frame framed(const Bytes& reply) { return framedPayload(reply.data()); }

  // A friend's line to the player, as the server pushes it.
  static Frame lineFrom(const std::string& sender, const std::string& text, std::int64_t time,
                        const std::string& receiver = kUserId) {
    return framed(friendChatPush(sender, receiver, text, time));
  }

  // The message of a relation request (its body after the ids).
  template <class Message>
  static Message messageOf(const ServerRequest& r) {
    if (r.payload.size() < 3) return Message();
    return decodeRelation<Message>(std::vector<std::uint8_t>(r.payload.begin() + 3, r.payload.end()));
  }

  // The person of that id among the script's people, if any.
  static std::optional<Proto::People> scriptPerson(const std::string& userId) {
    for (const auto& list : {friends(), friends(kOtherUserId), invites(), blocks(), recommended()})
      for (const auto& p : list)
        if (p.userid() == userId) return p;
    return std::nullopt;
  }
  // The person of that id among the script's people; a plain record for others.
  static Proto::People personOf(const std::string& userId) { return scriptPerson(userId).value_or(friendPerson(userId)); }

  // 1296 with the small profile of one of the script's people.
  static Frame profileOf(const Proto::People& person) {
    PlayerInfo p;
    p.userId = person.userid();
    p.m_name = person.name();
    p.m_headIcon = static_cast<std::int8_t>(person.head_index());
    p.m_level = person.level();
    p.honorSid = static_cast<std::int16_t>(person.honor());
    p.highestHonorSid = p.honorSid;
    constexpr std::int32_t kTwoDaysSeconds = 2 * 86400;
    p.lastedLoginTime = person.online_state() == 1 ? 0 : kTwoDaysSeconds;
    return ScriptedServer::reply(1296, profileReply(p).data());
  }

  static void install(ScriptedServer& server, const std::string& userId = kUserId) {
    server.onFrames(kRelationMain, 12, {framed(peopleListPush(friends(userId), invites(userId), blocks(userId)))});
    server.on(kRelationMain, 1, [userId](const ServerRequest& r) {
      const auto m = messageOf<Proto::CLIENT_LOGIC_FRIEND_SEND_CHAT>(r);
      return std::vector<Frame>{framed(friendChatPush(userId, m.user_id(), m.chat_msg(), m.time()))};
    });
    server.onFrames(kRelationMain, 10, {framed(recommendReply(recommended()))});
    server.on(kRelationMain, 2, [userId](const ServerRequest& r) {
      return std::vector<Frame>{
          framed(invitePush(personOf(messageOf<Proto::CLIENT_LOGIC_SEND_INVITE>(r).user_id()), userId))};
    });
    server.on(kRelationMain, 3, [](const ServerRequest& r) { return std::vector<Frame>{agreed(r)}; });
    server.on(kRelationMain, 8, &blocked);
  }

  // 1296 with the player's own small profile, as the status bar's head asks for it.
  static Frame ownProfile(const std::string& userId, const std::string& roleName) {
    PlayerInfo p;
    p.isMyself = true;
    p.userId = userId;
    p.m_name = roleName;
    p.m_level = 1;
    p.honorSid = 1;
    p.highestHonorSid = p.honorSid;
    return ScriptedServer::reply(1296, profileReply(p).data());
  }

  static void installTour(ScriptedServer& server, const std::string& userId, const std::string& roleName) {
    install(server, userId);
    const Frame lists = framed(peopleListPush(friends(), invites(), blocks()));
    server.onFrames(kRelationMain, 12, {lists});
    server.on(kRelationMain, 3, [lists](const ServerRequest& r) { return std::vector<Frame>{agreed(r), lists}; });
    server.on(kRelationMain, 4, [lists](const ServerRequest& r) {
      return std::vector<Frame>{framed(targetReply<Proto::LOGIC_CLIENT_REJECT_INVITE>(
                                    1408, messageOf<Proto::CLIENT_LOGIC_REJECT_INVITE>(r).user_id())),
                                lists};
    });
    server.on(kRelationMain, 5, [lists](const ServerRequest& r) {
      // Held here: a range over the ids of a temporary message would outlive it.
      const auto asked = messageOf<Proto::CLIENT_LOGIC_BATCH_AGREE_INVITE>(r);
      std::vector<AcceptWire> accepted;
      for (const std::string& id : asked.user_id()) accepted.push_back({personOf(id)});
      return std::vector<Frame>{framed(batchAgreeReply(accepted)), lists};
    });
    server.on(kRelationMain, 6, [lists](const ServerRequest&) {
      return std::vector<Frame>{framed(batchRejectReply()), lists};
    });
    // Another id gets no answer.
    server.on(kLookOverMain, 1, [userId, roleName](const ServerRequest& r) {
      const std::string asked = RequestText(r);
      if (asked == userId) return std::vector<Frame>{ownProfile(userId, roleName)};
      const std::optional<Proto::People> person = scriptPerson(asked);
      return person ? std::vector<Frame>{profileOf(*person)} : std::vector<Frame>{};
    });
  }

  // 1407 with the inviter an acceptance (3052/3) names.
  static Frame agreed(const ServerRequest& r) {
    return framed(personReply<Proto::LOGIC_CLIENT_AGREE_INVITE>(
        1407, personOf(messageOf<Proto::CLIENT_LOGIC_AGREE_INVITE>(r).user_id())));
  }

  // 1413 with the person a block (3052/8) names.
  static std::vector<Frame> blocked(const ServerRequest& r) {
    return {framed(personReply<Proto::LOGIC_CLIENT_BLOCK_PEOPLE>(
        1413, personOf(messageOf<Proto::CLIENT_LOGIC_BLOCK_PEOPLE>(r).user_id())))};
  }
};

}  // namespace testing_support
