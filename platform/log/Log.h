#pragma once
// The engine log: levels as the engine numbers them, subscribers that receive
// text, trace and level on the main thread. Lines written on other threads are
// queued and delivered by the next frame (flushPending).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

enum class LogLevel : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* logLevelName(LogLevel level);

namespace log {

using Subscriber = std::function<void(const std::string& text, const std::string& trace, LogLevel level)>;
using SubscriptionId = std::uint64_t;

void write(LogLevel level, std::string_view text, std::string_view trace = {});
// Whether a line of this level written now would reach anyone: a subscriber, the echo, or
// (from another thread) the queue. Check it before formatting a costly line; write itself
// drops such a line without copying it.
bool wants(LogLevel level);
inline void error(std::string_view text) { write(LogLevel::Error, text); }
inline void assertion(std::string_view text) { write(LogLevel::Assert, text); }
inline void warning(std::string_view text) { write(LogLevel::Warning, text); }
inline void info(std::string_view text) { write(LogLevel::Log, text); }
inline void exception(std::string_view text, std::string_view trace = {}) { write(LogLevel::Exception, text, trace); }

// Subscribers are called synchronously on the main thread, in subscription order.
// A subscriber that throws is dropped from that delivery only; the error is printed to stderr.
SubscriptionId subscribe(Subscriber subscriber);
void unsubscribe(SubscriptionId id);

// The thread that calls this becomes the main thread (the frame runner does, once).
void setMainThread();
bool onMainThread();

// Delivers lines queued by other threads; the frame calls it once per frame.
void flushPending();
// True while flushPending delivers a line that another thread wrote, so a
// subscriber can tell main-thread lines from queued ones.
bool deliveringQueuedLine();

// Echo to stderr (default on outside tests); the capture in tests turns it off.
void setEcho(bool on);
bool echo();
// Lines below this level (numerically greater, except Exception) are not echoed.
void setEchoLevel(LogLevel maxLevel);

}  // namespace log
}  // namespace plat
