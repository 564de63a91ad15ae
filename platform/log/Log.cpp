/*
 * Sends log lines to stderr and to subscribers, with all shared state in one object. A line
 * written on the main thread is delivered at once; one from another thread is copied into a queue
 * and waits for flushPending, which belongs on the main thread. The mutex is held only around the
 * shared lists and flags, not while a subscriber runs, so a subscriber may itself subscribe,
 * unsubscribe or write.
 */
#include "platform/log/Log.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace plat {

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Error: return "error";
    case LogLevel::Assert: return "assert";
    case LogLevel::Warning: return "warning";
    case LogLevel::Log: return "log";
    case LogLevel::Exception: return "exception";
  }
  return "log";
}

namespace log {
namespace {

struct Line {
  LogLevel level;
  std::string text;
  std::string trace;
};

using Subscribers = std::vector<std::pair<SubscriptionId, Subscriber>>;

struct State {
  std::mutex mutex;  // guards subscribers and pending
  // Replaced, never changed in place, so a delivery walks the list it started with
  // without copying every subscriber for every line.
  std::shared_ptr<const Subscribers> subscribers = std::make_shared<const Subscribers>();
  std::atomic<bool> anySubscriber{false};
  std::vector<Line> pending;
  // Starts as the thread that first touches the state, until setMainThread names another.
  std::atomic<std::thread::id> mainThread{std::this_thread::get_id()};
  SubscriptionId nextId = 1;
  std::atomic<bool> echo{true};
  std::atomic<int> echoLevel{static_cast<int>(LogLevel::Log)};
  bool delivering = false;
  bool deliveringQueued = false;  // main thread only
};

// Built on first use, so logging also works from the initialisers of other static objects.
State& state() {
  static State s;
  return s;
}

bool echoes(LogLevel level) {
  State& s = state();
  if (!s.echo.load()) return false;
  // Exception has the highest number, so the comparison below would drop it at every lower echo
  // level. With the level at Warning (2), Log (3) is dropped.
  if (level == LogLevel::Exception) return true;
  return static_cast<int>(level) <= s.echoLevel.load();
}

void deliver(const Line& line) {
  State& s = state();
  // The echo comes before the delivery check, so a line logged by a subscriber still reaches
  // stderr though no subscriber sees it.
  if (echoes(line.level)) {
    std::fprintf(stderr, "[%s] %s\n", logLevelName(line.level), line.text.c_str());
  }
  std::shared_ptr<const Subscribers> subscribers;
  {
    std::lock_guard lock(s.mutex);
    // A subscriber that logs again must not recurse into delivery.
    if (s.delivering) return;
    s.delivering = true;
    // A subscriber removed during this delivery is still called from the list held here; one added
    // now waits for a later line.
    subscribers = s.subscribers;
  }
  for (const auto& [id, subscriber] : *subscribers) {
    try {
      subscriber(line.text, line.trace, line.level);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "[log] subscriber failed: %s\n", e.what());
    } catch (...) {
      std::fprintf(stderr, "[log] subscriber failed\n");
    }
  }
  std::lock_guard lock(s.mutex);
  s.delivering = false;
}

}  // namespace

bool wants(LogLevel level) {
  // A queued line meets the subscribers of its flush, not today's: always keep it.
  if (!onMainThread()) return true;
  return state().anySubscriber.load() || echoes(level);
}

void write(LogLevel level, std::string_view text, std::string_view trace) {
  if (!wants(level)) return;
  // The views may not outlive the call, so a queued line needs its own copies.
  Line line{level, std::string(text), std::string(trace)};
  if (!onMainThread()) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.pending.push_back(std::move(line));
    return;
  }
  deliver(line);
}

namespace {
// Installs the changed copy of the subscriber list; the caller holds the mutex.
void replaceSubscribers(State& s, Subscribers changed) {
  s.anySubscriber = !changed.empty();
  s.subscribers = std::make_shared<const Subscribers>(std::move(changed));
}
}  // namespace

SubscriptionId subscribe(Subscriber subscriber) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  SubscriptionId id = s.nextId++;
  Subscribers changed = *s.subscribers;
  changed.emplace_back(id, std::move(subscriber));
  replaceSubscribers(s, std::move(changed));
  return id;
}

void unsubscribe(SubscriptionId id) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  Subscribers changed = *s.subscribers;
  // An id that is not in the list removes nothing.
  std::erase_if(changed, [id](const auto& entry) { return entry.first == id; });
  replaceSubscribers(s, std::move(changed));
}

void setMainThread() { state().mainThread = std::this_thread::get_id(); }

bool onMainThread() { return state().mainThread.load() == std::this_thread::get_id(); }

void flushPending() {
  std::vector<Line> lines;
  {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Taking the whole queue at once lets other threads keep writing during delivery; what they
    // add waits for the next flush.
    lines.swap(s.pending);
  }
  state().deliveringQueued = true;
  for (const Line& line : lines) deliver(line);
  state().deliveringQueued = false;
}

bool deliveringQueuedLine() { return state().deliveringQueued; }

void setEcho(bool on) { state().echo = on; }
bool echo() { return state().echo.load(); }
void setEchoLevel(LogLevel maxLevel) { state().echoLevel = static_cast<int>(maxLevel); }

}  // namespace log
}  // namespace plat
