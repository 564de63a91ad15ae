#pragma once
// The map manager as the game installs it, on clean process state: a player
// "me", a colonize-station row 601 whose records are their uid alone, a fake
// timer clock and a recorder of the requests sent.
#include <cstdint>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "player/corps/CorpsManager.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "strategy/map/MapInstall.h"
#include "tests/support/MapManagerWiring.h"
#include "tests/support/MapWire.h"
#include "tests/support/TableRows.h"

namespace map_tests {

using testing_support::MapRequest;

class MapRig {
 public:
  MapRig() {
    reset();
    setTimerClock([this] { return now; });
    testing_support::installMapManager();
    SetGameRequestSender([this](Corvane::Net::ByteBuffer& payload, std::int16_t main, std::int32_t) {
      sent.push_back(testing_support::decodeMapRequest(payload, main));
    });
    Player::player = std::make_shared<Player>();
    Player::player->UserId("me");
  }
  ~MapRig() { reset(); }

  static void reset() {
    Slg::ResetForTests();
    CorpsManager::myCorp.reset();
    Player::player.reset();
    TimeEventManager::Instance().Release();
    Messenger::ResetForTests();
    testing_support::uninstallMapManager();
    SetGameRequestSender({});
    setTimerClock({});
  }

  SlgManager& manager() { return *SlgManager::Find(); }
  Slg& slg() { return Slg::instance(); }

  void deliver(std::vector<std::uint8_t> bytes) {
    const std::int16_t id = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
    Corvane::Net::ByteBuffer reply(std::move(bytes));
    reply.setPosition(2);
    GeneralManager::FindHandler(id)(id, reply);
  }

  // Time passes on the timer clock and its scan runs.
  void advance(float seconds) {
    now += seconds;
    TimeEventManager::Instance().scan();
  }

  float now = 100.0f;
  std::vector<MapRequest> sent;
};

}  // namespace map_tests
