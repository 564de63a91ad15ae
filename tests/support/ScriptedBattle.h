#pragma once
// One battle scripted on a stand-in game server from a BattleScenario: the battle request
// 3006/1 is answered by 1007, the start 3006/2 by 1008, the retreat or time-over 3006/5
// (or, when set, a scripted time after the start) by the end report 1012; the record
// upload 3020/1 is kept, and a replay request (3020/2 or 3020/3) is answered by 1601
// replaying the last uploaded record. A tactical weapon's use 3006/10 is answered by
// 1270 with its cool-downs, a look at the defender's colonize ship 3042/3 by 1299. Used by
// the tests and the fake_servers program.
//
//   FakeGameServer server;
//   ScriptedBattle battle(server, BattleScenario(7, NamedSide("raiders"), NamedSide("outpost")));
//   ... the client plays; battle.uploads() == 1 once the record is up.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "tests/support/BattleScenario.h"
#include "tests/support/FakeGameServer.h"

namespace testing_support {

class ScriptedBattle {
 public:
  static constexpr std::int16_t kBattle = 3006, kReplay = 3020;
  static constexpr std::int32_t kRequest = 1, kStart = 2, kQuit = 5, kUpload = 1, kMapReplay = 2, kChatReplay = 3;
  static constexpr std::int32_t kUseAmmo = 10;
  static constexpr std::int16_t kPlayerInfo = 3042;
  static constexpr std::int32_t kLookOver = 3;
  // The cool-downs 1270 gives: the used weapon's, and the other weapons'.
  static constexpr float kAmmoCooldown = 10.0f, kOtherAmmoCooldown = 3.0f;

  struct Options {
    ScenarioReport report{};
    // The server ends the battle this long after the start when the client has not
    // left or run out of time before; none: only on 3006/5.
    std::optional<std::chrono::milliseconds> endAfter{};
  };

  // Scripts the server; the server outlives the battle.
  ScriptedBattle(ScriptedServer& server, BattleScenario scenario, Options options);
  ScriptedBattle(ScriptedServer& server, BattleScenario scenario) : ScriptedBattle(server, std::move(scenario), {}) {}
  ~ScriptedBattle();
  ScriptedBattle(const ScriptedBattle&) = delete;
  ScriptedBattle& operator=(const ScriptedBattle&) = delete;

  const BattleScenario& scenario() const { return scenario_; }
  // Thread-safe views of what the client did.
  std::size_t starts() const;
  std::size_t ends() const;
  std::size_t uploads() const;
  // The payload of the last upload 3020/1 (ids included); empty before one.
  std::vector<std::uint8_t> lastUpload() const;
  // The time-over flag of the last 3006/5, none before one.
  std::optional<bool> lastQuitTimeOver() const;

 private:
  std::vector<Frame> onStart();
  std::vector<Frame> onQuit(const ServerRequest& request);
  std::vector<Frame> onReplay();
  static std::vector<Frame> onUseAmmo(const ServerRequest& request);
  // The end report, once per started battle: false when this battle has already ended.
  bool takeEnd();
  void stopTimer();

  ScriptedServer& server_;
  BattleScenario scenario_;
  Options options_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::size_t starts_ = 0;
  std::size_t ends_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  std::vector<std::vector<std::uint8_t>> uploads_;
  std::optional<bool> quitTimeOver_;
  std::thread timer_;
};

}  // namespace testing_support
