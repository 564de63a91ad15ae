// The station economy against the stand-in game server on loopback: the
// client logs in (3000 -> 1001, the snapshot with its buildings), upgrades the
// shipyard (3002/3 -> 1013) and finishes the upgrade for coin (3009/4 ->
// 1017), printing each request and reply by its ids and, after each step, the
// building levels, their timers (remaining/total), the workers, metal,
// crystal and coin. Exits 0 when every reply came and was applied.
//
//   buildings_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/buildings/BuildingManager.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "tests/support/BuildingTables.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/PlayerSampleTables.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;
using testing_support::FakeGameServer;
using testing_support::ServerRequest;
using testing_support::sidOf;

constexpr std::int8_t kShipyard = Building::BLD_SHIP_FACTORY;
constexpr std::int32_t kUpgradeSeconds = 180;

void printState(const char* title) {
  const Player& p = *Player::player;
  std::printf("-- %s\n", title);
  for (const auto& [type, b] : *p.Buildings()) {
    if (!b) continue;
    std::printf("   building %d level %d", type, b->level);
    if (b->upgradeEvent) {
      std::printf("  timer %.0f/%.0f s", b->upgradeEvent->RemainTime(), b->upgradeEvent->allTime);
    }
    std::printf("\n");
  }
  std::printf("   workers %d free of %d, jobs %zu\n", SCVManager::AvaliableCount(), SCVManager::TotalCount(),
              SCVManager::workingSCVs().size());
  std::printf("   metal %d  crystal %d  coin %d\n", p.Metal(), p.Crystal(), p.Coin());
}

// The server's answers to the two building requests.
void script(FakeGameServer& server) {
  server.on(BuildingManager::BUILD_BUILDING_REQ, 3, [](const ServerRequest&) {
    Bytes body;
    body.b(true).i32(4800).i32(1900);  // metal and crystal after the price
    body.i16(sidOf(kShipyard, 1)).b(true).i8(kShipyard).b(false).i32(kUpgradeSeconds).i32(kUpgradeSeconds);
    return std::vector<testing_support::Frame>{FakeGameServer::reply(BuildingManager::BUILD_BUILDING_RSP, body.data())};
  });
  server.on(BuildingManager::BUILD_ALL_REQ, 4, [](const ServerRequest&) {
    Bytes body;
    body.b(true).i32(97);  // coin after the price
    body.i16(sidOf(kShipyard, 2)).b(false);
    return std::vector<testing_support::Frame>{FakeGameServer::reply(BuildingManager::BUILD_FINISH_RSP, body.data())};
  });
}

testing_support::SnapshotValues snapshot() {
  testing_support::SnapshotValues s;
  s.metal = 5000;
  s.crystal = 2000;
  s.coin = 120;
  s.workers = 2;
  s.buildings = {{sidOf(Building::BLD_COMMAND_CENTER, 3), false},
                 {sidOf(Building::BLD_STORE_CRYSTAL, 2), false},
                 {sidOf(Building::BLD_STORE_METAL, 1), false},
                 {sidOf(kShipyard, 1), false}};
  return s;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: buildings_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "The station economy against the stand-in game server: the login, the shipyard upgraded and\n"
    "finished for coin; each request and reply by its ids, then the buildings' levels, timers,\n"
    "workers, metal, crystal and coin.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "buildings_demo");
  if (!wait) return 2;

  auto tables = testing_support::playerSampleTables();
  using testing_support::level;
  tables->buildingSample.Add(level<CenterBuilding>(Building::BLD_COMMAND_CENTER, 3, 3));
  for (int lv = 1; lv <= 2; ++lv) {
    tables->buildingSample.Add(level<FactoryBuilding>(kShipyard, lv, 2));
    tables->buildingSample.Add(level<StoreBuilding>(Building::BLD_STORE_CRYSTAL, lv, 2));
    tables->buildingSample.Add(level<StoreBuilding>(Building::BLD_STORE_METAL, lv, 2));
  }
  SampleFactoryComponent::setTables(tables);

  FakeGameServer server(snapshot());
  script(server);

  demo_support::DemoGameClient client(*wait, false);
  if (!client.login(server, "buildings_demo")) return 1;
  printState("after login");

  BuildingManager::SendBuildingUpgrade(*Player::player->Buildings()->at(kShipyard));
  const auto upgrading = [] {
    const auto& b = Player::player->Buildings()->at(kShipyard);
    return b->upgradeEvent != nullptr;
  };
  if (!client.pumpUntil(upgrading)) {
    std::fprintf(stderr, "buildings_demo: the upgrade was not answered\n");
    return 1;
  }
  printState("after the upgrade (3002/3 -> 1013)");

  BuildingManager::SendBuildingFinishNow(kShipyard);
  if (!client.pumpUntil([] { return Player::player->Buildings()->at(kShipyard)->level == 2; })) {
    std::fprintf(stderr, "buildings_demo: the finish-now was not answered\n");
    return 1;
  }
  printState("after finishing for coin (3009/4 -> 1017)");

  const bool done = SCVManager::workingSCVs().empty() && TimeEventManager::Instance().count() == 0 &&
                    Player::player->Coin() == 97;
  Player::player.reset();
  TimeEventManager::Instance().Release();
  return done ? 0 : 1;
}
