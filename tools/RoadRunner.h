#pragma once
// The frames of a headless client's road against the stand-in servers, within the run's
// limit of real time, on one of two clocks.
//
// - The real clock (the battle client): frames paced at the boot's frame rate.
// - A walk clock (the tour), the engine's clock made for the road: while paced it follows
//   the real clock as the real one does (the login, whose certify answers come over HTTP;
//   a battle the server ends after seconds of its own); while stepped each frame adds one
//   frame of the boot's rate and nothing sleeps. A stepped road waits only for the game
//   server: before and after each frame in which anything was sent, it sends a heartbeat
//   and runs frames with the clock held until that is answered (ServerAnswers.h), each
//   frame taking in one answer as it comes. So the server answers in no time of the
//   client's, and the client's timers, tweens and countdowns see the same times on every
//   run, on a loaded machine as on an idle one.
//
// Every frame also prints the actions recorded since the last one. Main thread.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "battle/session/BattleSceneBehaviour.h"
#include "login/road/LoginRoad.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/FramePacer.h"
#include "tests/support/FakeClock.h"
#include "tools/ServerAnswers.h"

namespace client_road {

// One printed line: its phase and its text.
using Lines = std::function<void(std::string_view phase, const std::string& text)>;

// The record's action types (1 to 12) by name.
inline const char* actionName(std::uint8_t type) {
  static const char* const kNames[] = {"replay end",          "fleet jump",        "focus fire",
                                       "formation ship lost", "ship lost",         "building lost",
                                       "fort lost",           "colonize ship lost", "guard lost",
                                       "tactical weapon",     "formation type",    "blueprint skill"};
  return type >= 1 && type <= 12 ? kNames[type - 1] : "unknown";
}

// A clock for the road's engine that the runner moves (LoginRoadSettings::clock), its wall
// clock starting at the real one's.
inline std::shared_ptr<testing_support::FakeClock> MakeWalkClock() {
  auto clock = std::make_shared<testing_support::FakeClock>();
  clock->setWall(std::chrono::system_clock::now());
  return clock;
}

class Runner {
 public:
  // The longest wait for the answer to one heartbeat, in seconds of real time.
  static constexpr double kAnswerSeconds = 10.0;
  // How many rounds of answers and the requests they lead to one wait covers at most.
  static constexpr int kAnswerRounds = 12;
  // The frame rate before the boot sets one.
  static constexpr int kDefaultFrameRate = 30;

  // walkClock: the road's engine clock (paced until stepped); null when the engine runs
  // on the real clock.
  Runner(LoginRoad& road, double seconds, Lines lines, std::shared_ptr<testing_support::FakeClock> walkClock = {})
      : road_(road),
        pacer_(real_, [](std::chrono::nanoseconds wait) { std::this_thread::sleep_for(wait); }),
        began_(real_.monotonic()),
        seconds_(seconds),
        lines_(std::move(lines)),
        walkClock_(std::move(walkClock)),
        pacedFrom_(began_) {}

  // The client's time: seconds of its engine's clock.
  double now() const { return road_.engine().time().realtimeSinceStartup(); }
  bool timeLeft() const { return runLeft() && now() < phaseEnd_; }
  // Within the run's own limit of real time, whatever the phase's.
  bool runLeft() const {
    return road_.engine().running() && std::chrono::duration<double>(real_.monotonic() - began_).count() < seconds_;
  }
  // The next waits end that many seconds of the client's time from now at the latest (a
  // phase's own limit).
  void limitPhase(double seconds) { phaseEnd_ = now() + seconds; }
  const Lines& lines() const { return lines_; }
  // Called after every later frame's step, in the order added, whichever wait runs it.
  void everyFrame(std::function<void()> each) { everyFrame_.push_back(std::move(each)); }

  // A walk clock stepped (true) or paced (false); nothing on the real clock.
  void setStepped(bool stepped) {
    if (!walkClock_ || stepped == stepped_) return;
    stepped_ = stepped;
    if (!stepped_) pacedFrom_ = real_.monotonic();
  }
  bool stepped() const { return stepped_; }
  // While it lives, a walk clock is paced: for what the server sends after seconds of its
  // own clock.
  class RealTimeSpell {
   public:
    explicit RealTimeSpell(Runner& run) : run_(run), stepped_(run.stepped()) { run_.setStepped(false); }
    ~RealTimeSpell() { run_.setStepped(stepped_); }
    RealTimeSpell(const RealTimeSpell&) = delete;
    RealTimeSpell& operator=(const RealTimeSpell&) = delete;

   private:
    Runner& run_;
    bool stepped_;
  };

