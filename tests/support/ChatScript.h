#pragma once
// The public chat scripted for a stand-in game server, for the player "me": the
// sub-channel asked (3040/2) is answered by 1253 (channel kChannel of kPlayers, with
// the welcome text); a world, corps or room line (3019/3, 3021/4, 3019/4) comes back
// as the channel's push from "me" (1252, 1120, 3920); a sub-channel change (3040/1)
// is answered by 1273, refused with "channel_full" from kFullFrom on. Pushes of other
// players' lines, the list replies and the server messages are framed here for the
// road to push. The 3v3 state (3055/1) is answered by the 3v3 script's room made with
// "me" as host (3901), which opens the room channel. Links in lines: a replay asked
// (3020/3) is answered by the mail script's recorded battle (1601), a room link's join
// (3055/3) by 3902 (the link's host and "me" in his room), and a shared record (3044/2)
// comes back as a world line from "me" carrying it as a link. On the tour the
// sub-channel's answer is followed by other players' world lines: a replay code, a room
// link and, last, a shared fleet. The same bytes on every run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fleet/formation/FormatManager.h"
#include "proto/MatchClientProto.pb.h"
#include "tests/support/ChatWire.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/MailBattleScript.h"
#include "tests/support/Match3v3Script.h"
#include "tests/support/MatchWire.h"
#include "tests/support/ScriptPayloads.h"

namespace testing_support {

struct ChatScript {
  static constexpr const char* kUserId = "me";
  static constexpr std::int32_t kChannel = 7;
  static constexpr std::int32_t kPlayers = 120;
  static constexpr std::int32_t kFullFrom = 100;
  static constexpr const char* kWelcome = "welcome to channel 7";

  static SnapshotValues snapshot() {
    SnapshotValues s;
    s.userId = kUserId;
    s.roleName = "Me";
    return s;
  }

  static Frame framed(std::int16_t id, const Bytes& body) { return framedPayload(Bytes().i16(id).append(body.data()).data()); }

  // The line of a chat request or the record of a share: its first text after the ids
  // (its length a 7-bit varint), or empty.
  static std::string lineOf(const ServerRequest& r) {
    std::size_t at = 3, length = 0;
    for (int shift = 0; at < r.payload.size() && shift < 28; shift += 7) {
      const std::uint8_t b = r.payload[at++];
      length |= static_cast<std::size_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) {
        if (r.payload.size() - at < length) return {};
        return std::string(r.payload.begin() + static_cast<std::ptrdiff_t>(at),
                           r.payload.begin() + static_cast<std::ptrdiff_t>(at + length));
      }
    }
    return {};
  }

  // 3902: the room of the link's host (kRoomHost) joined by "me".
  static constexpr const char* kRoomHost = "host";
  static Frame roomJoined() {
    Proto::LOGIC_CLIENT_JOIN_MATCH_ROOM m;
    *m.mutable_resultinfo() = matchOk();
    addPlayers(m.mutable_player_list(), matchPlayer(kRoomHost, true), matchPlayer(kUserId));
    return framedPayload(matchReply(3902, m).data());
  }

  // The tour's world line of another player sharing a fleet (a shared fleet link of two
  // ships of the package's types), its caption long enough that a tap on the row's middle
  // lands on the link.
  static constexpr const char* kSharer = "u7";
  static std::string sharedFleetLine() {
    ShareMsg share;
    share.corpsName = "Red";
    share.deployType = 1;
    share.playerLevel = 12;
    share.buildingShipType = {ShareShipItem{.trackType = 52, .shipType = 1}, ShareShipItem{.trackType = 53, .shipType = 2}};
    return shareLink(share.ToJson(), "Ann shares her whole battle fleet formation");
  }
  // The tour's world lines of other players before it: a battle's replay code, and a 3v3
  // room link whose caption, the whole text, runs onto the row's second line past its
  // middle, where a tap on the row's middle lands.
  static constexpr std::int64_t kReplayCode = 4242;
  static std::string replayCodeLine() { return replayLine(kReplayCode, " what a close fight that was"); }
  static std::string roomInviteLine() {
    return R"([url={"roomid":"r7","invitename":")" + std::string(kRoomHost) +
           R"("}]Bob's three-a-side room is open with two seats free, tap here to join[/url])";
  }
  // The sub-channel's answer, then the world lines pushed: the replay code's, the room
  // link's and last the shared fleet line, which the list shows first.
  static void installFleetShare(ScriptedServer& server) {
    const std::string welcome = kWelcome;
    server.onFrames(3040, 2, {framed(1253, channelViews(kChannel, kPlayers, &welcome)),
                              framed(1252, chatPush({"u8", "Cid", 3, 1, 50, replayCodeLine(), 3})),
                              framed(1252, chatPush({"u9", "Bob", 4, 1, 40, roomInviteLine(), 3})),
                              framed(1252, chatPush({kSharer, "Ann", 2, 1, 30, sharedFleetLine(), 3}))});
  }

  static void install(ScriptedServer& server) {
    const std::string welcome = kWelcome;
    server.onFrames(3040, 2, {framed(1253, channelViews(kChannel, kPlayers, &welcome))});
    auto echo = [](std::int16_t id, bool corps) {
      return [id, corps](const ServerRequest& r) {
        return std::vector<Frame>{framed(id, chatPush({kUserId, "Me", 1, 2, 0, lineOf(r), 3}, corps))};
      };
    };
    server.on(3019, 3, echo(1252, false));
    server.on(3021, 4, echo(1120, true));
    server.on(3019, 4, echo(3920, false));
    server.onFrames(3055, 1, {framedPayload(Match3v3Script::roomCreated())});
    server.onFrames(3020, 3, {framedPayload(MailBattleScript::replay())});
    server.onFrames(3055, 3, {roomJoined()});
    server.on(3044, 2, [](const ServerRequest& r) {
      return std::vector<Frame>{framed(1252, chatPush({kUserId, "Me", 1, 2, 0, shareLink(lineOf(r), "my formation"), 3}))};
    });
    server.on(3040, 1, [](const ServerRequest& r) {
      std::int32_t wanted = 0;
      for (std::size_t i = 0; i < 4 && 3 + i < r.payload.size(); ++i) {
        wanted |= static_cast<std::int32_t>(r.payload[3 + i]) << (8 * i);
      }
      if (wanted >= kFullFrom) return std::vector<Frame>{framed(1273, channelRefused("channel_full"))};
      return std::vector<Frame>{framed(1273, channelChanged(wanted, kPlayers, nullptr))};
    });
  }
};

}  // namespace testing_support
