/*
 * Answers a client's battle and replay requests from one scenario and keeps count of what the
 * client did. The handlers registered in the constructor, the optional end timer's thread and the
 * accessors share the counters, flags and uploads, which mutex_ guards. A start marks the battle
 * as running, and whichever comes first, the quit request or the timer, claims the single end
 * report through takeEnd.
 */
#include "tests/support/ScriptedBattle.h"

#include <cstdio>
#include <utility>

#include "net/ByteBuffer.h"

namespace testing_support {

ScriptedBattle::ScriptedBattle(ScriptedServer& server, BattleScenario scenario, Options options)
    : server_(server), scenario_(std::move(scenario)), options_(std::move(options)) {
  server_.on(kBattle, kRequest, [this](const ServerRequest&) {
    return std::vector<Frame>{ScriptedServer::reply(1007, scenario_.body1007())};
  });
  server_.on(kBattle, kStart, [this](const ServerRequest&) { return onStart(); });
  server_.on(kBattle, kQuit, [this](const ServerRequest& request) { return onQuit(request); });
  server_.on(kReplay, kUpload, [this](const ServerRequest& request) {
    std::lock_guard lock(mutex_);
    uploads_.push_back(request.payload);
    return std::vector<Frame>{};
  });
  for (std::int32_t sub : {kMapReplay, kChatReplay}) {
    server_.on(kReplay, sub, [this](const ServerRequest&) { return onReplay(); });
  }
  server_.on(kBattle, kUseAmmo, &ScriptedBattle::onUseAmmo);
  server_.on(kPlayerInfo, kLookOver, [this](const ServerRequest&) {
    return std::vector<Frame>{ScriptedServer::reply(1299, scenario_.body1299())};
  });
}

ScriptedBattle::~ScriptedBattle() {
  // Later requests find no script rather than a gone battle.
  for (auto [mainId, subId] : {std::pair{kBattle, kRequest}, std::pair{kBattle, kStart}, std::pair{kBattle, kQuit},
                               std::pair{kReplay, kUpload}, std::pair{kReplay, kMapReplay},
                               std::pair{kReplay, kChatReplay}, std::pair{kBattle, kUseAmmo},
                               std::pair{kPlayerInfo, kLookOver}}) {
    server_.on(mainId, subId, [](const ServerRequest&) { return std::vector<Frame>{}; });
  }
  // A reply of this battle still running on the server's thread finishes first.
  server_.waitIdle();
  // Comes after the wait because onStart assigns timer_: only once no handler can run is the timer
  // joined here the last one.
  stopTimer();
}

std::vector<Frame> ScriptedBattle::onStart() {
  {
    std::lock_guard lock(mutex_);
    ++starts_;
    running_ = true;
  }
  if (options_.endAfter) {
    // Assigning to a std::thread that is still joinable terminates the program, so an earlier
    // timer is joined first. The lock is already released, since that thread takes it too.
    stopTimer();
    const std::size_t battle = starts();
    timer_ = std::thread([this, battle, wait = *options_.endAfter] {
      std::unique_lock lock(mutex_);
      // True means stopTimer woke the thread; false means the full wait passed.
      if (wake_.wait_for(lock, wait, [this] { return stopping_; })) return;
      // starts() and takeEnd() lock this same non-recursive mutex. The battle number keeps the
      // timer of start 1 silent once it reads 2.
      lock.unlock();
      if (starts() == battle && takeEnd()) server_.push({ScriptedServer::reply(1012, scenario_.body1012(options_.report))});
    });
  }
  return {ScriptedServer::reply(1008, scenario_.body1008())};
}

std::vector<Frame> ScriptedBattle::onQuit(const ServerRequest& request) {
  // Main id, sub id, then the time-over flag.
  const std::optional<bool> timeOver =
      request.payload.size() > 3 ? std::optional<bool>(request.payload[3] != 0) : std::nullopt;
  {
    std::lock_guard lock(mutex_);
    quitTimeOver_ = timeOver;
  }
  // A request of only three bytes still ends the battle; the stored flag just becomes empty,
  // replacing any earlier one.
  if (!timeOver) std::fprintf(stderr, "scripted battle: 3006/5 without its time-over flag\n");
  if (!takeEnd()) return {};
  return {ScriptedServer::reply(1012, scenario_.body1012(options_.report))};
}

std::vector<Frame> ScriptedBattle::onReplay() {
  const std::vector<std::uint8_t> upload = lastUpload();
  if (upload.empty()) {
    std::fprintf(stderr, "scripted battle: a replay asked for before any upload\n");
    return {};
  }
  return {ScriptedServer::reply(1601, scenario_.body1601FromUpload(upload))};
}

// Main id, sub id, then the weapon type; 1270: success, the cool-downs, the type.
std::vector<Frame> ScriptedBattle::onUseAmmo(const ServerRequest& request) {
  if (request.payload.size() < 4) {
    std::fprintf(stderr, "scripted battle: 3006/10 without its weapon type\n");
    return {};
  }
  Corvane::Net::ByteBuffer b;
  b.writeBool(true);
  // The other weapons' cool-down goes before the used one's: for weapon type 4 the body is true,
  // 3.0, 10.0, 4.
  b.writeFloat(kOtherAmmoCooldown);
  b.writeFloat(kAmmoCooldown);
  b.writeByte_(request.payload[3]);
  return {ScriptedServer::reply(1270, b.byteArry())};
}

bool ScriptedBattle::takeEnd() {
  // The check and the clearing share one lock, so a quit and a timer that meet here cannot both
  // send a 1012.
  std::lock_guard lock(mutex_);
  if (!running_) return false;
  running_ = false;
  ++ends_;
  return true;
}

void ScriptedBattle::stopTimer() {
  if (!timer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  timer_.join();
  std::lock_guard lock(mutex_);
  // Reset only after the join, or the old thread could miss the stop; left true, it would make the
  // next timer return at once.
  stopping_ = false;
}

std::size_t ScriptedBattle::starts() const {
  std::lock_guard lock(mutex_);
  return starts_;
}

std::size_t ScriptedBattle::ends() const {
  std::lock_guard lock(mutex_);
  return ends_;
}

std::size_t ScriptedBattle::uploads() const {
  std::lock_guard lock(mutex_);
  return uploads_.size();
}

std::vector<std::uint8_t> ScriptedBattle::lastUpload() const {
  std::lock_guard lock(mutex_);
  return uploads_.empty() ? std::vector<std::uint8_t>{} : uploads_.back();
}

std::optional<bool> ScriptedBattle::lastQuitTimeOver() const {
  std::lock_guard lock(mutex_);
  return quitTimeOver_;
}

}  // namespace testing_support
