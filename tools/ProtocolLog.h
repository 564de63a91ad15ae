#pragma once
// The ids the connection logs (the settings' switch that logs every id is on), read from
// the log while the reader lives: "protocol send MAIN SUB" for a request going out,
// "protocol receive ID" for an answer coming in. Each is handed to the reader's callback,
// the keep-alive and its answer marked. The tour's phase lines and the walk clock's wait
// for the server both read them here. Main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/boot/CommonSetting.h"
#include "net/Protocol.h"
#include "platform/log/Log.h"

namespace client_road {

struct ProtocolLine {
  bool sent = false;       // a request going out, else an answer coming in
  std::string id;          // "MAIN SUB" sent, "ID" received
  bool heartbeat = false;  // the keep-alive, or its answer
};

class ProtocolLog {
 public:
  using Each = std::function<void(const ProtocolLine&)>;

  explicit ProtocolLog(Each each) : each_(std::move(each)) {
    subscription_ = plat::log::subscribe([this](const std::string& text, const std::string&, plat::LogLevel) {
      if (std::optional<ProtocolLine> line = Parse(text)) each_(*line);
    });
  }
  ~ProtocolLog() { plat::log::unsubscribe(subscription_); }
  ProtocolLog(const ProtocolLog&) = delete;
  ProtocolLog& operator=(const ProtocolLog&) = delete;

  // The line's id, or nothing for a text that is not one.
  static std::optional<ProtocolLine> Parse(std::string_view text) {
    static constexpr std::string_view kSend = "protocol send ";
    static constexpr std::string_view kReceive = "protocol receive ";
    static const std::string kPing = std::to_string(int(Corvane::Net::Protocol::PING)) + " 0";
    static const std::string kPingAnswer = std::to_string(int(Corvane::Net::Protocol::PING_RSP));
    if (text.starts_with(kSend)) {
      std::string id(text.substr(kSend.size()));
      const bool heartbeat = id == kPing;
      return ProtocolLine{true, std::move(id), heartbeat};
    }
    if (text.starts_with(kReceive)) {
      std::string id(text.substr(kReceive.size()));
      const bool heartbeat = id == kPingAnswer;
      return ProtocolLine{false, std::move(id), heartbeat};
    }
    return std::nullopt;
  }

  // Turns on the switch that logs every id; it lives on the boot's settings object,
  // which the road makes, so a road turns it on once that is there.
  static void LogEveryId() {
    if (CommonSetting* settings = CommonSetting::Ins()) settings->打印protocol命令字 = true;
  }

 private:
  Each each_;
  plat::log::SubscriptionId subscription_ = 0;
};

}  // namespace client_road
