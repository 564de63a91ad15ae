// Turret production and deployment against the stand-in game server on loopback:
// the client logs in (3000 -> 1001, a snapshot with the turret factory and the home
// station), produces a turret (3011/1 -> 1033), lets the production timer end (its
// time-over sends 3009/15 -> 1039, and the server's 1042 adds the turret), installs
// it in slot 0 of the home station shown on the stage (3012/1 -> 1037) and takes it
// out again (3012/2 -> 1036). Every request and reply is printed with its bytes; after
// each step the warehouse turret tab's first page and the station's slots. Exits 0
// when every reply came and was applied.
//
//   turrets_demo [--seconds S]   (S: the longest wait for one reply, default 10)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/turrets/TurretManager.h"
#include "base/turrets/tabs/TurretPanel.h"
#include "base/workers/SCVManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/Harness.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/TableRows.h"
#include "tools/DemoGameClient.h"
#include "tools/ToolHelp.h"

namespace {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;
using testing_support::FakeGameServer;
using testing_support::ServerRequest;

// These ids tie the two sides of the run together: kTurret is the Fort row's key and the number
// sent in the server's replies, kFactory and kStationRow are table rows that the snapshot refers
// to. Changing an id here keeps tables, snapshot and script in step.
constexpr std::int16_t kTurret = 3001, kFactory = 7201, kStationRow = 501;
// kHome is the station's uid, apart from its table row 501. kNewUid is the one uid the script ever
// hands out, so the run can produce a single turret. kProduceSeconds serves the table row, the
// reply and the clock jump in main alike.
constexpr std::int32_t kHome = 11, kNewUid = 5001, kProduceSeconds = 30;
constexpr std::int8_t kSlot = 0;

// The warehouse turret tab's page 1 and the station's slots.
void printState(TurretPanel_Model& tab, const char* title) {
  TurretManager& turrets = *TurretManager::Find();
  std::printf("-- %s\n", title);
  // Refreshed on every print, so the list is read after the step just made and not as an earlier
  // print left it.
  tab.Refresh(1);
  std::printf("   turret tab page %s:", tab.PageProperty.get().c_str());
  bool any = false;
  for (const auto& cell : tab.List.items()) {
    // A page may hold cells without an item. They are skipped without setting `any`, so a page of
    // nothing but such cells still prints "(empty)".
    if (!cell->HasItem() || !cell->m_turret()) continue;
    any = true;
    std::printf(" [uid %d %s, %s%s]", cell->m_turret()->uid, cell->TurretLevel().c_str(),
                cell->InstallStatus().c_str(), cell->IsNew() ? ", new" : "");
  }
  if (!any) std::printf(" (empty)");
  std::printf("\n");
  for (const auto& station : Player::player->ColonizeStationList()) {
    std::printf("   station %d slots unlocked \"%s\", energy %d/%d:", station->uid, station->unlockAmm.c_str(),
                station->currentPopNum(), station->popNum());
    if (station->forts->empty()) std::printf(" (no turret)");
    // A slot present in the map with a null turret prints as turret 0.
    for (const auto& [slot, fort] : *station->forts) std::printf(" slot %d = turret %d", slot, fort ? fort->uid : 0);
    std::printf("\n");
  }
  std::printf("   production jobs %zu, workers %d free of %d, crystal %d\n", turrets.TurretProduceEvents().size(),
              SCVManager::AvaliableCount(), SCVManager::TotalCount(), Player::player->Crystal());
}

// Handlers return a list of frames because one request may bring several messages; this wraps the
// single-message case.
std::vector<testing_support::Frame> one(std::int16_t id, const Bytes& body) {
  return {FakeGameServer::reply(id, body.data())};
}

// The server's answers to the turret requests.
void script(FakeGameServer& server) {
  // The handlers ignore the request's contents and answer with fixed values. The order and width
  // of the writes are the message layout: an i32 put where an i16 stands would shift every field
  // after it.
  server.on(TurretManager::TURRET_REQ, 1, [](const ServerRequest&) {
    Bytes body;
    body.b(true).i16(kTurret).i32(kNewUid).i32(kProduceSeconds).i32(kProduceSeconds).i32(1900);
    return one(TurretManager::TURRET_BUILD_RSP, body);
  });
  // One request, two frames: the job's end first, then the turret itself. main waits for the
  // turret list to fill, which the second frame brings about.
  server.on(TurretManager::BUILD_ALL_REQ, 15, [](const ServerRequest&) {
    Bytes done;
    done.b(true);
    Bytes added;
    added.i8(1).i16(kTurret).i32(kNewUid).i8(-1).b(false);
    return std::vector<testing_support::Frame>{FakeGameServer::reply(TurretManager::TURRET_BLD_DONE_RSP, done.data()),
                                               FakeGameServer::reply(TurretManager::TURRET_ADD, added.data())};
  });
  // The slot in the reply is kSlot and not the one requested, so main has to install into kSlot
  // for its wait on that slot to end.
  server.on(TurretManager::COLONIZE_ALL_REQ, 1, [](const ServerRequest&) {
    Bytes body;
    body.b(true).i32(kNewUid).i8(kSlot);
    return one(TurretManager::TURRET_INSTALL_RSP, body);
  });
  server.on(TurretManager::COLONIZE_ALL_REQ, 2, [](const ServerRequest&) {
    Bytes body;
    body.b(true);
    return one(TurretManager::TURRET_UNINSTALL_RSP, body);
  });
}

// Adds to the shared player tables the three rows this run needs. The turret's needPop of 2 lies
// within the station's _popNum of 10, and slot 0 is among the station's "0,1,2".
std::shared_ptr<SampleFactory> tables() {
  using testing_support::row;
  auto t = testing_support::playerSampleTables();
  auto fort = row<Fort>(kTurret);
  fort->name = "fort_a";
  fort->level = 1;
  fort->needPop = 2;
  fort->buildTime = kProduceSeconds;
  t->fortSample.Add(fort);
  auto factory = row<AmmunitionBuilding>(kFactory);
  factory->type = Building::BLD_TURRETFACTORY;
  factory->level = 1;
  factory->turretMaxCount = 2;
  t->buildingSample.Add(factory);
  auto station = row<ColonizeStation>(kStationRow);
  station->type = 1;
  station->unlockAmm = "0,1,2";
  station->_popNum = 10;
  t->colonizeStation.Add(station);
  return t;
}

testing_support::SnapshotValues snapshot() {
  testing_support::SnapshotValues s;
  s.metal = 5000;
  s.crystal = 2000;
  s.coin = 120;
  s.workers = 2;
  s.buildings = {{101, false}, {kFactory, false}};
  // Table row first, then uid: the station is described by row 501 and looked up later as uid 11.
  s.stations = {{kStationRow, kHome}};
  return s;
}

}  // namespace