  void frame() {
    if (stepped_) {
      awaitAnswers();
      walkClock_->advance(frameStep());
    } else if (walkClock_) {
      const std::chrono::nanoseconds at = real_.monotonic();
      walkClock_->advance(at - pacedFrom_);
      pacedFrom_ = at;
    }
    step();
    if (stepped_) {
      awaitAnswers();
    } else {
      pacer_.WaitForNextFrame(road_.engine().application().targetFrameRate());
    }
  }
  // Frames until done; false (with what it waited for, under the phase) when the time
  // limit comes first.
  bool until(std::string_view phase, const char* what, const std::function<bool()>& done) {
    while (timeLeft()) {
      if (done()) return true;
      frame();
    }
    lines_(phase, std::string("timed out waiting for ") + what);
    return false;
  }
  // Frames for that many seconds (or to the run's limit), whatever the phase's limit.
  void runFor(double seconds) {
    const double end = now() + seconds;
    while (runLeft() && now() < end) frame();
  }
  // Frames until done or that many seconds pass (or the run's limit), whatever the
  // phase's limit; whether done.
  bool runUntil(double seconds, const std::function<bool()>& done) {
    const double end = now() + seconds;
    while (!done()) {
      if (!runLeft() || now() >= end) return false;
      frame();
    }
    return true;
  }

  // Once it returns, the game server has answered every request sent before it, and the
  // client has taken the answers in: stepped, with the clock held, frames until a
  // heartbeat sent after what was sent is answered, again while the answers send more;
  // paced, frames until a heartbeat sent now is answered. False when kAnswerSeconds of
  // real time pass without the answer, or the connection is gone.
  bool awaitAnswers() {
    if (!stepped_) {
      const int ping = answers_.ping();
      if (runUntil(kAnswerSeconds, [&] { return answers_.answered(ping); })) return true;
      answers_.forget();
      return false;
    }
    if (awaiting_) return true;
    awaiting_ = true;
    bool answered = true;
    for (int round = 0; round < kAnswerRounds && answered && answers_.sentSincePing(); ++round) {
      answered = heldUntilAnswered();
    }
    awaiting_ = false;
    return answered;
  }

  // Rounds of: every answer in (awaitAnswers), then settleSeconds for the client to act
  // on them; ended by quiet(sentMore), sentMore telling whether the round sent a request,
  // at kAnswerRounds at the latest. Whether a round was quiet.
  bool settle(double settleSeconds, const std::function<bool(bool sentMore)>& quiet) {
    for (int round = 0; round < kAnswerRounds; ++round) {
      const int sent = answers_.requestsSent();
      awaitAnswers();
      runFor(settleSeconds);
      if (quiet(answers_.requestsSent() != sent)) return true;
    }
    return false;
  }
  // The same, quiet once a round sends no request.
  void settle(double settleSeconds) {
    settle(settleSeconds, [](bool sentMore) { return !sentMore; });
  }

  // A new battle record starts the action count again.
  void watchRecord(bool on) {
    watching_ = on;
    printed_ = 0;
  }

 private:
  std::chrono::nanoseconds frameStep() const {
    const int rate = road_.engine().application().targetFrameRate();
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / (rate > 0 ? rate : kDefaultFrameRate);
  }

  void step() {
    road_.frame();
    printNewActions();
    for (const std::function<void()>& each : everyFrame_) each();
  }

  // One round of awaitAnswers on a stepped clock.
  bool heldUntilAnswered() {
    const std::shared_ptr<Corvane::Net::GameTcpClient> connection = Corvane::Net::gameConnection();
    if (!connection->isConnected()) {
      answers_.forget();
      return false;
    }
    const int ping = answers_.ping();
    const auto deadline = real_.monotonic() + std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                  std::chrono::duration<double>(kAnswerSeconds));
    while (!answers_.answered(ping)) {
      const std::chrono::nanoseconds left = deadline - real_.monotonic();
      if (left <= std::chrono::nanoseconds::zero() || !road_.engine().running()) {
        answers_.forget();
        return false;
      }
      // A frame writes one request waiting to go out and takes in one answer: while none
      // waits to go out, the next frame waits for an answer to take.
      const bool writing = connection->writeInFlight() || connection->queuedRequests() > 0;
      if (!writing && !connection->waitForIncoming(std::chrono::duration_cast<std::chrono::milliseconds>(left) +
                                                   std::chrono::milliseconds(1))) {
        if (!connection->isConnected()) {
          answers_.forget();
          return false;
        }
        continue;
      }
      step();
    }
    return true;
  }

  void printNewActions() {
    const std::shared_ptr<BattleRecord>& record = BattleSceneBehaviour::record;
    if (!watching_ || !record) return;
    for (; printed_ < record->actions.size(); ++printed_) {
      const ReAction& action = *record->actions[printed_];
      lines_("battle", "recorded action " + std::to_string(int(action.type)) + " (" + actionName(action.type) +
                           ") at frame " + std::to_string(int(action.frame)));
    }
  }

  LoginRoad& road_;
  plat::SystemClock real_;
  plat::FramePacer pacer_;
  std::chrono::nanoseconds began_;
  double seconds_;
  double phaseEnd_ = std::numeric_limits<double>::infinity();
  Lines lines_;
  std::shared_ptr<testing_support::FakeClock> walkClock_;
  bool stepped_ = false;
  std::chrono::nanoseconds pacedFrom_;
  ServerAnswers answers_;
  bool awaiting_ = false;
  bool watching_ = false;
  std::size_t printed_ = 0;
  std::vector<std::function<void()>> everyFrame_;
};

}  // namespace client_road
