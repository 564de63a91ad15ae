/*
 * Turns log lines, touches, delays and purchase text into datagrams on up to three UDP senders.
 * Attach binds the senders and subscribes to the log; Start adds the game-server event, which
 * clears the heartbeat samples, renews the address lookup and sets the next report time. Update
 * polls that lookup and, once a report is due, sends the samples AddPingInfo has gathered. An
 * empty host leaves its sender null, and reports meant for it are dropped without an error to the
 * caller.
 */
#include "net/telemetry/ErrorReporter.h"

#include <fmt/format.h>

#include "net/telemetry/PublicAddress.h"
#include "platform/web/HttpClient.h"
#include "proto/Write.h"

using namespace Corvane::Net;

namespace {

ErrorReporter* gInstance = nullptr;

}  // namespace

ErrorReporter::ErrorReporter(TelemetrySettings settings, TelemetrySources sources)
    : settings_(std::move(settings)), sources_(std::move(sources)) {}

// The log handler captures this, so it must be unsubscribed before the object goes. If another
// reporter has since become the instance, it stays in place.
ErrorReporter::~ErrorReporter() {
  if (logSubscription_) plat::log::unsubscribe(*logSubscription_);
  if (gInstance == this) gInstance = nullptr;
}

ErrorReporter* ErrorReporter::instance() { return gInstance; }

std::unique_ptr<UdpSender> ErrorReporter::bind(const std::string& host, std::uint16_t port,
                                               [[maybe_unused]] const char* what) {
  // No report host is the default (nothing leaves the machine), no fault: Attach names
  // what is not sent in one plain line.
  if (host.empty()) return nullptr;
  return sources_.bindUdp(host, port);
}

void ErrorReporter::Attach() {
  if (attached_) return;
  attached_ = true;
  gInstance = this;
  logSubscription_ = plat::log::subscribe(
      [this](const std::string& condition, const std::string& stackTrace, plat::LogLevel level) {
        HandleLog(condition, stackTrace, level);
      });
  // Gathers the labels of senders without a host for one log line: with the overseas switch off
  // and both hosts empty it lists "error reports, touch events and network-delay reports".
  std::string unsent;
  const auto bindOrName = [this, &unsent](const std::string& host, std::uint16_t port, const char* what) {
    if (host.empty()) unsent += (unsent.empty() ? "" : ", ") + std::string(what);
    return bind(host, port, what);
  };
  if (settings_.overseas) {
    mClient = bindOrName(settings_.pIP, settings_.overseasErrorPort, "error reports");
    pClient = bindOrName(settings_.pIP, settings_.overseasInfoPort, "ping statistics and purchase records");
    startAddressLookup();
  } else {
    mClient = bindOrName(settings_.IP, settings_.errorPort, "error reports");
  }
  tClient = bindOrName(settings_.tIP, settings_.touchPort, "touch events and network-delay reports");
  if (!unsent.empty()) plat::log::info(fmt::format("telemetry: no report host set for {}: they are not sent", unsent));
}

void ErrorReporter::Start() {
  if (started_ || !settings_.overseas) return;
  started_ = true;
  // The listener stays for the reporter's life: the login panel's clean-up of the bus must not drop it.
  Messenger::MarkAsPermanent(EGameEvent::E_OnConnectGameServer);
  connectSubscription_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_OnConnectGameServer, this, &ErrorReporter::OnConnectGameServer));
}

void ErrorReporter::Update() {
  if (addressLookup_ && addressLookup_->isDone()) {
    // An answer without an address leaves the earlier curIP_ in use.
    if (auto address = publicAddressFrom(*addressLookup_)) {
      curIP_ = *address;
    } else {
      plat::log::warning("public address lookup gave no address");
    }
    addressLookup_.reset();
  }
  // Unset until a game server is connected. The next time counts from the frame that sent:
  // connected at 50, due at 650, sent at 651, next due at 1251.
  if (nextPingReport_ && sources_.gameTime() >= *nextPingReport_) {
    SendPingInfo(pingInfoList_);
    pingInfoList_.clear();
    nextPingReport_ = sources_.gameTime() + kPingReportSeconds;
  }
}

