// The blueprint replies (1236, 1243 to 1247, 1316, 1331 to 1335, 1350, 1352, 1500,
// 1501) through the real dispatch over the blueprint test tables, with a sale and
// an equip pending. The input is a run of messages, each a 16-bit reply id, a
// 16-bit body length and the body; a bad body fails that one message (logged) and
// changes nothing, and no wire count sizes an allocation past the bytes left.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/blueprints/BlueMapManager.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "tests/fuzz/BaseSetting.h"
#include "tests/fuzz/ReplyRun.h"
#include "tests/support/BlueprintTables.h"
#include "tests/support/PlayerViewStub.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static testing_support::PlayerViewStub playerScreens;
  float now = 10.0f;
  fuzz_support::setUpBase(now, testing_support::blueprintTables(), [] {
    InstallShipFactoryManager();
    InstallBlueMapManager();
  });
  Player::player = std::make_shared<Player>();
  playerScreens.currentPanel = [] { return Corvane::UI::UiTag::BlueMap; };
  playerScreens.playBlueprintReveal = [](const BlueMapManager::BlueprintList&, const std::shared_ptr<Blueprint>&) {};
  if (BlueMapManager* manager = BlueMapManager::Find()) {
    manager->Initialize();
    manager->SendBlueprintSell({1, 2});
    manager->SendBlueprintEquip(3, 1);
  }
  fuzz_support::dispatchReplyRun(data, size, [] {});
  fuzz_support::resetBase();
  return 0;
}
