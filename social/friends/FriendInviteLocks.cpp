/*
 * Starts and tests both locks by comparing the caller's clock reading with stored end times, so
 * nothing has to tick.
 */
#include "social/friends/FriendInviteLocks.h"

#include <cmath>

#include "platform/text/Format.h"

bool FriendInviteLocks::TrySearch(float now) {
  if (!canSearch(now)) return false;
  searchEnd_ = now + kSearchSeconds;
  return true;
}

bool FriendInviteLocks::TryChange(float now) {
  if (!canChange(now)) return false;
  changeStart_ = now;
  changeEnd_ = now + static_cast<float>(kChangeSteps + 1);
  return true;
}

std::optional<std::string> FriendInviteLocks::ChangeCaption(float now) const {
  if (canChange(now)) return std::nullopt;
  const int elapsed = static_cast<int>(std::floor(now - changeStart_));
  if (elapsed < 1) return std::nullopt;
  // Pressed at 10.0, a reading of 12.4 gives elapsed 2 and the caption 5 + 1 - 2, "4s".
  return plat::text::Format("{0}{1}", kChangeSteps + 1 - elapsed, "s");
}
