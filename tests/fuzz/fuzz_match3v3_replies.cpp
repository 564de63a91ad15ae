// The 3v3 matching replies and pushes (3901 to 3916, 3918, 3948 to 3950, 1371 to
// 1375) and those of the 3v3 loadout manager through the real dispatch into fresh
// managers. A bad body fails that one message (logged), never the client; the room
// list never holds an empty record.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/tables/SampleFactory.h"
#include "player/Player.h"
#include "player/map/SlgManager.h"
#include "player/match3v3/Slg3v3Manager.h"
#include "player/match3v3/SoloManager.h"
#include "social/matching/MapWarStates.h"
#include "social/matching/MatchingManager.h"
#include "strategy/map/Slg_Model.h"
#include "strategy/war/Expedition_Model.h"
#include "strategy/war/InstallCampWar.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"

namespace {

void installMatching() {
  InstallCampWar();
  InstallMapWarStates();
  Player::player = std::make_shared<Player>();
  Player::player->UserId("me");
}

void resetMatching() {
  MatchingManager::ResetForTests();
  Slg3v3Manager::ResetForTests();
  SoloManager::ResetForTests();
  SlgManager::hooks = {};
  Slg_Model::hooks = {};
  Expedition_Model::hooks = {};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  float now = 10.0f;
  resetMatching();
  fuzz_support::setUpBase(now, std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{}), installMatching);
  fuzz_support::dispatchReplyRun(data, size, [] {
    for (const auto& member : MatchingManager::match3v3PlayerList) {
      if (!member) __builtin_trap();
    }
  });
  fuzz_support::resetBase();
  resetMatching();
  return 0;
}
