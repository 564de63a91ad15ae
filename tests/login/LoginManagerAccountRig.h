#pragma once
// A login manager on recording services: sent requests, host calls, warnings,
// toasts, dialogs, the saved password and the events it broadcasts. Device
// texts and identifiers have fixed values so request bytes can be spelled out.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/GameComponent.h"
#include "login/LoginManager.h"
#include "login/role/StationScene.h"
#include "platform/host/DesktopHost.h"
#include "platform/sys/MemoryPrefs.h"
#include "player/Player.h"
#include "tests/login/RecordingLoginServices.h"
#include "tests/support/ProtoMessages.h"
#include "tests/support/SnapshotWriter.h"

namespace login_tests {

using Corvane::Net::ByteBuffer;
using testing_support::Bytes;

struct ShownDialog {
  std::string text;
  bool translated = false;
  std::function<void()> cancel;
  std::function<void()> confirm;
};

// A reply body of one protobuf message given in text form: its size, then its bytes.
inline Bytes protoBody(const std::string& fullName, const std::string& text) {
  testing_support::MessagePtr message = testing_support::messageFromText(fullName, text);
  const std::string bytes = message ? message->SerializeAsString() : std::string();
  Bytes b;
  b.i32(static_cast<std::int32_t>(bytes.size())).append(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  return b;
}

inline constexpr std::uint8_t kChannel = 2;   // TapTap
inline constexpr std::uint8_t kPlatform = 2;  // Android

class AccountRig {
 public:
  AccountRig() {
    reset();
    GameComponent::AccountPLATFORM_TYPE = AccountPlatform::TapTap;
    GameComponent::PLATFORM_TYPE = Platform::Android;
    GameComponent::IOS_IDFA = "fa";
    GameComponent::IOS_IDFV = "fv";
    GameComponent::ANDROID_SERIAL = "sn";
    GameComponent::ANDROID_ID = "ai";
    LoginServices s = recordingLoginServices(sent, host, savedPassword, warnings);
    s.prefs = [this]() -> plat::Prefs& { return prefs; };
    s.popSuccess = [this](const std::string& text) { toasts.push_back(text); };
    s.popDialog = [this](const std::string& text, bool translated, std::function<void()> cancel,
                         std::function<void()> confirm) {
      dialogs.push_back({text, translated, std::move(cancel), std::move(confirm)});
    };
    s.quitApp = [this] { ++quits; };
    manager = std::make_unique<LoginManager>(std::move(s));
  }
  ~AccountRig() {
    subscriptions.clear();
    manager.reset();
    reset();
  }

  static void reset() {
    Messenger::ResetForTests();
    GeneralManager::ResetForTests();
    Player::player.reset();
    GameComponent::ResetForTests();
    setStationScene({});
  }

  // The fields of the device block as the rig's services write them.
  static Bytes& deviceFields(Bytes& b) { return b.text("fv").text("sn").text("ai").text("1.0.7"); }

  // Hands a reply to the handler as the pump does: the buffer positioned after the id.
  void reply(void (LoginManager::*handler)(std::int16_t, ByteBuffer&), std::int16_t id, const Bytes& body) {
    Bytes whole;
    whole.i16(id).append(body.data());
    ByteBuffer buffer(std::vector<std::uint8_t>(whole.data()));
    buffer.readShort();
    (manager.get()->*handler)(id, buffer);
    lastPosition = buffer.position();
  }

  // Records every broadcast of the event with its arguments.
  template <class... Args>
  std::shared_ptr<std::vector<std::tuple<Args...>>> listen(EGameEvent event) {
    auto heard = std::make_shared<std::vector<std::tuple<Args...>>>();
    subscriptions.emplace_back(Messenger::AddListener(
        event, Listener<Args...>(this, "heard", [heard](const Args&... args) { heard->emplace_back(args...); })));
    return heard;
  }

  std::vector<std::string> hostCalls() const { return hostLines(*host); }

  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  plat::MemoryPrefs prefs;
  std::vector<SentRequest> sent;
  std::vector<std::string> savedPassword;
  std::vector<std::string> warnings;
  std::vector<std::string> toasts;
  std::vector<ShownDialog> dialogs;
  int quits = 0;
  std::int32_t lastPosition = 0;
  std::unique_ptr<LoginManager> manager;
  std::vector<Messenger::Subscription> subscriptions;
};

}  // namespace login_tests
