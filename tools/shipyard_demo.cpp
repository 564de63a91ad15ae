// Ship and weapon production against the stand-in game server on loopback: the
// client logs in (3000 -> 1001, a snapshot with both shipyards, three owned ship
// types and empty yard queues); on the shipyard screen's model it taps the selected
// ship cell and holds it for the first delay and three intervals (3003/10 with counts
// 1 and 3, each answered by 1004); it prints the queue, the ships and the population,
// lets the units finish (each reported with 3009/1 and answered by 1014) and prints
// them again; then it queues weapons (3013/5 -> 1056) and finishes them for coin
// (3009/40 -> 1059). Every request and reply is printed with its bytes. Exits 0 when
// every reply came and was applied.
//
//   shipyard_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/production/ProduceHold.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "base/shipyard/screen/ShipFactory_Model.h"
#include "battle/ammo/AmmoManager.h"
#include "core/GeneralManager.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "platform/core/Engine.h"
#include "platform/res/Package.h"
#include "player/Player.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/ShipyardWire.h"
#include "tests/support/TableRows.h"
#include "tests/support/UnitWire.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using testing_support::Bytes;
using testing_support::FakeGameServer;
using testing_support::ServerRequest;

constexpr std::int16_t kSmallYardRow = 201, kHeavyYardRow = 301, kShipRow = 3101, kWeaponRow = 6101, kGunRow = 7101;
constexpr std::int8_t kShipType = 3, kWeaponType = 1;
constexpr std::int32_t kUnitSeconds = 5, kUnitPop = 2, kUnitMetal = 10, kWeaponSeconds = 8;
constexpr std::int16_t kOwned = 4;
constexpr std::int16_t kWeaponReq = 3013, kBuildAllReq = 3009;
constexpr float kFrame = 0.125f, kDelay = 0.5f, kInterval = 0.2f;

// What the stand-in server keeps of the queued ships and weapons.
struct ServerState {
  std::int32_t queuedShips = 0;
  std::int16_t ownedShips = kOwned;
  std::int32_t queuedWeapons = 0;
  std::int32_t metal = 1000;
};

std::vector<testing_support::Frame> one(std::int16_t id, const Bytes& body) {
  return {FakeGameServer::reply(id, body.data())};
}

void script(FakeGameServer& server, ServerState& state) {
  server.on(ShipFactoryManager::SHIP_BUY_REQ, 10, [&state](const ServerRequest& r) {
    // ids (3 bytes), queue index, ship type, int32 count.
    const std::int32_t count = r.payload[5] | (r.payload[6] << 8) | (r.payload[7] << 16) | (r.payload[8] << 24);
    state.queuedShips += count;
    state.metal -= count * kUnitMetal;
    Bytes body;
    body.b(true).i32(state.metal).i32((state.ownedShips + state.queuedShips) * kUnitPop);
    testing_support::writeQueueEntry(body, {.type = kShipType,
                                            .count = static_cast<std::int16_t>(state.queuedShips),
                                            .order = 1,
                                            .buildTime = kUnitSeconds,
                                            .allTime = state.queuedShips * kUnitSeconds});
    return one(ShipFactoryManager::SHIP_BUY_RSP, body);
  });
  server.on(ShipFactoryManager::BUILD_ALL_REQ, 1, [&state](const ServerRequest&) {
    --state.queuedShips;
    ++state.ownedShips;
    Bytes body;
    body.b(true).i8(kShipType).i16(state.ownedShips);
    return one(ShipFactoryManager::SHIP_BUILD_OVER_RSP, body);
  });
  server.on(kWeaponReq, 5, [&state](const ServerRequest& r) {
    const std::int32_t count = r.payload[4] | (r.payload[5] << 8) | (r.payload[6] << 16) | (r.payload[7] << 24);
    state.queuedWeapons += count;
    Bytes body;
    body.b(true).i32(500).i32(state.metal).i32(state.queuedWeapons);
    testing_support::writeQueueEntry(body, {.type = kWeaponType,
                                            .count = static_cast<std::int16_t>(state.queuedWeapons),
                                            .order = 1,
                                            .buildTime = kWeaponSeconds,
                                            .allTime = state.queuedWeapons * kWeaponSeconds});
    return one(AmmoManager::AMMO_BUY_RSP, body);
  });
  server.on(kBuildAllReq, 40, [&state](const ServerRequest&) {
    Bytes body;
    body.b(true).i32(80).i8(1).i16(kWeaponRow).i32(state.queuedWeapons).b(false).i8(0);
    state.queuedWeapons = 0;
    return one(AmmoManager::AMMO_FINISH_RSP, body);
  });
}

