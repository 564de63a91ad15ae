#pragma once
// The mailbox road scripted for a stand-in game server, for the player "me", who logs
// in with two unread personal mails (11, with one attachment, and 12), one unread system
// mail (21) and two battle reports
// (41, 42): the share times 3020/5 answered by 1256 (no wait for either report), a
// claim 3005/3 by 1291, the one-button read 3005/9 by 6022, receive 3005/7 by 6020
// (both personal mails) and delete 3005/8 by 6021, all for the personal mails, and
// the share 3020/4 by 1255 (a cool-down of kShareSeconds), and a push that opens the
// first report's revenge (1150); the reports' opponent
// "du" looked at, 3042/1 answered by 1296 (his profile) and 3042/2 by 1298 (one ship of
// the row kProfileShip, one tactical weapon of the row kProfileAmmo). The same bytes on
// every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"
#include "tests/support/SnapshotWriter.h"

namespace testing_support {

class MailScript {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr std::int32_t kFirstMail = 11;
  static constexpr std::int32_t kSecondMail = 12;
  static constexpr std::int32_t kSystemMail = 21;
  static constexpr std::int64_t kFirstReport = 41;
  static constexpr std::int64_t kSecondReport = 42;
  static constexpr std::int32_t kShareSeconds = 2;
  static constexpr const char* kOpponent = "du";
  static constexpr std::int16_t kProfileShip = 11;
  static constexpr std::int16_t kProfileAmmo = 21;

  // The login's values: the mails and reports above.
  static SnapshotValues snapshot();
  // The mails alone, for another player's login.
  static void addMails(SnapshotValues& s);

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> shareTimes();
  static std::vector<std::uint8_t> claimed();
  static std::vector<std::uint8_t> allRead();
  static std::vector<std::uint8_t> allReceived();
  static std::vector<std::uint8_t> allDeleted();
  static std::vector<std::uint8_t> shared();
  // Pushed: the first report may be avenged (1150).
  static std::vector<std::uint8_t> revengeOpened();
  static std::vector<std::uint8_t> profile();
  static std::vector<std::uint8_t> military();

  // Scripts every request above on the server.
  static void install(ScriptedServer& server);
  // Only the mail requests: the claim, read all, receive all and delete all.
  static void installMails(ScriptedServer& server);
};

}  // namespace testing_support
