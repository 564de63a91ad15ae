#pragma once
// The waiting screen: a mask over the screen for a moment after a watched
// request, so a command is not sent twice while its reply is on the way, or a
// notice that the line seems lost, whose button drops the connection and
// returns to "login". Main thread only; its two one-shot timers run on the
// real-time clock and fire from Tick.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/waiting/ServerWaitPopup.h"
#include "platform/log/Log.h"

struct ServerWaitHooks {
  // Real seconds since start.
  std::function<float()> realTime = [] { return 0.0f; };
  // The connection's awaited reply ids, in order.
  std::function<std::vector<std::string>()> waitProtocals = [] { return std::vector<std::string>(); };
  std::function<void(const std::string& condition, const std::string& stackTrace, plat::LogLevel level)> sendError =
      [](const std::string&, const std::string&, plat::LogLevel) {};
  std::function<void()> disConnect = [] {};
  std::function<void(bool reload)> loadLoginScene = [](bool) {};
};

class ServerWait_View {
 public:
  // The delay between the button and the return to "login".
  static constexpr float kCloseDelaySeconds = 0.2f;

  // `hideServerWaiting` is the overlay's hide, run when the mask's time is up.
  ServerWait_View(ServerWaitPopup& popup, ServerWaitHooks hooks, std::function<void()> hideServerWaiting);
  ~ServerWait_View();
  ServerWait_View(const ServerWait_View&) = delete;
  ServerWait_View& operator=(const ServerWait_View&) = delete;

  // A shown drop-line notice is never turned back into a mask.
  void show(bool dropLine);
  void hide();
  // The notice's button.
  void Close();
  void SendWaitProtocals();
  void Start_Wait() {}
  void Stop_Wait() {}
  // Fires the timers whose time has come; called once per frame.
  void Tick();

  bool isDropLine() const { return dropLine_; }
  bool maskTimerRunning() const { return maskEvent_.has_value(); }

  std::int32_t waitTime = 0;
  const std::int32_t interval = 1;  // seconds the mask stays at most

 private:
  ServerWaitPopup& popup_;
  ServerWaitHooks hooks_;
  std::function<void()> hideServerWaiting_;
  bool dropLine_ = false;
  std::optional<float> maskEvent_;   // real time at which the mask ends
  std::optional<float> closeEvent_;  // real time of the return to "login"
};
