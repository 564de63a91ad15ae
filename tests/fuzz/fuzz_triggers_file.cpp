// The triggers file is outside input: any bytes load as the engine loads them (the
// guide's limits, the guide's kind tables' classes only; the home scene's few kinds are
// not registered here, so a file naming them is refused whole) or are refused whole. What loads is
// made live on a headless "universe" for a player holding guide missions 2001 and 2025,
// hears a run of bus events and is released: no crash, no leak, no listener left.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "guide/trigger/AtOnceActions.h"
#include "guide/trigger/BusEvents.h"
#include "guide/trigger/CampaignTriggers.h"
#include "guide/trigger/ListenedEvents.h"
#include "guide/trigger/MoveSlgCameraToPos.h"
#include "guide/trigger/SlgColonizeConditions.h"
#include "guide/trigger/StateConditions.h"
#include "guide/trigger/OverlayActions.h"
#include "guide/trigger/ShowMovie.h"
#include "guide/trigger/TriggerManager.h"
#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "tests/fuzz/StillEngine.h"

namespace {

void registerKinds() {
  static const bool done = [] {
    RegisterCampaignTriggers();
    RegisterMapGuideActions();
    RegisterMapGuideConditions();
    RegisterStateConditions();
    RegisterBusEvents();
    RegisterListenedEvents();
    RegisterAtOnceActions();
    RegisterOverlayActions();
    RegisterShowMovie();
    return true;
  }();
  (void)done;
}

std::shared_ptr<Mission> guideMission(std::int16_t sid, std::int8_t type) {
  auto m = std::make_shared<Mission>();
  m->sid = sid;
  m->type = type;
  m->needValue = 1;
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  registerKinds();
  plat::Engine& engine = fuzz_support::stillEngine();
  static Corvane::Trigger::TriggerManager& triggers =
      engine.CreateObject("universe").AddComponent<Corvane::Trigger::TriggerManager>();
  Player::player = std::make_shared<Player>();
  Player::player->Missions(std::make_shared<Player::MissionMap>());
  for (const auto& m : {guideMission(2001, 1), guideMission(2025, 3)}) Player::player->Missions()->insert(m->sid, m);

  if (triggers.loadBytes(std::string_view(reinterpret_cast<const char*>(data), size))) {
    for (const auto& [sid, mission] : *Player::player->Missions()) triggers.initOneTrigger(*mission);
    auto building = std::make_shared<Building>();
    building->type = 1;
    Messenger::Broadcast(EGameEvent::E_buildSelectEvent, building);
    Messenger::Broadcast(EGameEvent::E_BuildOver, building);
    Messenger::Broadcast(EGameEvent::E_TapToContinue);
    Messenger::Broadcast(EGameEvent::E_WhenCamerRotateEnd);
    Messenger::Broadcast(EGameEvent::E_Selected_Plot, std::int32_t{0}, std::int32_t{0});
    triggers.RemoveTrigger(2025);
  }
  triggers.Release();
  Player::player.reset();
  return 0;
}
