#pragma once
// The warning, error, assertion and exception lines the client logs while the tour's
// panel and button walks run, kept until taken: a walk step that logs one fails. The
// unset telemetry endpoints are not the client's fault on this machine and are left out,
// as the tour's own check leaves them out. Main thread.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/log/Log.h"

namespace client_road {

class LogWatch {
 public:
  LogWatch() {
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel level) {
      if (level == plat::LogLevel::Log) return;
      if (NotTheClients(text)) return;
      lines_.push_back(std::string(plat::logLevelName(level)) + ": " + text);
    });
  }
  ~LogWatch() { plat::log::unsubscribe(subscription_); }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;

  // A line of the machine's setting rather than the client's: an unset telemetry endpoint.
  static bool NotTheClients(std::string_view text) { return text.starts_with(kNoEndpoint); }

  // The lines logged since the last call, then forgotten.
  std::vector<std::string> take() { return std::exchange(lines_, {}); }

 private:
  static constexpr std::string_view kNoEndpoint = "no endpoint set for ";

  plat::log::SubscriptionId subscription_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace client_road
