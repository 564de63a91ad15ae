// Replies and pushes of the tactical-weapon service (1056-1059, 1062, 1064, 1065,
// 1079, 1080, 1270-1276) through the real dispatch, on small weapon and weapon-tech
// tables, with the queue's unit timers run between messages. The input is a run of
// messages, each a 16-bit reply id, a 16-bit body length and the body; a bad body
// fails that one message (logged), never the client.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "battle/ammo/AmmoManager.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/TableRows.h"

namespace {

std::shared_ptr<SampleFactory> weaponTables() {
  using testing_support::row;
  auto t = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t type = 1; type <= 7; ++type) {
    auto ammo = row<Ammo>(static_cast<std::int16_t>(100 + type));
    ammo->type = static_cast<std::int8_t>(type);
    ammo->sortId = static_cast<std::uint8_t>(8 - type);
    ammo->buildTime = 10;
    t->ammoSample.Add(ammo);
  }
  for (std::int16_t sid : {201, 202}) {
    auto tech = row<AmmoTech>(sid);
    tech->type = 1;
    tech->level = static_cast<std::int8_t>(sid - 200);
    tech->maxLevel = 2;
    tech->nextLevelSid = sid == 201 ? 202 : 0;
    t->techSample.Add(tech);
  }
  return t;
}

void resetWeapons() { AmmoManager::ResetForTests(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  resetWeapons();
  fuzz_support::setUpBase(now, weaponTables());
  InstallAmmoManager();
  AmmoManager().RegistNetHandler();
  Player::player = std::make_shared<Player>();
  Player::player->Buildings(std::make_shared<Player::BuildingMap>());

  fuzz_support::dispatchReplyRun(data, size, [&] {
    now += 20.0f;
    TimeEventManager::Instance().scan();
    // The loadout holds only owned weapons, the very objects.
    for (const auto& entry : AmmoManager::RealBattleAmmo) {
      const std::shared_ptr<Ammo>* owned = AmmoManager::ammos.find(entry.first);
      if (!owned || *owned != entry.second) __builtin_trap();
    }
  });
  resetWeapons();
  fuzz_support::resetBase();
  return 0;
}
