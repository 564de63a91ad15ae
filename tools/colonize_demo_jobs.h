/*
 * Runs three station jobs through one loop, each job being a set of callbacks: one sends the
 * request, one tells when its reply has been applied, one when the time-over's reply has. Between
 * those two waits the loop moves a local clock that the timers read, and scans them until a
 * time-over request goes out. The scripted server keeps its own resources and replies with what is
 * left, so the figures carry over from job to job and depend on their order. After the jobs the
 * process-wide tables, hooks, timers and player are cleared, once client and server are gone.
 */
#pragma once
// The colonize demo's jobs: against the stand-in game server on loopback, the client logs
// in holding two stations (11 defending home, 12 broken) and two workers, then produces a
// station (3012/16 -> 1137), upgrades station 11 (3012/8 -> 1075) and repairs station 12
// (3012/18 -> 1159). Each job's timer runs on the fake clock in frames of 0.1 s; the frame
// at which it expires sends its time-over (3009/31, /21, /35), which the server answers
// (1138 then the new station 1142, 1077, 1160). Every request and reply is printed with its bytes, and the stations,
// timers, workers and resources after each step. The demo waits for each answer to be
// applied, never for time.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/workers/SCVManager.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimeEventManager.h"
#include "core/timer/TimerClock.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "strategy/colonize/ColonizeManager.h"
#include "strategy/colonize/InstallColonize.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/PlayerSampleTables.h"
#include "tests/support/StationRecordWire.h"
#include "tests/support/TableRows.h"
#include "tools/DemoGameClient.h"

