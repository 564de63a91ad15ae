#pragma once
// The battle demo's replay player and saver. A replay body is what follows the reply id
// of a reply 1601 (success flag, seed, both kinds, both sides, the record). It is handed
// to the client's own 1601 handler and played by the battle scene's tick under the
// engine's frame loop, frames of a set simulated length, fixed steps of the engine's
// 0.02 s, as fast as the machine runs, to its end marker (or a step cap). The result is the
// digest line of the replay's end; a body that cannot be read gives an error naming the
// offset and the field that was expected there.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace battle_tools {

// Larger replay files are refused unread (a full record of 100,000 actions is far smaller).
constexpr std::uintmax_t kMaxReplayFileBytes = 16u * 1024u * 1024u;
// A replay that has not reached its end marker after this many steps ends as a time-out
// (a battle lasts 210 s, 10,500 steps).
constexpr std::int64_t kMaxReplaySteps = 20000;

struct PlayOptions {
  // The package whose tables are loaded.
  std::filesystem::path package;
  // Simulated seconds of one frame.
  float frameSeconds = 1.0f / 30.0f;
  std::int64_t maxSteps = kMaxReplaySteps;
  // Run once the stage is up, before the fight's readying or the replay's delivery: what
  // the client had in its world before the battle (a test's stand-in for the home scene).
  std::function<void()> beforeFight;
};

struct PlayResult {
  // 0: played to an end (the digest line is set); 1: refused (the error is set).
  int status = 0;
  std::string digestLine;
  std::string error;
  // Notes on the way: the session's warnings while reading and playing, a time-out.
  std::vector<std::string> warnings;
};

// Plays the body; errors read "offset N: expected FIELD (why)".
PlayResult PlayReplayBody(std::span<const std::uint8_t> body, const PlayOptions& options);
// Reads the file (at most kMaxReplayFileBytes) and plays it; errors start with the file name.
PlayResult PlayReplayFile(const std::filesystem::path& file, const PlayOptions& options);

struct SaveResult {
  int status = 0;
  // The fight's own digest line at its end.
  std::string digestLine;
  std::string error;
  std::vector<std::uint8_t> body;
  // The session's warnings during the fight.
  std::vector<std::string> warnings;
};

// Fights the scripted battle of the scenario's named sides "raiders" (a fleet) against
// "outpost" (a station) with the seed and makes the 1601 body that replays its uploaded
// record.
SaveResult FightScenarioBattle(std::uint32_t seed, const PlayOptions& options);

}  // namespace battle_tools
