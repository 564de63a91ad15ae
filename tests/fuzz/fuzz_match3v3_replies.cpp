// The 3v3 matching replies and pushes (3901 to 3916, 3918, 3948 to 3950, 1371 to
// 1375) and those of the 3v3 loadout manager through the real dispatch into fresh
// managers, and the ammo block of the map battle's ready reply (4010) as the session
// hands it to the installed loadout, on a small weapon table. A bad body fails that
// one message (logged), never the client; the room list never holds an empty record
// and the battle weapons are slotted ones, read by their own type.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/InstallMatch3v3Loadout.h"
#include "social/matching/InstallMatch3v3Screens.h"
#include "social/matching/MapWarStates.h"
#include "social/matching/MatchingManager.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/Expedition_Model.h"
#include "strategy/war/InstallCampWar.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/TableRows.h"

namespace {

// Weapon rows 41-45: two of type 2, sort ids out of row order.
std::shared_ptr<SampleFactory> matchTables() {
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  const std::int8_t types[] = {1, 2, 2, 3, 4};
  for (std::int16_t i = 0; i < 5; ++i) {
    auto ammo = testing_support::row<Ammo>(static_cast<std::int16_t>(41 + i));
    ammo->type = types[i];
    ammo->sortId = static_cast<std::uint8_t>(5 - i);
    t->ammoSample.Add(ammo);
  }
  return t;
}

void installMatching() {
  InstallCampWar();
  InstallMatch3v3Screens();
  InstallMapWarStates();
  InstallMatch3v3Loadout();
  // 4010's message and side blocks are the map-war target's; here its body is the
  // ammo block the session reads last.
  GeneralManager::RegistProtocal(4010, [](std::int16_t, Corvane::Net::ByteBuffer& body) {
    if (mapWarServices().BytesReadAmmos) mapWarServices().BytesReadAmmos(body);
  });
  Slg::instance().CurSlgType = SlgType::Slg3V3War;
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
}

void checkWeapons() {
  for (const auto& [type, ammo] : Slg3v3Manager::BattleAmmo()) {
    if (!ammo || ammo->type != type || ammo->PosIndex == 0) __builtin_trap();
  }
  for (const auto& [type, ammo] : Slg3v3Manager::Ammos()) {
    if (!ammo || ammo->type != type) __builtin_trap();
  }
  for (const auto& [type, ammo] : AmmoManager::RealBattleAmmo) {
    const std::shared_ptr<Ammo>* slotted = Slg3v3Manager::BattleAmmo().find(type);
    if (!slotted || *slotted != ammo) __builtin_trap();
  }
}

void resetMatching() {
  MatchingManager::ResetForTests();
  Slg3v3Manager::ResetForTests();
  SoloManager::ResetForTests();
  UninstallMatch3v3Screens();
  Expedition_Model::hooks = {};
  mapWarServices() = {};
  ShipFactoryManager::threeVsThreeShips = nullptr;
  AmmoManager::ResetForTests();
  Slg::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  resetMatching();
  fuzz_support::setUpBase(now, matchTables(), installMatching);
  fuzz_support::dispatchReplyRun(data, size, [] {
    for (const auto& member : MatchingManager::match3v3PlayerList) {
      if (!member) __builtin_trap();
    }
    checkWeapons();
  });
  fuzz_support::resetBase();
  resetMatching();
  return 0;
}