namespace colonize_demo {

namespace jobs {

using testing_support::Bytes;
using testing_support::FakeGameServer;
using testing_support::ServerRequest;

constexpr std::int16_t kLevel1 = 501, kLevel2 = 502;
// Station 13 is absent from the login snapshot, so finding it in the player's data shows that the
// production was applied.
constexpr std::int32_t kHome = 11, kBroken = 12, kProduced = 13;
// The jobs' timers in seconds: they expire at frames 30, 20 and 40.
constexpr std::int32_t kProduceSeconds = 3, kUpgradeSeconds = 2, kRepairSeconds = 4;
// Ten seconds of the fake clock; a timer longer than that would be reported as never expired.
constexpr int kFrameCap = 100;

// What the stand-in server keeps of the player's resources.
struct ServerState {
  // Must equal the crystal and metal in snapshot(): the replies carry totals, not differences.
  // Crystal goes 300, 250, 210, 180 over the three jobs, metal 300, 200.
  std::int32_t crystal = 300, metal = 300;
};

// Writes the table row id first, then the record; fields other than uid and state keep the
// record's defaults.
inline Bytes stationRecord(std::int16_t sid, std::int32_t uid, std::int8_t state = 0) {
  Bytes b;
  b.i16(sid);
  testing_support::StationRecord record;
  record.uid = uid;
  record.state = state;
  return testing_support::writeStationRecord(b, record);
}

inline std::vector<testing_support::Frame> one(std::int16_t id, Bytes& body) {
  return {FakeGameServer::reply(id, body.data())};
}

// The handlers hold the state by reference, so it has to outlive the server. They ignore the
// request's contents and check no balance: each request with a matching main and sub id gets its
// fixed kind of answer.
inline void script(FakeGameServer& server, ServerState& s) {
  server.on(ColonizeManager::COLONIZE_ALL_REQ, 16, [&s](const ServerRequest&) {
    s.crystal -= 50;
    Bytes body;
    body.b(true).i16(kLevel1).i32(kProduced).timer(kProduceSeconds, kProduceSeconds).i32(s.crystal);
    return one(ColonizeManager::COLONIZE_PRODUCE_RSP, body);
  });
  server.on(ColonizeManager::BUILD_ALL_REQ, 31, [](const ServerRequest&) {
    Bytes executed;
    executed.b(true);
    Bytes station = stationRecord(kLevel1, kProduced);
    // Two frames answer one request. The first carries only a flag, the station comes in the
    // second, so waiting for station 13 covers both.
    return std::vector<testing_support::Frame>{
        FakeGameServer::reply(ColonizeManager::COLONIZE_PRODUCE_EXECUTE, executed.data()),
        FakeGameServer::reply(ColonizeManager::COLONIZE_PRODUCED, station.data())};
  });
  server.on(ColonizeManager::COLONIZE_ALL_REQ, 8, [&s](const ServerRequest&) {
    s.metal -= 100;
    s.crystal -= 40;
    Bytes body;
    body.b(true).i32(s.metal).i32(s.crystal).i32(kHome).i32(kHome).timer(kUpgradeSeconds, 60);
    return one(ColonizeManager::COLONIZE_UP_RSP, body);
  });
  server.on(ColonizeManager::BUILD_ALL_REQ, 21, [](const ServerRequest&) {
    Bytes body;
    body.b(true);
    // Here the record follows a flag in the same body, unlike the produced station above, which is
    // sent without one. The new row id, 502, is what marks the upgrade as finished.
    const Bytes record = stationRecord(kLevel2, kHome, ColonizeStation::DEFEND_HOME);
    for (std::uint8_t v : record.data()) body.u8(v);
    return one(ColonizeManager::COLONIZE_UPOVER_RSP, body);
  });
  server.on(ColonizeManager::COLONIZE_ALL_REQ, 18, [&s](const ServerRequest&) {
    s.crystal -= 30;
    Bytes body;
    body.b(true).i32(kBroken).timer(kRepairSeconds, 40).i32(s.crystal);
    return one(ColonizeManager::COLONIZE_FIX, body);
  });
  server.on(ColonizeManager::BUILD_ALL_REQ, 35, [](const ServerRequest&) {
    Bytes body;
    // The body names the station but not its new state, so the change from BROKEN to FREE is the
    // client's own work.
    body.b(true).i32(kBroken);
    return one(ColonizeManager::COLONIZE_FIX_EXECUTE, body);
  });
}

inline std::shared_ptr<SampleFactory> tables() {
  auto t = testing_support::playerSampleTables();
  for (std::int16_t sid : {kLevel1, kLevel2}) {
    auto row = testing_support::row<ColonizeStation>(sid);
    // Levels follow from the row ids: 501 gives 1 and 502 gives 2, so the ids must stay
    // consecutive.
    row->level = sid - kLevel1 + 1;
    t->colonizeStation.Add(row);
  }
  return t;
}

inline testing_support::SnapshotValues snapshot() {
  testing_support::SnapshotValues s;
  s.crystal = 300;
  s.metal = 300;
  s.coin = 300;
  s.workers = 2;
  s.stations = {{kLevel1, kHome, ColonizeStation::DEFEND_HOME}, {kLevel1, kBroken, ColonizeStation::BROKEN}};
  return s;
}

inline void printState(const char* title) {
  Player& p = *Player::player;
  std::printf("-- %s\n   stations:", title);
  for (const auto& station : p.ColonizeStationList()) {
    std::printf(" [uid %d row %d state %d%s]", station->uid, station->sid, int(station->state),
                station->colonizeUpgradeEvent ? ", upgrading" : "");
  }
  std::printf("\n   production timer %s, repair timer %s, workers free %d of %d\n",
              p.ColonizeShipProduceEvent() ? "running" : "none", p.ColonizeShipFixEvent() ? "running" : "none",
              SCVManager::AvaliableCount(), SCVManager::TotalCount());
  std::printf("   crystal %d, metal %d, coin %d\n", p.Crystal(), p.Metal(), p.Coin());
}

struct Job {
  const char* name;
  std::function<void()> send;
  // The request's answer was applied.
  std::function<bool()> started;
  // Only printed; the expiry itself is recognised by the request's main id.
  std::uint8_t timeOverSub;
  // The time-over's answer was applied.
  std::function<bool()> finished;
};

// The conditions look the station up afresh at each call and test for null, so they hold no
// pointer to a record that a reply may replace. An upgrade's timer hangs on the station, those of
// production and repair on the player.
inline std::vector<Job> allJobs() {
  auto station = [](std::int32_t uid) { return Player::player->getColonizeStationNotInSLGByUID(uid); };
  return {
      {"production", [] { ColonizeManager::SendProduceColonize(kLevel1); },
       [] { return Player::player->ColonizeShipProduceEvent() != nullptr; }, 31,
       [station] { return station(kProduced) != nullptr; }},
      {"upgrade", [] { ColonizeManager::sendUpgarde(kHome); },
       [station] { return station(kHome) && station(kHome)->colonizeUpgradeEvent != nullptr; }, 21,
       [station] { return station(kHome) && station(kHome)->sid == kLevel2; }},
      {"repair", [] { ColonizeManager::SendFixColoize(kBroken); },
       [] { return Player::player->ColonizeShipFixEvent() != nullptr; }, 35,
       [station] { return station(kBroken) && station(kBroken)->state == ColonizeStation::FREE; }},
  };
}

}  // namespace jobs

// Exits 0 when every answer came and was applied and each timer expired at its frame.
inline int RunJobs(std::chrono::milliseconds wait) {
  using namespace jobs;
  const auto fail = [](const std::string& what) {
    std::fprintf(stderr, "colonize_demo: jobs: %s\n", what.c_str());
    return 1;
  };
  float now = 1.0f;
  setTimerClock([&now] { return now; });
  SampleFactoryComponent::setTables(tables());
  InstallColonize();

  int result = 0;
  {
    ServerState state;
    FakeGameServer server(snapshot());
    script(server, state);
    demo_support::DemoGameClient client(wait, true);
    if (!client.login(server, "colonize_demo")) return 1;
    // Time-overs counted as they go out (they are sent from the timers, not by the demo).
    int timeOvers = 0;
    // The sender in use is kept and called from the wrapper, so counted requests still go out.
    const RequestSender send = GameRequestSender();
    SetGameRequestSender([&timeOvers, send](Corvane::Net::ByteBuffer& b, std::int16_t mainId, std::int32_t subId) {
      const auto& bytes = b.byteArry();
      // The main id comes low byte first: 3009 is 0x0BC1, sent as C1 0B.
      if (bytes.size() > 2 && bytes[0] == (ColonizeManager::BUILD_ALL_REQ & 0xFF) &&
          bytes[1] == (ColonizeManager::BUILD_ALL_REQ >> 8)) {
        ++timeOvers;
      }
      send(b, mainId, subId);
    });
    printState("after login");
    for (const Job& job : allJobs()) {
      std::printf("== %s\n", job.name);
      job.send();
      if (!client.pumpUntil(job.started)) {
        // Leaves the loop, not the function, so later jobs are skipped and the teardown below
        // still runs.
        result = fail(std::string(job.name) + ": the request was not answered");
        break;
      }
      printState("started");
      const float start = now;
      // The counter runs on across jobs; the upgrade, for example, starts with one time-over
      // already counted.
      const int before = timeOvers;
      int expired = 0;
      for (int frame = 1; frame <= kFrameCap && expired == 0; ++frame) {
        // Reckoned from the start, not by adding 0.1 each frame, which would pile up rounding
        // errors. Production starts at 1.0, and frame 30 gives exactly 4.0.
        now = start + float(frame) / 10.0f;
        TimeEventManager::Instance().scan();
        // Relies on the expired timer sending its request within the scan just made.
        if (timeOvers > before) expired = frame;
      }
      if (expired == 0) {
        result = fail(std::string(job.name) + ": the timer never expired");
        break;
      }
      std::printf("   expired at frame %d (3009/%d)\n", expired, job.timeOverSub);
      if (!client.pumpUntil(job.finished)) {
        result = fail(std::string(job.name) + ": the time-over was not answered");
        break;
      }
      printState("finished");
    }
  }
  // The block has closed, so the client, then the server, then its state were destroyed before the
  // shared objects are cleared.
  ColonizeManager::hooks = {};
  GeneralManager::ResetForTests();
  Player::player.reset();
  TimeEventManager::Instance().Release();
  setTimerClock({});
  SampleFactoryComponent::setTables(nullptr);
  return result;
}

}  // namespace colonize_demo
