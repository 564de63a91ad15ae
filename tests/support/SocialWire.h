#pragma once
// The social road's wire beside the mail script's (MailScript): another player's
// profile with and without corps, his military page with ships whose rows sort them
// 30, 10, 20, the sent mail's answer (1200), announcements rolling and static (1254),
// server messages (1125, ChatWire) and the share's answer (1278); the script adds to
// the mail script a sent mail 3005/6 answered by 1200, a block 3052/8 by 1413
// (FriendScript's) and a confirmed share 3044/1 by 1278. The same bytes on every run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tables/rows/Units.h"
#include "player/PlayerInfo.h"
#include "tests/support/ChatWire.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FriendScript.h"
#include "tests/support/MailScript.h"
#include "tests/support/ProfileWire.h"
#include "tests/support/ScriptPayloads.h"
#include "tests/support/TableRows.h"

namespace testing_support {

// A profile of the opponent; with corps, its name, icon, colour and title.
inline PlayerInfo socialProfile(bool withCorps) {
  PlayerInfo p;
  p.userId = MailScript::kOpponent;
  p.m_name = "du";
  p.m_level = 12;
  p.honorSid = 1;
  p.lastedLoginTime = 120;
  p.isJoinCorps = withCorps;
  if (withCorps) {
    p.corpsName = "Night";
    p.corpsIcon = 3;
    p.corpsIconColor = 2;
    p.titleSid = 4;
  }
  return p;
}

// 1254: one announcement; type 2 rolls `rolling` times, type 1 stays `seconds`, others
// carry nothing but their type.
struct Announcement {
  std::uint8_t type = 2;
  std::int8_t rolling = 0;
  std::int32_t seconds = 0;
  std::string text;
};
inline Bytes announcementReply(const Announcement& a) {
  Bytes b;
  b.u8(a.type);
  if (a.type == 2) b.i8(a.rolling);
  if (a.type == 1) b.i32(a.seconds);
  if (a.type == 1 || a.type == 2) b.text(a.text);
  return b;
}

// 1200 on success, or the server's refusal text.
inline Bytes mailSentReply() { return Bytes().b(true); }
inline Bytes mailRefusedReply(const std::string& text) { return refusedLookOver(text); }

// 1278: confirmed with an award text and count (0: a success note only), or not.
inline Bytes shareResultReply(bool confirmed, const std::string& award = {}, std::int32_t count = 0) {
  Bytes b;
  b.b(confirmed);
  if (confirmed) b.text(award).i32(count);
  return b;
}

class SocialScript {
 public:
  // The military page's ships: row ids and the rows' sort keys (30, 10, 20).
  static constexpr std::int16_t kShips[3] = {31, 32, 33};
  static constexpr std::int32_t kSortIds[3] = {30, 10, 20};

  // The ship rows the page reads, with their sort keys.
  static std::vector<std::shared_ptr<Ship>> shipRows() {
    std::vector<std::shared_ptr<Ship>> rows;
    for (int i = 0; i < 3; ++i) {
      auto ship = row<Ship>(kShips[i]);
      ship->sortid = kSortIds[i];
      rows.push_back(ship);
    }
    return rows;
  }

  static std::vector<std::uint8_t> payload(std::int16_t id, const Bytes& body) {
    return Bytes().i16(id).append(body.data()).data();
  }
  static Frame framed(std::int16_t id, const Bytes& body) { return framedPayload(payload(id, body)); }

  // The mail script, then the profile with corps, the three ships, the sent mail, the
  // block and the share; later registrations replace the mail script's.
  static void install(ScriptedServer& server) {
    MailScript::install(server);
    server.onFrames(3042, 1, {framed(1296, profileReply(socialProfile(true)))});
    server.onFrames(3042, 2,
                    {framed(1298, militaryReply({{kShips[0], 1, 1}, {kShips[1], 2, 1}, {kShips[2], 3, 2}}, {}))});
    server.onFrames(3005, 6, {framed(1200, mailSentReply())});
    server.on(3052, 8, &FriendScript::blocked);
    server.onFrames(3044, 1, {framed(1278, shareResultReply(true, "", 0))});
  }

  // Pushed: a rolling and a static announcement, and two server messages.
  static std::vector<Frame> notices() {
    return {framed(1254, announcementReply({2, 3, 0, "Maintenance at noon"})),
            framed(1254, announcementReply({1, 0, 5, "Double rewards"})),
            framed(1125, serverMessages({"[ff0000]Kes[-] took a cell", "Ivy joined"}))};
  }
};

}  // namespace testing_support
