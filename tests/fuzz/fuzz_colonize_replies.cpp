// The colonize replies on received bytes: the first byte picks the reply (the
// shape answer 1555, the shape list 1556, one of the colonize manager's
// replies or a skin reply 3101-3105), the rest is its body, applied to two held
// stations, one of them upgrading, and two table skins. Any bytes give a
// change, a refused body or a clean
// ByteBufferError, never a crash.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "core/tables/rows/Refinery.h"
#include "core/timer/TimeEventManager.h"
#include "net/ByteBuffer.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/ShipStateManger.h"
#include "strategy/colonize/SkinManager.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitTables.h"

namespace {

using Reply = void (*)(Corvane::Net::ByteBuffer&);

// The first input byte modulo the 28 entries picks the handler, so the order here is part of the
// input format: moving or inserting an entry makes stored inputs reach other replies.
const Reply kReplies[] = {
    ShipStateManger::SaveShipState,     ShipStateManger::RefreshAllColonizeSate, ColonizeManager::OnProduce,
    ColonizeManager::OnProduceExecute,  ColonizeManager::OnProduceCancel,        ColonizeManager::OnProduceFinish,
    ColonizeManager::OnProduced,        ColonizeManager::OnUpgrade,              ColonizeManager::OnUpgradeOver,
    ColonizeManager::OnFinishUpgrade,   ColonizeManager::OnCancelUpgrade,        ColonizeManager::OnDelete,
    ColonizeManager::OnFix,             ColonizeManager::OnFixExecute,           ColonizeManager::OnFixFinish,
    ColonizeManager::OnFixCancel,       ColonizeManager::OnTurretFix,            ColonizeManager::OnRefineFix,
    ColonizeManager::OnResCollect,      ColonizeManager::OnCollectHulk,          ColonizeManager::OnChange,
    ColonizeManager::OnChangeEditor,    ColonizeManager::OnChangeName,           SkinManager::BUY_SKIN_RSP,
    SkinManager::USE_SKIN_RSP,          SkinManager::REVERSE_SKIN_RSP,           SkinManager::HAVE_SKIN_RSP,
    SkinManager::ALL_SKIN_RSP,
};

// Sets up what outlasts a single input, the tables and the hooks. State hanging on the player is
// rebuilt by installPlayer instead.
void installOnce() {
  plat::log::setEcho(false);
  auto tables = testing_support::unitTables();
  tables->guardSatelliteSample.Add(testing_support::row<GuardSatellite>(651));
  for (std::int16_t sid : {1001, 1002}) tables->skinSameple.Add(testing_support::row<Skin>(sid));
  tables->colonizeStation.Add(testing_support::row<ColonizeStation>(501));
  ShipStateManger::hooks.warning = [](const std::string&) {};
  // Looks the player up when called, not when installed, because each input replaces
  // Player::player. The answer is thus the current input's station 11, the upgrading one.
  ShipStateManger::hooks.shownStation = [] { return Player::player->getColonizeStationByUID(11); };
  // Has to be a reference: the assignments below must land in the manager's own static hooks, not
  // in a copy.
  auto& hooks = ColonizeManager::hooks;
  hooks.warning = [](const std::string&) {};
  hooks.success = [](const std::string&) {};
  hooks.playSound = [](const std::string&) {};
  hooks.freeUpgradeWorker = [](std::int32_t) {};
  SkinManager::hooks.warning = [](const std::string&, bool) {};
  SkinManager::hooks.success = [](const std::string&) {};
  hooks.marchStations = [] { return std::vector<ColonizeManager::StationPtr>{}; };
}

// A fresh player for each input: stations 11 (upgrading) and 12.
void installPlayer() {
  // Comes first, so that the release cannot touch the upgrade event initialised further down.
  TimeEventManager::Instance().Release();
  Player::player = std::make_shared<Player>();
  auto list = std::make_shared<Player::StationList>();
  // Both stations are built from row 501, the one installOnce registers, and are told apart by
  // uid. The order matters too, since the upgrade is attached to the front of the list.
  for (std::int32_t uid : {11, 12}) {
    auto station = testing_support::row<ColonizeStation>(501);
    station->uid = uid;
    auto refine = testing_support::row<RefineBuilding>(1501);
    refine->type = 3;
    station->buildings.insert(3, refine);
    list->push_back(station);
  }
  auto upgrade = std::make_shared<ColonizeShipUpgradeEvent>();
  // Must name the same station that receives the event below: the loop pushes 11 first, so
  // list->front() is station 11.
  upgrade->shipUid = 11;
  upgrade->InitEvent(30, 60);
  list->front()->colonizeUpgradeEvent = upgrade;
  Player::player->ColonizeStationList(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    installOnce();
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  // Runs before every reply, so changes a handler made to the previous player or its stations,
  // even when it threw halfway, do not reach this input.
  installPlayer();
  // The size check above keeps data + 1 within the input; a one-byte input gives an empty body.
  Corvane::Net::ByteBuffer buffer(std::vector<std::uint8_t>(data + 1, data + size));
  try {
    // For example, a first byte of 30 gives 30 % 28 = 2, which is OnProduce. Only ByteBufferError
    // is caught, so an exception of another type escapes and ends the run as a failure.
    kReplies[data[0] % std::size(kReplies)](buffer);
  } catch (const Corvane::Net::ByteBufferError&) {
  }
  return 0;
}
