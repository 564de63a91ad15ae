#pragma once
// A login manager on a fake clock with recording services: requests, pump
// connects, host calls, overlay texts, timers and events. Probes really
// connect on 127.0.0.1 (answering peers, refusing closed ports); the rig moves
// the clock by each server's scripted delay, so a probe "takes" that long.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/boot/CommonSetting.h"
#include "core/timer/TimeEvent.h"
#include "login/LoginManager.h"
#include "login/LoginManagerProbe.h"
#include "tests/login/LoginManagerAccountRig.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackPeer.h"

namespace loginmgr_tests {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;

using Sent = login_tests::SentRequest;
using Dialog = login_tests::ShownDialog;

inline std::int16_t mainIdOf(const Sent& s) { return static_cast<std::int16_t>(s.bytes[0] | (s.bytes[1] << 8)); }
inline std::int8_t subIdOf(const Sent& s) { return static_cast<std::int8_t>(s.bytes[2]); }

struct PumpConnect {
  std::string host;
  std::string port;
  std::function<void()> onSuccess;
  std::function<void()> onFailure;
};

// A port on 127.0.0.1 where nothing listens: connects are refused at once.
inline std::uint16_t closedPort() {
  testing_support::LoopbackPeer peer;
  return peer.port();
}

// The account rig's recording services, plus the pump, the probes, the clock,
// the timers and the rest of the login road's services.
class Rig : public login_tests::AccountRig {
 public:
  Rig() {
    settings.服务器地址.clear();
    settings.海外版服务器地址.clear();
    LoginServices& s = manager->services();
    s.connect = [this](const std::string& host, const std::string& port, std::function<void()> ok,
                       std::function<void()> fail) { connects.push_back({host, port, std::move(ok), std::move(fail)}); };
    s.checkQuickLogin = [this] { ++quickLoginChecks; };
    s.resetPing = [this] { ++pingResets; };
    s.probe = [this](const std::string& host, std::uint16_t port, std::chrono::milliseconds limit) {
      const std::string server = host + ":" + std::to_string(port);
      probed.push_back(server);
      auto delayIt = delays.find(server);
      clock.advanceSeconds(delayIt == delays.end() ? 0.01 : delayIt->second);
      auto outcome = outcomes.find(server);
      if (outcome != outcomes.end()) {
        if (!outcome->second) throw std::runtime_error("no IP for " + host);
        return *outcome->second;
      }
      return probe_detail::tcpProbe(host, port, limit);
    };
    s.realtime = [this] { return seconds(); };
    s.settings = [this]() -> const CommonSetting* { return &settings; };
    s.savedPassword = [this] { return password; };
    s.setWarningAppUrl = [this](const std::string& url) { appUrl = url; };
    s.openUrl = [this](const std::string& url) { opened.push_back(url); };
    s.setLanguage = [this](const std::string& code) { language = code; };
    s.currentLanguage = [this] { return language; };
    s.systemLanguage = [] { return std::string("JA"); };
    s.activeScene = [this] { return scene; };
    s.delay = [this](float after, std::function<void()> action) {
      auto event = std::make_shared<DelyEvent>(after, std::move(action));
      timers.push_back({seconds() + after, event});
      return event;
    };
    s.cancel = [this](const std::shared_ptr<DelyEvent>& event) {
      std::erase_if(timers, [&](const auto& t) { return t.second == event; });
    };
    s.releaseTimers = [this] { timers.clear(); };
    s.removeFile = [this](const std::filesystem::path& file) {
      removed.push_back(file);
      return true;
    };
    s.persistentDataPath = [] { return std::filesystem::path("/data"); };
    s.playerExists = [this] { return playerExists; };
    s.readSnapshot = [this](ByteBuffer&) {
      ++snapshotsRead;
      if (snapshotFails) {
        manager->loginState = LoginManager::kSnapshotRead;
        throw std::runtime_error("unknown row id");
      }
    };
    s.roleText = [] { return std::string("role"); };
  }
  // The services reach this rig's members, so the manager goes first.
  ~Rig() { manager.reset(); }

  double seconds() const { return std::chrono::duration<double>(clock.monotonic()).count(); }

  // Moves the clock and fires the timers that came due, in due order.
  void advance(double by) {
    const double until = seconds() + by;
    while (true) {
      auto next = std::min_element(timers.begin(), timers.end(),
                                   [](const auto& a, const auto& b) { return a.first < b.first; });
      if (next == timers.end() || next->first > until) break;
      const double due = next->first;
      auto event = next->second;
      timers.erase(next);
      if (due > seconds()) clock.advanceSeconds(due - seconds());
      event->timeOverAction();
    }
    if (until > seconds()) clock.advanceSeconds(until - seconds());
  }

  // The pump's answer to the last connect.
  void connectSucceeds() {
    PumpConnect last = connects.back();
    manager->connectintServerIp.clear();
    if (last.onSuccess) last.onSuccess();
  }
  void connectFails() {
    PumpConnect last = connects.back();
    if (last.onFailure) last.onFailure();
  }

  // A protobuf reply: the 32-bit size then the message.
  template <class Message>
  void replyMessage(void (LoginManager::*handler)(std::int16_t, ByteBuffer&), std::int16_t id,
                    const Message& message) {
    const std::string bytes = message.SerializeAsString();
    Bytes body;
    body.i32(static_cast<std::int32_t>(bytes.size())).append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    reply(handler, id, body);
  }

  // Sent requests of one main and sub id.
  std::vector<Sent> sentAs(std::int16_t mainId, std::int8_t subId) const {
    std::vector<Sent> out;
    for (const Sent& s : sent) {
      if (s.bytes.size() >= 3 && mainIdOf(s) == mainId && subIdOf(s) == subId) out.push_back(s);
    }
    return out;
  }

  testing_support::LogCapture log;
  testing_support::FakeClock clock;
  CommonSetting settings;
  std::optional<std::string> password;
  std::string language = "EN";
  std::string scene = "login";
  bool playerExists = false;
  int snapshotsRead = 0;
  // The read marks the login as done, then fails.
  bool snapshotFails = false;
  int quickLoginChecks = 0;
  int pingResets = 0;
  std::string appUrl;
  // Scripted probe delays (seconds) and outcomes by "host:port"; an outcome
  // of none makes the probe throw as an unresolvable host does.
  std::map<std::string, double> delays;
  std::map<std::string, std::optional<ProbeResult>> outcomes;
  std::vector<std::string> probed;
  std::vector<PumpConnect> connects;
  std::vector<std::string> opened;
  std::vector<std::filesystem::path> removed;
  std::vector<std::pair<double, std::shared_ptr<DelyEvent>>> timers;
  testing_support::ScopedTexts texts{testing_support::markedTexts({"InChina", "OutChina"})};
};

}  // namespace loginmgr_tests
