#pragma once
// The setting the fuzz targets of the base services share: the process prepared
// once (log echo off, the still engine), every state an input can leave behind
// cleared before and after each input, and the base services installed over the
// target's tables with a clock the caller moves and requests dropped.
#include <functional>
#include <memory>

#include "base/BaseWiring.h"
#include "base/buildings/BuildingManager.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "tests/fuzz/StillEngine.h"
#include "tests/support/BaseFeatures.h"

namespace fuzz_support {

inline void resetBase() {
  Player::player.reset();
  TimeEventManager::Instance().Release();
  Messenger::ResetForTests();
  GeneralManager::ResetForTests();
  playerServices() = PlayerServices{};
  SampleFactoryComponent::setTables(nullptr);
  SCVManager::ResetForTests();
  BuildingManager::ResetForTests();
  SetGameRequestSender({});
  setTimerClock({});
}

// After the reset: `now` is the clock the timers read; the services are
// installed (the base's, then the target's own with installMore), initialised
// and registered with the dispatch.
inline void setUpBase(float& now, std::shared_ptr<const SampleFactory> tables,
                      const std::function<void()>& installMore = {}) {
  static const bool once = [] {
    plat::log::setEcho(false);
    (void)stillEngine();
    return true;
  }();
  (void)once;
  resetBase();
  setTimerClock([&now] { return now; });
  SampleFactoryComponent::setTables(std::move(tables));
  SetGameRequestSender([](Corvane::Net::ByteBuffer&, std::int16_t, std::int32_t) {});
  InstallBase();
  // The base's feature calls, as the client registers them; made once, registered for good.
  static testing_support::PlayerFeaturesStub features;
  testing_support::fillBaseFeatures(features);
  if (installMore) installMore();
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
}

}  // namespace fuzz_support