void ErrorReporter::HandleLog(const std::string& condition, const std::string& stackTrace, plat::LogLevel level) {
  // Only lines logged on the main thread are reported; worker threads' lines arrive queued.
  if (plat::log::deliveringQueuedLine()) return;
  const float now = sources_.gameTime();
  // An assertion skips the window check but still restarts the window: after one at 100, an error
  // at 130 is dropped and one at 160 passes. mLastSendTime starts at -1000, so an error at time 0
  // passes too.
  switch (level) {
    case plat::LogLevel::Assert: break;
    case plat::LogLevel::Error:
    case plat::LogLevel::Exception:
      if (now - mLastSendTime < kErrorWindowSeconds) return;
      break;
    default: return;
  }
  mLastSendTime = now;
  SendError(condition, stackTrace, level);
}

ReportIdentity ErrorReporter::identity() {
  return ReportIdentity{sources_.device, sources_.player(), sources_.platformName(), sources_.accountPlatformName(),
                        GetVersion()};
}

void ErrorReporter::SendError(const std::string& condition, const std::string& stackTrace, plat::LogLevel level) {
  const std::string datagram = Proto::serialize(clientErrorRecord(condition, stackTrace, level, identity()));
  const auto length = static_cast<std::int32_t>(datagram.size());
  // The length is remembered before the sender is checked, so it counts as used even when mClient
  // is null.
  if (!mSendedPackSize.insert(length).second) return;
  if (mClient) mClient->Send(datagram);
}

void ErrorReporter::SendTouchEvent(std::int32_t mainId, std::int32_t subId) {
  if (!tClient) return;
  tClient->Send(Proto::serialize(
      touchEventRecord(mainId, subId, sources_.firstTouch(), sources_.realTime(), identity())));
}

void ErrorReporter::SendPingWarining(const std::deque<std::int32_t>& delaysMs) {
  if (!tClient) return;
  tClient->Send(Proto::serialize(pingWarningRecord(delaysMs, sources_.realTime(), identity())));
}

void ErrorReporter::AddPingInfo() {
  // Only the overseas edition reports and clears the samples.
  if (!settings_.overseas) return;
  pingInfoList_.push_back(sources_.realTime() - sources_.lastHeartbeatSentAt());
}

void ErrorReporter::SendAppsFlyerInfo(const std::string& text) {
  // pClient is bound only with the overseas switch; otherwise the text is dropped before it is
  // parsed.
  if (!pClient) return;
  const auto record = appsFlyerRecord(text);
  if (!record) {
    plat::log::warning("purchase record with fewer than six pieces not sent");
    return;
  }
  pClient->Send(taggedDatagram(kAppsFlyerInfoTag, *record));
}

void ErrorReporter::SendPingInfo(const std::vector<float>& samples) {
  if (!pClient) return;
  const std::string connectingInfo =
      fmt::format("{}:{}", sources_.storedText("GAMESERVER_URL"), sources_.storedText("GAMESERVER_PORT"));
  if (const auto record = pingInfoRecord(samples, curIP_, connectingInfo)) {
    pClient->Send(taggedDatagram(kPingInfoTag, *record));
  }
}

std::string ErrorReporter::GetVersion() {
  // An empty asset leaves version_ empty, so the next call reads again; a version once found is
  // kept.
  if (version_.empty()) {
    const std::string text = sources_.textAsset(kVersionAsset);
    if (!text.empty()) version_ = versionFromAsset(text);
  }
  return version_;
}

void ErrorReporter::startAddressLookup() {
  // Letting go of the pending request first keeps Update from taking the answer to an older
  // lookup.
  addressLookup_.reset();
  if (!sources_.http || settings_.publicAddressUrl.empty()) return;
  addressLookup_ = sources_.http->Get(settings_.publicAddressUrl);
}

// Samples of the previous connection are dropped, so one report does not mix the round trips of
// two connections, and a full report period starts anew.
void ErrorReporter::OnConnectGameServer() {
  pingInfoList_.clear();
  startAddressLookup();
  nextPingReport_ = sources_.gameTime() + kPingReportSeconds;
}
