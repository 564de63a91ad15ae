/*
 * Drives the map's time in two ways: the tick lists run on each physics step, and named routines
 * change the war's counts once a second. The routines keep no count of their own but read and
 * write the Slg model, so the effects of its setters happen on each second too. Starting goes
 * through restart, which stops the routine of that name first. Three of the routines end in a
 * request through SlgManager, provided it exists at that moment.
 */
#include "player/map/NetEventListner.h"

#include <functional>
#include <string>

#include "core/boot/BootComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "player/map/MapReplies.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"

namespace Corvane::Net {

namespace {

constexpr float kSecond = 1.0f;

using Count = std::int32_t (*)();
using SetCount = void (*)(std::int32_t);

// The pattern of five countdowns: at 0 or less the end action runs at once;
// otherwise one comes off each second until it is below 1, then the end action.
plat::Routine countDown(Count count, SetCount set, std::function<void()> end) {
  if (count() < 1) {
    if (end) end();
    co_return;
  }
  while (true) {
    // The wait comes before the decrement, so a count of 3 reaches 0 after three seconds. The
    // count is read again after the wait, so a value written to the model meanwhile is the one
    // counted on from.
    co_await plat::WaitForSeconds{kSecond};
    set(count() - 1);
    if (count() < 1) {
      if (end) end();
      co_return;
    }
  }
}

// The attack-count refill: the first second comes off at once, and the count is
// asked for as soon as it is below 1.
plat::Routine refreshAtkTime() {
  while (true) {
    Slg& slg = Slg::instance();
    // A count of 3 becomes 2 at once, 1 after one second and 0 after two, when the request goes
    // out. The routine then ends and has to be started again for the next refill.
    if (slg.Atk_time() > 0) slg.Atk_time(slg.Atk_time() - 1);
    if (slg.Atk_time() < 1) {
      if (SlgManager* map = SlgManager::Find()) map->GETATKCOUNT();
      co_return;
    }
    co_await plat::WaitForSeconds{kSecond};
  }
}

// The status bar's counter: never ends by itself, below zero too.
plat::Routine remainTime() {
  while (true) {
    co_await plat::WaitForSeconds{kSecond};
    Slg::instance().LeftTime(Slg::instance().LeftTime() - 1);
  }
}

// Asked when a countdown ends, not when it starts: a player who has left that screen by then
// causes no request.
bool onReadyScreen() { return map_replies::CurrentTag() == Corvane::UI::UiTag::SlgGetReady; }

std::int32_t leftTime() { return Slg::instance().LeftTime(); }
void setLeftTime(std::int32_t v) { Slg::instance().LeftTime(v); }
std::int32_t beginTime() { return Slg::instance().Begintime; }
// Keeps both fields equal on each second; a write to Begintime alone would leave PushBegintime
// behind.
void setBeginTime(std::int32_t v) {
  Slg::instance().Begintime = v;
  Slg::instance().PushBegintime = v;
}
std::int32_t radarCd() { return Slg::instance().UseRadarCD(); }
// Counting down through the cooldown setters cannot start a second countdown: they start one only
// when a positive value follows one below 1, and a decrement never does that.
void setRadarCd(std::int32_t v) { Slg::instance().UseRadarCD(v); }
std::int32_t teleportCd() { return Slg::instance().SpaceTpCD(); }
void setTeleportCd(std::int32_t v) { Slg::instance().SpaceTpCD(v); }
std::int32_t changeGridCd() { return Slg::instance().ChangeGridCD(); }
void setChangeGridCd(std::int32_t v) { Slg::instance().ChangeGridCD(v); }

// Every radar and star gate of the map model.
template <class Visit>
void eachMapTicker(Visit visit) {
  Slg& model = Slg::instance();
  for (const auto& [key, radar] : model.SlgRadar) {
    if (radar) visit(*radar);
  }
  for (const auto& [key, gate] : model.slgStargate) {
    if (gate) visit(*gate);
  }
}

}  // namespace

void NetEventListner::Release() {
  RadarUpdate.Clear();
  StarGateUpdate.Clear();
  // The records are told after the lists are emptied, so neither side still counts them as listed
  // and SubscribeMapTicks can list them again.
  eachMapTicker([](auto& record) { record.ForgetSubscription(); });
}

void NetEventListner::SubscribeMapTicks() {
  eachMapTicker([](auto& record) { record.Subscribe(); });
}

void NetEventListner::FixedUpdate() {
  const float step = plat::Engine::current().time().fixedDeltaTime();
  FleetDataUpdate.Run(step);
  RadarUpdate.Run(step);
  StarGateUpdate.Run(step);
}

void NetEventListner::restart(std::string_view name, plat::Routine routine) {
  // Without this stop, two routines under one name would both lower the same count, taking two off
  // each second.
  StopRoutine(name);
  StartRoutine(std::string(name), std::move(routine));
}

void NetEventListner::StartSlgTimerCount() {
  // Both remaining-time counters lower LeftTime, so the other one must stop before this one
  // starts.
  StopRoutine(kSlgRemainTimerCount);
  restart(kSlgTimerCount, countDown(leftTime, setLeftTime, [] {
            if (!onReadyScreen()) return;
            if (SlgManager* map = SlgManager::Find()) map->GetSlgEndInfo(Slg::instance().isWorldSLG);
          }));
}

void NetEventListner::StartSlgOpenTimerCount() {
  restart("SlgOpenTimerCount", countDown(beginTime, setBeginTime, [] {
            if (!onReadyScreen()) return;
            if (SlgManager* map = SlgManager::Find()) map->SlgInfo(Slg::instance().isWorldSLG);
          }));
}

void NetEventListner::StartSlgRemainTimerCount() {
  StopRoutine(kSlgTimerCount);
  restart(kSlgRemainTimerCount, remainTime());
}

void NetEventListner::StartSlgATKTimerCount() { restart("RefreshSlgAtkTime", refreshAtkTime()); }

// The empty end action means that the countdown just stops at 0 and requests nothing.
void NetEventListner::StartRadarTimerCount() { restart("RadarTimerCount", countDown(radarCd, setRadarCd, {})); }

void NetEventListner::StartTPTimerCount() { restart("TPTimerCount", countDown(teleportCd, setTeleportCd, {})); }

void NetEventListner::StartChangeGridTimerCount() {
  restart("ChangeGridTimerCount", countDown(changeGridCd, setChangeGridCd, {}));
}

// Only the counting stops; LeftTime keeps its last value.
void NetEventListner::StopLeftTimeCounts() {
  StopRoutine(kSlgTimerCount);
  StopRoutine(kSlgRemainTimerCount);
}

bool InstallNetEventListner() {
  return BootComponents::SetAttach("NetEventListner",
                                   [](plat::GameObject& object) { object.AddComponent<NetEventListner>(); });
}

}  // namespace Corvane::Net
