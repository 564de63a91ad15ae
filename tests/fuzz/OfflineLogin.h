#pragma once
// A login manager's outside world for fuzz targets, all in memory: requests go
// nowhere, probes are refused, connects, dialog answers and timers wait until
// settle() completes them.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <google/protobuf/stubs/logging.h>

#include "core/boot/CommonSetting.h"
#include "core/timer/TimeEvent.h"
#include "login/LoginManager.h"
#include "net/ByteBuffer.h"
#include "platform/host/DesktopHost.h"
#include "platform/sys/MemoryPrefs.h"

namespace fuzz_support {

// A request whose text field is not UTF-8 is one the server cannot read:
// protobuf only logs it while serialising, so the fuzz run stops there.
inline void stopOnUnreadableRequests() {
  google::protobuf::SetLogHandler([](google::protobuf::LogLevel level, const char*, int, const std::string& message) {
    if (level >= google::protobuf::LOGLEVEL_ERROR && message.find("when serializing") != std::string::npos) {
      __builtin_trap();
    }
  });
}

// What the login manager reaches outside itself, all kept in memory.
struct OfflineLogin {
  plat::MemoryPrefs prefs;
  CommonSetting settings;
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  std::vector<std::function<void()>> answers;
  std::vector<std::shared_ptr<DelyEvent>> timers;

  LoginServices services() {
    LoginServices s;
    s.send = [](Corvane::Net::ByteBuffer&, std::int16_t, std::int32_t) {};
    s.connect = [this](const std::string&, const std::string&, std::function<void()> connected, std::function<void()>) {
      answers.push_back(std::move(connected));
    };
    s.checkQuickLogin = [] {};
    s.resetPing = [] {};
    s.recordPingRoundTrip = [] {};
    s.probe = [](const std::string&, std::uint16_t, std::chrono::milliseconds) { return ProbeResult::Refused; };
    s.realtime = [] { return 0.0; };
    s.host = [this] { return std::static_pointer_cast<plat::Host>(host); };
    s.prefs = [this]() -> plat::Prefs& { return prefs; };
    s.settings = [this]() -> const CommonSetting* { return &settings; };
    s.savePassword = [](const std::string&) {};
    s.savedPassword = [] { return std::optional<std::string>(); };
    s.popWarning = [](const std::string&, bool) {};
    s.popSuccess = [](const std::string&) {};
    s.popDialog = [this](const std::string&, bool, std::function<void()> cancel, std::function<void()> confirm) {
      answers.push_back(confirm ? std::move(confirm) : std::move(cancel));
    };
    s.setWarningAppUrl = [](const std::string&) {};
    s.openUrl = [](const std::string&) {};
    s.quitApp = [] {};
    s.setLanguage = [](const std::string&) {};
    s.currentLanguage = [] { return std::string("EN"); };
    s.systemLanguage = [] { return std::string("EN"); };
    s.activeScene = [] { return std::string("login"); };
    s.loadSceneAsync = [](const std::string&) { return std::shared_ptr<plat::SceneLoad>(); };
    s.initPreloader = [] {};
    s.preloaderPercent = [] { return 1.0f; };
    s.clearLocalNotifications = [] {};
    s.delay = [this](float after, std::function<void()> action) {
      auto event = std::make_shared<DelyEvent>(after, std::move(action));
      timers.push_back(event);
      return event;
    };
    s.cancel = [this](const std::shared_ptr<DelyEvent>& event) { std::erase(timers, event); };
    s.releaseTimers = [this] { timers.clear(); };
    s.persistentDataPath = [] { return std::filesystem::path("/nonexistent-fuzz-data"); };
    s.removeFile = [](const std::filesystem::path&) { return true; };
    return s;
  }

  // One round of what the player and the clock would do next.
  void settle() {
    auto now = std::move(answers);
    answers.clear();
    for (auto& answer : now) {
      if (answer) answer();
    }
    auto due = std::move(timers);
    timers.clear();
    for (auto& timer : due) {
      if (timer->timeOverAction) timer->timeOverAction();
    }
  }
};

}  // namespace fuzz_support
