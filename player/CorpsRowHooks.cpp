/*
 * Fills the shared CorpsRowServices record with lambdas that forward to Player when called.
 */
#include "player/CorpsRowHooks.h"

#include <memory>
#include <string>

#include "core/tables/rows/CorpsServices.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"

void InstallCorpsRowHooks() {
  CorpsRowServices& hooks = corpsRowServices();
  // The player is looked up at each call, so one set after installation is found.
  hooks.userId = [] { return Player::player ? Player::player->UserId() : std::string(); };
  hooks.zoneName = [](std::int32_t zone) { return Player::GetZoneName(zone); };
  hooks.remainTimeText = [](std::int32_t seconds) { return Player::getRemainTime(seconds); };
  hooks.makeBuffEvent = [](std::int16_t buffSid) -> std::shared_ptr<TimeEvent> {
    auto event = std::make_shared<ScienceBuffActiveEvent>();
    event->buffSid = buffSid;
    // The end reaches the timer only while its tech holds it.
    std::weak_ptr<ScienceBuffActiveEvent> weak = event;
    // A strong pointer here would let the event own itself through its action and never be freed.
    event->timeOverAction = [weak] {
      if (auto self = weak.lock()) self->BuffOver();
    };
    return event;
  };
}