std::shared_ptr<SampleFactory> tables() {
  using testing_support::row;
  auto t = testing_support::playerSampleTables();
  for (auto [sid, type] : {std::pair<std::int16_t, std::int8_t>{kSmallYardRow, ShipFactoryManager::kSmallYard},
                           {kHeavyYardRow, ShipFactoryManager::kHeavyYard}}) {
    auto yard = row<FactoryBuilding>(sid);
    yard->type = type;
    yard->level = 1;
    t->buildingSample.Add(yard);
  }
  auto ship = row<Ship>(kShipRow);
  ship->kind = Ship::KIND_NORMAL;
  ship->type = kShipType;
  ship->produceType = 1;
  ship->buildTime = kUnitSeconds;
  ship->needPop = kUnitPop;
  ship->needMetal = kUnitMetal;
  ship->name = "ship_frigate";
  // The ship's details list its weapon.
  auto gun = row<Weapon>(kGunRow);
  gun->attackType = Weapon::CANNON;
  gun->shutCount = 1;
  gun->atk = 15;
  gun->attackcd = 2;
  t->weaponSample.Add(gun);
  ship->weapon = std::to_string(kGunRow);
  t->shipSample.Add(ship);
  // The row's init looked the weapon up in the tables of the process, which are not these yet.
  ship->weapons = {gun};
  auto weapon = row<Ammo>(kWeaponRow);
  weapon->type = kWeaponType;
  weapon->buildTime = kWeaponSeconds;
  weapon->name = "ammo_torpedo";
  t->ammoSample.Add(weapon);
  return t;
}

// The coin prices of remaining times, read as the boot reads them: the sample package's
// plain "contents.xml".
void loadPriceTables() {
  auto package = std::make_shared<plat::Package>(std::filesystem::path(CORVANE_TEST_DATA_DIR) / "package");
  const SampleFactory reader(TableSettings{}, [package](std::string_view name) -> std::optional<std::string> {
    if (!package->contains(name)) return std::nullopt;
    return package->readBytes(name);
  });
  GameContents::initContents(reader);
}

testing_support::SnapshotValues snapshot() {
  testing_support::SnapshotValues s;
  s.metal = 1000;
  s.crystal = 1000;
  s.coin = 120;
  s.buildings = {{101, false}, {157, false}, {kSmallYardRow, false}, {kHeavyYardRow, false}};
  Corvane::Net::ByteBuffer ships;
  testing_support::writeShipList(ships, {{kShipRow, {.count = kOwned}}});
  s.ownedShips = ships.byteArry();
  Bytes queues;
  testing_support::writeShipyardQueueSet(queues, {{0, ShipFactoryManager::kSmallYard, {}}, {1, ShipFactoryManager::kHeavyYard, {}}});
  s.shipyardQueues = queues.data();
  return s;
}

void printState(const ShipFactory_Model& screen, const char* title) {
  ShipFactoryManager& service = *ShipFactoryManager::Find();
  std::printf("-- %s\n", title);
  std::printf("   queue:");
  bool any = false;
  if (const auto& queue = service.curFactoryPipeline()) {
    for (const auto& entry : queue->buildList) {
      any = true;
      std::printf(" [type %d x %d, %d s a unit]", entry->m_type, entry->m_buildCount, entry->m_buildTime);
    }
    std::printf("%s, %.0f s to go\n", any ? "" : " (empty)", queue->GetRemainTime());
  }
  std::printf("   ships:");
  for (const auto& [type, ship] : *service.Ships()) std::printf(" [type %d: %d]", type, ship->Count());
  std::printf("\n   population %s (service %d), metal %d\n", screen.ShipCapLabelProperty.get().c_str(),
              service.getCurrentShipCap(), Player::player->Metal());
}

