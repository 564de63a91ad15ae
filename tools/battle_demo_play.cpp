/*
 * Plays a saved replay body on a headless stage and returns its digest line or an error. The file
 * entry point checks the size, reads the bytes and passes them to PlayReplayBody, which sets up
 * the stage, wraps the quit hook, delivers the body and then runs frames. The wrapped hook and the
 * frame loop share endLine: once the hook fills it, the loop stops. A replay that reaches the cap
 * first still has status 0, with a digest made on the spot and a warning.
 */
#include "tools/battle_demo_play.h"

#include <cmath>
#include <exception>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "battle/screens/BattleReplay_View.h"
#include "battle/session/BattleDigest.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/session/StateHash.h"
#include "battle/session/record/ReplayServices.h"
#include "net/ByteBuffer.h"
#include "tools/battle_demo_fields.h"
#include "tools/battle_demo_stage.h"

namespace battle_tools {

namespace {

constexpr std::int16_t kReplayReply = 1601;

PlayResult refusedPlay(std::string error) {
  PlayResult result;
  result.status = 1;
  result.error = std::move(error);
  return result;
}

// The body handed to the client's 1601 handler as the network pump hands it; the reading
// error, if any, with its offset and the field expected there.
std::optional<std::string> deliverReplay(BattleToolStage& stage, std::span<const std::uint8_t> body,
                                         std::vector<std::string>& notes) {
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(body.begin(), body.end()));
  // Built before the delivery and from its own copy, so the handler still starts at the buffer's
  // first byte and the marks are ready if it throws.
  const ReplayBodyFields fields(buffer);
  std::optional<std::string> error;
  try {
    stage.deliver(kReplayReply, buffer);
  } catch (const std::exception& e) {
    error = fmt::format("offset {}: expected {} ({})", buffer.position(), fields.expectedAt(buffer.position()),
                        e.what());
  }
  // Bytes past the record are not read: a sign that a side was read otherwise than written.
  if (!error && buffer.remaining() > 0) {
    notes.push_back(fmt::format("{} bytes after the record at offset {} are not read", buffer.remaining(),
                                buffer.position()));
  }
  return error;
}

}  // namespace

PlayResult PlayReplayBody(std::span<const std::uint8_t> body, const PlayOptions& options) {
  // The record's end action logs the replay's digest line and leaves the replay screen.
  // The line outlives the stage, whose teardown forgets the hook.
  std::optional<std::string> endLine;
  BattleToolStage stage(options.package, options.frameSeconds);
  if (!stage.ready()) return refusedPlay("the battle scene template made no battle driver");
  if (options.beforeFight) options.beforeFight();

  ReplayServices& replay = replayServices();
  // The capture takes the earlier hook before the assignment replaces it, so the new hook can pass
  // the call on without calling itself. The digest is read before quitting, and only the first
  // line found is kept.
  replay.quitBattleScreen = [&endLine, &stage, quit = replay.quitBattleScreen] {
    if (!endLine) endLine = stage.loggedDigest();
    if (quit) {
      quit();
    } else {
      BattleManager::QuitBattleScreen();
    }
  };

  std::vector<std::string> notes;
  if (std::optional<std::string> error = deliverReplay(stage, body, notes)) {
    PlayResult refused = refusedPlay(*error);
    refused.warnings = stage.warnings();
    return refused;
  }
  // A reply whose flag is clear need not throw, so a delivery without an error is not yet a
  // started replay.
  if (!BattleSceneBehaviour::inReplayMode) {
    PlayResult refused = refusedPlay("offset 0: expected a success flag that is set (the reply refuses the replay)");
    refused.warnings = stage.warnings();
    return refused;
  }

  // The replay screen's fade, then the steps to the end marker or the cap.
  const double seconds = BattleReplay_View::kFadeSeconds + 1.0 + double(options.maxSteps) * 0.02;
  // Rounded up so the last part of a frame is still simulated; frameSeconds is the divisor and
  // must be above zero. With 20,000 steps and 1/30 s frames, 400 s and the extra second make about
  // 12,030 frames, plus those of the fade.
  const auto frames = std::int64_t(std::ceil(seconds / double(options.frameSeconds)));
  for (std::int64_t i = 0; i < frames && !endLine; ++i) {
    stage.frame();
    if (std::int64_t(BattleSceneBehaviour::battleFrame) >= options.maxSteps) break;
  }
  PlayResult result;
  if (endLine) {
    result.digestLine = *endLine;
  } else {
    // Taken while the stage is still up, since the digest describes the live battle state.
    result.digestLine = BattleDigestLine(CurrentBattleDigest(BattleOutcome::Timeout));
  }
  result.warnings = stage.warnings();
  result.warnings.insert(result.warnings.end(), notes.begin(), notes.end());
  if (!endLine) result.warnings.push_back(fmt::format("no end marker within {} steps", options.maxSteps));
  return result;
}

PlayResult PlayReplayFile(const std::filesystem::path& file, const PlayOptions& options) {
  const std::string name = file.string();
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return refusedPlay(fmt::format("{}: cannot be read: {}", name, ec.message()));
  if (size > kMaxReplayFileBytes) {
    return refusedPlay(fmt::format("{}: {} bytes, more than the {} a replay may have", name, size, kMaxReplayFileBytes));
  }
  std::ifstream in(file, std::ios::binary);
  // One byte more than the reported size, so a file that grew shows itself: for 100 bytes the read
  // asks for 101, and getting 101 means refusal.
  std::vector<std::uint8_t> body(std::size_t(size) + 1);
  in.read(reinterpret_cast<char*>(body.data()), std::streamsize(body.size()));
  const auto got = std::size_t(in.gcount());
  // Reaching the end early sets the stream's fail bit on a normal read, so only bad() counts as an
  // error here.
  if (in.bad() || got > size) return refusedPlay(fmt::format("{}: cannot be read (it changed while read)", name));
  body.resize(got);
  PlayResult result = PlayReplayBody(body, options);
  if (result.status != 0) result.error = name + ": " + result.error;
  return result;
}

}  // namespace battle_tools
