// The map-war battle replies in the map schema (the ready 4010 with its raw side
// blocks, the end push 4011, the solo loadout 4517) through the real dispatch, with
// the session's own decoders, the fleet's side readers and small unit tables. The
// input is a run of messages, each a 16-bit reply id, a 16-bit body length and the
// body; a bad body fails that one message (logged), never the client.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "battle/ammo/AmmoManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/mapwar/MapWarBlood.h"
#include "battle/session/mapwar/MapWarReplies.h"
#include "core/GeneralManager.h"
#include "fleet/formation/FleetBattleSides.h"
#include "platform/sim/BattleRandom.h"
#include "player/Player.h"
#include "player/map/Slg.h"
#include "tests/fuzz/FleetFuzzTables.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void resetMapWar() {
  mapWarServices() = {};
  MapWarBlood::encode = {};
  BattleManager::ResetForTests();
  AmmoManager::ResetForTests();
  Slg::ResetForTests();
  GeneralManager::ResetForTests();
  Player::player.reset();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = [] {
    fuzz_support::installFleetFuzzTables();
    InstallFleetBattleSides();
    return true;
  }();
  (void)prepared;
  resetMapWar();
  Player::player = std::make_shared<Player>();
  // The scene's part of readying and ending a battle is not this target's.
  MapWarServices& services = mapWarServices();
  services.battleReady = [] {};
  services.onBattleReady = [] {};
  services.onBattleEnd = [](std::shared_ptr<BattleReport>) {};
  // The session's defaults, and the three replies bound as the session and the weapon
  // service bind them (the session's other replies are fuzzed elsewhere).
  InstallMapWarReplies();
  const auto bind = [](std::int16_t id, void (*handler)(Corvane::Net::ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [handler](std::int16_t, Corvane::Net::ByteBuffer& b) { handler(b); });
  };
  bind(4010, &MapWarBattles::CORPS_WAR_MATCH_NPC);
  bind(4011, &MapWarBattles::SLG_BATTLE_END);
  bind(AmmoManager::SET_SOLO_AMMO, &AmmoManager::SET_SOLO_AMMO_RSP);

  fuzz_support::dispatchReplyRun(data, size, [] {
    // The player holds no weapons, so no loadout entry can be kept; a battle is seeded
    // only by a ready reply that was read whole.
    if (!Slg::instance().Ammos.empty()) __builtin_trap();
    if (plat::sim::RunningBattleRandom() && !BattleManager::isSlginBattle) __builtin_trap();
  });
  resetMapWar();
  return 0;
}
