#pragma once
// The solo road scripted for a stand-in game server, for the player "me" against
// "rival": the state 5500/13 answered by 4507 with state 0 the first time and 1
// afterwards; the matching 3050/1 by 4501 (30 s estimated) and 4504 (the rival,
// 10 s to confirm); the confirm 3050/2 by 4502 (waiting for the other), 4505 (the
// rival ready) and 4506 (entered); the cancel 3050/3 by 4503; the join 5500/11 by
// the map war's entry, then the settlement 4509, the war's record 4508 and the
// standing 1322. The same bytes on every run.
#include <cstdint>
#include <vector>

#include "tests/support/FakeGameServer.h"

namespace testing_support {

class SoloScript {
 public:
  static constexpr const char* kUserId = "me";
  static constexpr const char* kRival = "rival";

  // Replies as payloads (reply id first), without the frame's length.
  static std::vector<std::uint8_t> state(std::int32_t value);
  static std::vector<std::uint8_t> matchingStarted();
  static std::vector<std::uint8_t> rivalFound();
  static std::vector<std::uint8_t> confirmed();
  static std::vector<std::uint8_t> rivalReady();
  static std::vector<std::uint8_t> entered();
  static std::vector<std::uint8_t> cancelled();
  static std::vector<std::uint8_t> settled();
  static std::vector<std::uint8_t> warRecorded();
  static std::vector<std::uint8_t> standing();

  static void install(ScriptedServer& server);
};

}  // namespace testing_support
