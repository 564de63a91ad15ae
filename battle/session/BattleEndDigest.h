#pragma once
// The digest line of each battle and replay, logged once when it ends: a start opens the
// line, the first end path that comes logs it at info level and closes it.
#include <cstdint>
#include <optional>

#include "battle/session/BattleDigest.h"

class BattleReport;

// How a battle or replay came to its end.
enum class BattleEndPath {
  EndReply,       // the server's end of a live battle, with or without a report
  ReplayMarker,   // the record's end marker was played
  ScreenLeft,     // the battle or replay screen was left, or another battle started
};

class BattleEndDigest {
 public:
  BattleEndDigest() = delete;

  // A battle (replay false) or a replay starts. One still open ends first, as left.
  static void Open(bool replay);
  // The player asked the server to end the live battle (3006/5): by time-over or by retreat.
  static void Asked(bool timeOver);
  static bool open() { return open_; }

  // The outcome an end path gives, for a live battle or a replay.
  static BattleOutcome OutcomeOf(BattleEndPath path, bool replay, const BattleReport* report);

  // Logs the line of the open battle or replay and closes it; false, logging nothing, when
  // none is open. lastStep, when given, is the last step the line covers.
  static bool Close(BattleEndPath path, const BattleReport* report = nullptr,
                    std::optional<std::int64_t> lastStep = std::nullopt);
  // The digest of the line last logged; none before the first.
  static const std::optional<BattleDigest>& Last() { return last_; }

  // The recorded battle's last step for a replay reaching its end marker at that frame: the
  // marker is stamped for the step after the last and moved the upload's shift further.
  static std::int64_t RecordedLastStep(std::int32_t markerFrame);

 private:
  static inline bool open_ = false;
  static inline bool replay_ = false;
  static inline std::optional<bool> askedTimeOver_;
  static inline std::optional<BattleDigest> last_;
};