// What --help prints: a short form of the tool's section in docs/tools.md.
constexpr const char* kHelp =
    "usage: turrets_demo [--seconds S]\n"
    "  --seconds S   the longest wait for one reply (default 10)\n"
    "A turret produced, its timer ended, installed in the home station and taken out, against\n"
    "the stand-in game server; each request and reply with its bytes, then the turret tab's\n"
    "first page and the station's slots.\n"
    "See docs/tools.md.\n";

int main(int argc, char** argv) {
  if (tool_help::Asked(argc, argv, kHelp)) return 0;
  const auto wait = demo_support::WaitArgument(argc, argv, "turrets_demo");
  // A bad argument exits with 2, a failed run with 1.
  if (!wait) return 2;
  const auto fail = [](const char* what) {
    std::fprintf(stderr, "turrets_demo: %s\n", what);
    return 1;
  };

  testing_support::Harness stage;
  float now = 1.0f;
  // The clock reads the local `now` by reference, so assigning to `now` moves time for the timers
  // without any real waiting. The last setTimerClock call drops this reference before `now` goes
  // out of scope.
  setTimerClock([&now] { return now; });
  SampleFactoryComponent::setTables(tables());

  FakeGameServer server(snapshot());
  // Handlers and tables are in place before the login, ahead of the first request and of the
  // snapshot that names the rows.
  script(server);
  demo_support::DemoGameClient client(*wait, true);
  if (!client.login(server, "turrets_demo")) return 1;
  TurretManager& turrets = *TurretManager::Find();
  TurretPanel_Model tab;
  printState(tab, "after login");

  turrets.SendProduceTurret(kTurret);
  if (!client.pumpUntil([&] { return turrets.GetTurretProduceEvent(kNewUid) != nullptr; })) {
    return fail("the production was not answered");
  }
  printState(tab, "after producing (3011/1 -> 1033)");

  // From 1 to 32: a 30 s job begun at 1 is due at 31, so the jump lands a second past its end.
  now += static_cast<float>(kProduceSeconds) + 1.0f;
  TimeEventManager::Instance().scan();
  if (!client.pumpUntil([&] { return turrets.FortList().size() == 1; })) return fail("the produced turret did not come");
  printState(tab, "after the timer ended (3009/15 -> 1039, 1042)");

  // The home station on the colonize stage, as the deployment screen shows it.
  auto home = Player::player->getColonizeStationByUID(kHome);
  auto& ship = stage.engine().CreateObject("home").AddComponent<ColonizeShipBehaviour>();
  ship.colonizeStation = home;
  // Neither InstallTurret nor UnInstallTurret is given a station, only a slot, so the current ship
  // is set before both calls.
  ColonizeShipBehaviour::current = &ship;
  // A false return means the client itself turned the install down, which is reported apart from a
  // reply that never came.
  if (!turrets.InstallTurret(kSlot, turrets.FortList().front())) return fail("the install was refused on the client");
  if (!client.pumpUntil([&] { return home->forts->contains(kSlot); })) return fail("the install was not answered");
  printState(tab, "after installing in slot 0 (3012/1 -> 1037)");

  bool removed = false;
  // Subscribed before the request goes out, so the event can't be missed. `removed` is declared
  // first and therefore outlives the subscription whose listener writes to it.
  auto heard = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_OnUninstallTurret_Success, Listener<>(&removed, "demo", [&removed] { removed = true; })));
  turrets.UnInstallTurret(kSlot);
  if (!client.pumpUntil([&] { return removed; })) return fail("the uninstall was not answered");
  printState(tab, "after taking it out (3012/2 -> 1036)");

  // The turret must be back in the list, the slot empty, no job left and every worker free. This
  // is worked out before the teardown below, which drops the state it reads.
  const bool done = turrets.FortList().size() == 1 && home->forts->empty() && turrets.TurretProduceEvents().empty() &&
                    SCVManager::AvaliableCount() == SCVManager::TotalCount();
  // Cleared while the stage still owns the component it points to.
  ColonizeShipBehaviour::current = {};
  GeneralManager::ResetForTests();
  Player::player.reset();
  TimeEventManager::Instance().Release();
  setTimerClock({});
  std::printf(done ? "turrets_demo: ok\n" : "turrets_demo: the end state is not as expected\n");
  return done ? 0 : 1;
}
