/*
 * Turns the player's refresh timer into display text: the seconds left are formatted by Player,
 * then wrapped in the localized label and colour tags the look asks for.
 */
#include "player/missions/MissionRefreshCountdown.h"

#include <cstdint>
#include <memory>

#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"

std::optional<std::string> MissionRefreshCountdown(MissionCountdownLook look) {
  const Player* player = Player::player.get();
  // This shared copy keeps the timer alive until the text is built.
  const std::shared_ptr<MissionRefreshEvent> timer = player ? player->missionRefreshEvent : nullptr;
  if (!timer) return std::nullopt;
  const std::string left = Player::getRemainTime(static_cast<std::int32_t>(timer->RemainTime()));
  switch (look) {
    case MissionCountdownLook::TimeOnly:
      return left;
    case MissionCountdownLook::GreyLabel:
      return plat::text::Format("[A1A1A1]{0}:[-] [F2B616]{1}[-]", plat::ui::Localization::Get("Mission_refresh"), left);
    case MissionCountdownLook::PlainLabel:
      return plat::text::Format("{0}: [F2B616]{1}[-]", plat::ui::Localization::Get("Mission_refresh"), left);
  }
  // Reached only by a look value outside the enum, which gets the bare time.
  return left;
}
