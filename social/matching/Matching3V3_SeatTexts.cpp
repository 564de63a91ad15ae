/*
 * Builds a player record's display strings from the record alone, keeping no state between calls.
 */
#include "social/matching/Matching3V3_SeatTexts.h"

#include "core/boot/ProcessServices.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"

namespace matching_texts {

std::string WinningField(const Proto::PlayerMatchInfo& info) {
  return plat::text::Format("{0}:{1}", localizedText("WinningField"), info.win_count());
}

std::string WinRatePercent(const Proto::PlayerMatchInfo& info) {
  const float percent = info.win_rate() * 100.0f;
  // The inner Format rounds before the outer one adds label and sign: a rate of 0.4567 becomes
  // 45.67 and shows as "45.7%".
  return plat::text::Format("{0}:{1}%", localizedText("WinRate"), plat::text::Format("{0:N1}", percent));
}

std::string DisplayName(const Proto::PlayerMatchInfo& info) { return plat::ui::EscapeMarkup(info.role_name()); }

}  // namespace matching_texts
