// The camp war's replies (3925 to 3928, push 3951, 4534) and those of the least
// solo, 3v3 and ranking managers it brings (4507, 4533, 3212, 1380) through the real
// dispatch. A bad body fails that one message (logged), never the client; a rate
// is always a text of a number.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "player/map/Slg.h"
#include "player/match3v3/SoloManager.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/GalaxyBattleManager.h"
#include "strategy/war/InstallCampWar.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void installCampWar() {
  InstallCampWar();
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
}

void resetCampWar() {
  GalaxyBattleManager::ResetForTests();
  SoloManager::ResetForTests();
  Slg_Model::ResetForTests();
  Slg::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  resetCampWar();
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}), installCampWar);
  fuzz_support::dispatchReplyRun(data, size, [] {
    for (const std::string* rate : {&GalaxyBattleManager::teamAPercent, &GalaxyBattleManager::teamBPercent}) {
      if (!GalaxyBattleManager::playerInfo.empty() && rate->empty()) __builtin_trap();
    }
  });
  now += 1.0f;  // the delayed answer of the colonize ships
  TimeEventManager::Instance().scan();
  fuzz_support::resetBase();
  resetCampWar();
  return 0;
}
