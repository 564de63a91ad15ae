/*
 * Resets the process-wide state that player tests touch, both before and after each use, and in
 * between supplies sample tables and a clock the test moves by hand.
 */
#pragma once
// A player model on small tables, a fake timer clock and clean process state.
#include <memory>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/SnapshotSections.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/TableRows.h"

namespace player_tests {

using testing_support::row;

class PlayerRig {
 public:
  PlayerRig() {
    reset();
    // The clock reads this rig's own field, so the rig must stay where it is while the clock is
    // installed; the destructor's reset removes the clock before the field goes away.
    setTimerClock([this] { return now; });
    auto t = testing_support::playerSampleTables();
    tables = t;
    SampleFactoryComponent::setTables(t);
  }
  ~PlayerRig() { reset(); }

  static void reset() {
    Player::player.reset();
    Player::RefineShipUpEvents().clear();
    TimeEventManager::Instance().Release();
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    playerServices() = PlayerServices{};
    snapshotSections() = defaultSnapshotSections();
    SampleFactoryComponent::setTables(nullptr);
    setTimerClock({});
  }

  Player& makePlayer() {
    Player::player = std::make_shared<Player>();
    return *Player::player;
  }

  // Raising this fires nothing by itself: a test advances it and then calls scan() on the timer
  // service.
  float now = 10.0f;
  std::shared_ptr<SampleFactory> tables;
};

}  // namespace player_tests