void printWeapons(const char* title) {
  std::printf("-- %s\n   weapons:", title);
  for (const auto& ammo : AmmoManager::getAllAmmos()) std::printf(" [type %d: %d]", ammo->type, ammo->Count);
  std::printf("\n   queue entries %zu, units counted %d, coin %d\n", AmmoManager::ammoPipeline().buildList.size(),
              AmmoManager::currentCount, Player::player->Coin());
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: shipyard_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "Ships ordered by a tap and a held press, the queue, ships and population before and after\n"
    "they finish, weapons finished for coin; every request and reply with its ids.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "shipyard_demo");
  if (!wait) return 2;
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "shipyard_demo: %s\n", what);
    return 1;
  };

  testing_support::Harness stage;
  float now = 1.0f;
  setTimerClock([&now] { return now; });
  SampleFactoryComponent::setTables(tables());
  loadPriceTables();
  InstallShipFactoryManager();
  InstallAmmoManager();

  ServerState state;
  FakeGameServer server(snapshot());
  script(server, state);
  demo_support::DemoGameClient client(*wait, true);
  if (!client.login(server, "shipyard_demo")) return 1;
  ShipFactoryManager& service = *ShipFactoryManager::Find();
  // The buys' answers counted as the client applies them: the local queue and
  // population move before the answer, which re-times the queue when it lands.
  int buyAnswers = 0;
  const auto applyBuyAnswer = GeneralManager::FindHandler(ShipFactoryManager::SHIP_BUY_RSP);
  GeneralManager::RegistProtocal(ShipFactoryManager::SHIP_BUY_RSP,
                                 [&buyAnswers, applyBuyAnswer](std::int16_t id, Corvane::Net::ByteBuffer& b) {
                                   if (applyBuyAnswer) applyBuyAnswer(id, b);
                                   ++buyAnswers;
                                 });

  // The screen's model as the shown panel has it, without the panel's widgets.
  ShipFactory_Model screen{plat::Ref<ShipFactory_View>()};
  screen.AddListener();
  screen.MaxShipCap(Player::player->getMaxShipCap());
  screen.ShipCap(service.getCurrentShipCap());
  screen.initAllShipyads();
  if (!screen.lastSelected()) return fail("the small yard shows no ship cell");
  printState(screen, "after login, small yard shown");

  // A tap on the selected cell.
  screen.buttons.SelectItem(0);
  if (!client.pumpUntil([&] { return buyAnswers == 1 && state.queuedShips == 1 && screen.ShipCap() == (kOwned + 1) * kUnitPop; })) {
    return fail("the tap's buy was not answered");
  }
  // A hold on the cell: the first delay and three intervals, at 0.125 s frames.
  plat::GameObject& cellObject = stage.engine().CreateObject("ship cell");
  screen.lastSelected()->ItemObjectInit(cellObject);
  ProduceHold& hold = screen.hold;
  hold.Start(kDelay, kInterval);
  for (int frame = 0; frame < 10; ++frame) hold.Step({true, true, &cellObject, false, kFrame});
  hold.Step({false, false, nullptr, false, kFrame});
  if (!client.pumpUntil([&] { return buyAnswers == 2 && state.queuedShips == 4 && screen.ShipCap() == (kOwned + 4) * kUnitPop; })) {
    return fail("the hold's buy was not answered");
  }
  printState(screen, "after a tap and a hold (3003/10 x1 -> 1004, 3003/10 x3 -> 1004)");

  for (int unit = 0; unit < 4; ++unit) {
    now += static_cast<float>(kUnitSeconds) + 0.1f;
    TimeEventManager::Instance().scan();
    if (!client.pumpUntil([&] { return state.ownedShips == kOwned + unit + 1 &&
                                       service.Ships()->at(kShipType)->Count() == kOwned + unit + 1; })) {
      return fail("a finished unit was not answered");
    }
  }
  printState(screen, "after the units finished (3009/1 -> 1014, four times)");

  AmmoManager::SendBuyAmmo(kWeaponType, 5);
  if (!client.pumpUntil([&] { return AmmoManager::currentCount == 5 && !AmmoManager::ammoPipeline().buildList.empty(); })) {
    return fail("the weapon buy was not answered");
  }
  printWeapons("after queueing weapons (3013/5 -> 1056)");
  AmmoManager::SendFinishNow();
  if (!client.pumpUntil([&] { return AmmoManager::ammoPipeline().buildList.empty() && Player::player->Coin() == 80; })) {
    return fail("the weapons' finish was not answered");
  }
  printWeapons("after finishing them for coin (3009/40 -> 1059)");

  const auto weapons = AmmoManager::getAllAmmos();
  const bool done = service.Ships()->at(kShipType)->Count() == kOwned + 4 && service.curFactoryPipeline()->buildList.empty() &&
                    screen.ShipCap() == (kOwned + 4) * kUnitPop && weapons.size() == 1 && weapons.front()->Count == 5;
  screen.RemoveListener();
  GeneralManager::ResetForTests();
  Player::player.reset();
  TimeEventManager::Instance().Release();
  setTimerClock({});
  std::printf(done ? "shipyard_demo: ok\n" : "shipyard_demo: the end state is not as expected\n");
  return done ? 0 : 1;
}
