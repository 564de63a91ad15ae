#pragma once
// The client's one reporter of its own health: errors, exceptions and
// assertions of the log, the touch at battle requests, high network delay,
// heartbeat statistics and purchase records, each as one UDP datagram with no
// answer and no retry. Main thread only.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "net/telemetry/TelemetrySettings.h"
#include "net/telemetry/TelemetrySources.h"
#include "platform/log/Log.h"

namespace plat::web {
class HttpRequest;
}

class ErrorReporter {
 public:
  // Errors and exceptions of the log pass at most once per window of game time.
  static constexpr float kErrorWindowSeconds = 60.0f;
  static constexpr float kPingReportSeconds = 600.0f;
  static constexpr const char* kVersionAsset = "version-android";

  ErrorReporter(Corvane::Net::TelemetrySettings settings, Corvane::Net::TelemetrySources sources);
  // Leaves the log and the event bus, and stops being the instance.
  ~ErrorReporter();
  ErrorReporter(const ErrorReporter&) = delete;
  ErrorReporter& operator=(const ErrorReporter&) = delete;

  // The attached reporter; null before attachment and once it is gone.
  static ErrorReporter* instance();

  // Becomes the instance, listens to the log and binds the senders; with the
  // overseas switch also starts the public-address lookup. Once only.
  void Attach();
  // Before the first frame: with the overseas switch, follows game-server connections.
  void Start();
  // Once per frame: the lookup's answer and the ping-report loop.
  void Update();

  // Reports straight away, past the log's window; a datagram whose byte length
  // equals that of one sent before in the process is not sent.
  void SendError(const std::string& condition, const std::string& stackTrace, plat::LogLevel level);
  // After one of the four battle requests went out.
  void SendTouchEvent(std::int32_t mainId, std::int32_t subId);
  // The held delays in milliseconds, oldest first.
  void SendPingWarining(const std::deque<std::int32_t>& delaysMs);
  // On the heartbeat reply: records its round trip in seconds (overseas only).
  void AddPingInfo();
  // The host's purchase text; dropped, with a warning, without six pieces or
  // without the overseas switch.
  void SendAppsFlyerInfo(const std::string& text);
  // Not sent for a period without samples.
  void SendPingInfo(const std::vector<float>& samples);
  // The client version, read from the package until it is found.
  std::string GetVersion();
  void OnConnectGameServer();

  const std::string& curIP() const { return curIP_; }
  const std::vector<float>& pingInfoList() const { return pingInfoList_; }

 private:
  void HandleLog(const std::string& condition, const std::string& stackTrace, plat::LogLevel level);
  std::unique_ptr<Corvane::Net::UdpSender> bind(const std::string& host, std::uint16_t port, const char* what);
  void startAddressLookup();
  Corvane::Net::ReportIdentity identity();

  Corvane::Net::TelemetrySettings settings_;
  Corvane::Net::TelemetrySources sources_;
  std::unique_ptr<Corvane::Net::UdpSender> mClient;
  std::unique_ptr<Corvane::Net::UdpSender> pClient;
  std::unique_ptr<Corvane::Net::UdpSender> tClient;
  float mLastSendTime = -1000.0f;
  std::set<std::int32_t> mSendedPackSize;
  std::string version_;
  std::string curIP_;
  std::vector<float> pingInfoList_;
  std::shared_ptr<plat::web::HttpRequest> addressLookup_;
  std::optional<float> nextPingReport_;  // game time of the next ping report
  std::optional<plat::log::SubscriptionId> logSubscription_;
  Messenger::Subscription connectSubscription_;
  bool attached_ = false;
  bool started_ = false;
};
