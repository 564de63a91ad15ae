#include "battle/session/BattleEndDigest.h"

#include <utility>

#include "battle/session/ReplayUpload.h"
#include "platform/log/Log.h"
#include "player/BattleReport.h"

void BattleEndDigest::Open(bool replay) {
  Close(BattleEndPath::ScreenLeft);
  open_ = true;
  replay_ = replay;
  askedTimeOver_.reset();
}

void BattleEndDigest::Asked(bool timeOver) { askedTimeOver_ = timeOver; }

// The one mapping from an end path to the line's outcome:
// - a replay: its record's end marker played gives "replay-end"; leaving it any other way
//   (the replay screen's close, another battle or replay starting) gives "quit";
// - a live battle ended by the server (1012 and the map war's ends): when the player had
//   asked for the end (3006/5), its time-over flag set gives "timeout" and a retreat gives
//   "quit", since the report then only says what the server made of it; else the report's
//   isWin gives "win" or "lose"; an end without a report (a rollback, a refused start)
//   gives "quit";
// - a live battle whose screen is left or replaced before the server's end gives "quit".
BattleOutcome BattleEndDigest::OutcomeOf(BattleEndPath path, bool replay, const BattleReport* report) {
  if (replay) return path == BattleEndPath::ReplayMarker ? BattleOutcome::ReplayEnd : BattleOutcome::Quit;
  if (path != BattleEndPath::EndReply) return BattleOutcome::Quit;
  if (askedTimeOver_) return *askedTimeOver_ ? BattleOutcome::Timeout : BattleOutcome::Quit;
  if (!report) return BattleOutcome::Quit;
  return report->isWin ? BattleOutcome::Win : BattleOutcome::Lose;
}

bool BattleEndDigest::Close(BattleEndPath path, const BattleReport* report, std::optional<std::int64_t> lastStep) {
  if (!std::exchange(open_, false)) return false;
  BattleDigest digest = CurrentBattleDigest(OutcomeOf(path, replay_, report), replay_ ? lastStep : std::nullopt);
  // The kind it opened with: clearing may have reset the replay flag already.
  digest.replay = replay_;
  askedTimeOver_.reset();
  plat::log::info(BattleDigestLine(digest));
  last_ = digest;
  return true;
}

std::int64_t BattleEndDigest::RecordedLastStep(std::int32_t markerFrame) {
  return std::int64_t(markerFrame) - ReplayUpload::kEndMarkerFrames - 1;
}
