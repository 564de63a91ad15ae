#pragma once
// The 3v3 road scripted for a stand-in game server, for the player "me": the state
// 3055/1 answered first by 3901 (a room with "me" as host) and afterwards by 3950 (the
// history, two games); the friends 3055/4 by 3903 ("f1", "f2"), the invitation 3055/5
// by 3904 and the push 3907 ("f1" joins), the matching 3055/9 by 3912 and 3914 (the
// opponents "e1", "e2"), the ready 3055/11 by 3915 and 3916 (outcome 1), the join
// 5500/11 by the map war's entry 4001 and the loadout 4530 (ships of types 1 and 6)
// and 4531 (the portal 52), and the upgrade 5504/5 by 4532 and the war's end 3949.
// Beside the road: the invitation of "f2" into the room "r9" (the push 3905, sent when
// the test asks) and its acceptance 3055/6 answered by 3906 (the room of "f2" and "me").
// The tour's room (installSeatedRoom) is another: made for the given player with "f1" and
// "f2" joining it at once, so that both seats beside the player are taken, and its
// invitation lists holding the player's own row beside another. The same bytes
// on every run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class Match3v3Script {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr const char* kFriend = "f1";
  static constexpr const char* kWarUid = "w3";
  static constexpr const char* kInviter = "f2";
  static constexpr const char* kInvitingRoom = "r9";
  static constexpr std::int16_t kPortal = 52;
  static constexpr std::int32_t kScoreChange = 25;

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> roomCreated();
  static std::vector<std::uint8_t> friends();
  static std::vector<std::uint8_t> invited();
  static std::vector<std::uint8_t> friendJoined();
  // 3907: the member joins the room.
  static std::vector<std::uint8_t> memberJoined(const std::string& userId);
  static std::vector<std::uint8_t> matchingStarted();
  static std::vector<std::uint8_t> opponentsFound();
  static std::vector<std::uint8_t> confirmed();
  static std::vector<std::uint8_t> allConfirmed();
  static std::vector<std::uint8_t> ships();
  static std::vector<std::uint8_t> buildings();
  static std::vector<std::uint8_t> upgraded();
  static std::vector<std::uint8_t> warEnded();
  static std::vector<std::uint8_t> history();
  static std::vector<std::uint8_t> invitationReceived();
  static std::vector<std::uint8_t> invitationAccepted();

  // Scripts every request above on the server; the state's answer changes after the
  // first (kept by the server's script for its lifetime).
  static void install(ScriptedServer& server);

  // The tour's room, for the player with the user id: the state 3055/1 answered by 3901
  // (the player hosting) and the pushes 3907 of "f1" and "f2"; the list 3055/4 of either
  // kind by 3903 of that kind (the player's own row, then "f1" among the friends or "f2"
  // among the corps members); a kick 3055/7 by 3908 and the push 3909 of the named member
  // leaving; the exit 3055/8 by 3911; whether the player is in a room, 5500/17, by 3948
// (true once the room is left, or before it is made).
  static void installSeatedRoom(ScriptedServer& server, const std::string& userId);
};

}  // namespace testing_support
