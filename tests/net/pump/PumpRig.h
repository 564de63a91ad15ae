#pragma once
// A network pump on the boot object of a harness engine, connected over the
// loopback peer, with every neighbour service recorded as a line of text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/timer/TimeEventManager.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "net/wiring/GameConnection.h"
#include "platform/host/DesktopHost.h"
#include "platform/sys/MemoryPrefs.h"
#include "tests/support/Harness.h"
#include "tests/support/LocalTexts.h"
#include "tests/support/LoopbackPeer.h"

namespace pump_test {

using Bytes = std::vector<std::uint8_t>;
using Corvane::Net::Callback;
using Corvane::Net::Client;
using Corvane::Net::ClientSetup;
using Corvane::Net::GameTcpClient;

struct Dialog {
  std::string key;
  Callback cancel;
  Callback confirm;
  bool logoutForm = false;
};

class PumpRig {
 public:
  // `beforeAttach` runs once the registry is reset, before the pump wakes.
  explicit PumpRig(const std::string& scene = "universe", const std::function<void()>& beforeAttach = {}) {
    GeneralManager::ResetForTests();
    Messenger::ResetForTests();
    TimeEventManager::Instance().Release();
    plat::Engine& engine = h.engine();
    engine.scenes().Register("login", [](plat::Engine&) {});
    engine.scenes().Register("universe", [](plat::Engine&) {});
    engine.scenes().LoadScene(scene);

    connection = std::make_shared<GameTcpClient>();
    waiting = std::make_shared<ServerWaitOverlay>(
        [] { return std::make_unique<HeadlessServerWaitPopup>(); }, waitingHooks());
    Corvane::Net::NetWiring wiring;
    wiring.waiting = waiting;
    Corvane::Net::wireConnection(*connection, wiring);

    ClientSetup setup;
    setup.connection = connection;
    setup.waiting = waiting;
    setup.prefs = prefs;
    plat::setCurrentHost(host);
    recordHooks(setup.hooks);
    if (beforeAttach) beforeAttach();
    plat::GameObject& boot = engine.CreateObject("Boot");
    engine.DontDestroyOnLoad(boot);
    client = &boot.AddComponent<Client>(std::move(setup));
  }

  ~PumpRig() {
    connection->DisConnect();
    plat::setCurrentHost(nullptr);
    GeneralManager::ResetForTests();
    Messenger::ResetForTests();
    TimeEventManager::Instance().Release();
  }

  // Connects to the peer and runs the frame that completes the attempt.
  void connect() {
    client->Connect(testing_support::LoopbackPeer::kHost, peer.portText(), [this] { note("connected"); });
    ASSERT_TRUE(peer.accept());
    if (client->connectWorker().busy()) {
      ASSERT_TRUE(client->connectWorker().waitUntilFinished(testing_support::LoopbackPeer::kWait));
    }
    h.frames(1);
    ASSERT_FALSE(client->isConnecting());
    ASSERT_TRUE(client->isConnected());
  }

  // Sends a frame from the peer and waits until the connection holds it.
  void push(std::int16_t id, const Bytes& body = {}) {
    const std::size_t queued = connection->receivedMessages();
    ASSERT_TRUE(peer.sendFrame(testing_support::LoopbackPeer::reply(id, body)));
    ASSERT_TRUE(connection->waitForIncoming(testing_support::LoopbackPeer::kWait, queued + 1));
  }

  // The payloads the peer received, through a marker request sent last: any
  // request the pump sent before it arrives first, so none is missed.
  std::vector<Bytes> requestsSoFar() {
    Corvane::Net::ByteBuffer marker;
    marker.writeShort(kMarker);
    connection->Send(marker, 0, 0);
    std::vector<Bytes> frames;
    for (int reads = 0; reads < 64; ++reads) {
      auto more = peer.receiveFrames(1);
      if (more.empty()) break;
      if (more.front() == markerBytes()) return frames;
      frames.push_back(std::move(more.front()));
    }
    ADD_FAILURE() << "the marker request never arrived";
    return frames;
  }

  HeadlessServerWaitPopup* popup() const { return static_cast<HeadlessServerWaitPopup*>(waiting->popup()); }
  bool showsDropLine() const { return popup() && popup()->showsDropLine(); }
  bool showsMask() const { return popup() && popup()->showsMask(); }
  std::string scene() { return h.engine().scenes().activeScene().name(); }
  void note(std::string line) { lines.push_back(std::move(line)); }
  int count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }

  static constexpr std::int16_t kMarker = 0x7777;
  static Bytes markerBytes() { return {0x77, 0x77}; }

  testing_support::Harness h;
  testing_support::LoopbackPeer peer;
  std::shared_ptr<GameTcpClient> connection;
  std::shared_ptr<ServerWaitOverlay> waiting;
  std::shared_ptr<plat::MemoryPrefs> prefs = std::make_shared<plat::MemoryPrefs>();
  std::shared_ptr<plat::DesktopHost> host = std::make_shared<plat::DesktopHost>();
  Client* client = nullptr;

  std::vector<std::string> lines;
  std::vector<Dialog> dialogs;
  // What the neighbour services answer.
  bool panelsExist = true;
  bool quick = false;
  bool emailLogin = false;
  bool loadingItem = false;
  bool canChangeBind = false;
  std::int32_t loginState = 0;
  AccountPlatform channel = AccountPlatform::Brightmoor;
  std::string channelInfo;
  testing_support::ScopedTexts texts{testing_support::markedTexts({"get_verification_success", "server_disconnect"})};

 private:
  ServerWaitHooks waitingHooks() {
    ServerWaitHooks hooks;
    hooks.realTime = [this] { return h.engine().time().realtimeSinceStartup(); };
    hooks.waitProtocals = [this] { return connection->GetWaitProtocals(); };
    hooks.sendError = [this](const std::string& condition, const std::string&, plat::LogLevel) {
      note("report:" + condition);
    };
    hooks.disConnect = [this] { connection->DisConnect(); };
    hooks.loadLoginScene = [](bool reload) {
      if (Client* pump = Client::Instance()) pump->LoadLoginScene(reload);
    };
    return hooks;
  }

  void recordHooks(Corvane::Net::ClientHooks& hooks) {
    auto& login = hooks.login;
    login.loginState = [this] { return loginState; };
    login.setLoginState = [this](std::int32_t state) {
      loginState = state;
      note("loginState:" + std::to_string(state));
    };
    login.channelLoginInfo = [this] { return channelInfo; };
    login.clearChannelLoginInfo = [this] {
      channelInfo.clear();
      note("clearChannel");
    };
    login.loadingItemRunning = [this] { return loadingItem; };
    login.setNeedReload = [this] { note("needReload"); };
    login.setReloadFlags = [this](bool reload) { note(reload ? "reload:true" : "reload:false"); };
    login.clearConnectingServerIp = [this] { note("clearServerIp"); };
    login.connectCenterServerForUpdate = [this] { note("certify"); };
    login.quickChangeAcountSuc = [this](const std::string& text) { note("quickChange:" + text); };
    login.quickLoginSuc = [this](const std::string& text) { note("quickLoginSuc:" + text); };
    login.canChangeBindnum = [this] { return canChangeBind; };
    login.openEmailLogin = [this] { note("emailLogin"); };
    auto& ui = hooks.ui;
    ui.popWarning = [this](const std::string& text, bool translated) {
      note(std::string(translated ? "warning:" : "warning?:") + text);
    };
    ui.popDialog = [this](const std::string& key, Callback cancel, Callback confirm, bool logoutForm) {
      dialogs.push_back({key, std::move(cancel), std::move(confirm), logoutForm});
    };
    ui.releasePanels = [this] {
      if (panelsExist) note("panels");
      return panelsExist;
    };
    ui.hideInputKey = [this] { note("hideInput"); };
    ui.changeBind = [this](const std::vector<std::string>& args) { note("changeBind:" + std::to_string(args.size())); };
    ui.clearAllBattleSrc = [this] { note("clearBattle"); };
    hooks.saveChatRecord = [this] { note("saveChat"); };
    hooks.releaseTimers = [this] { note("timers"); };
    hooks.releaseTriggers = [this] { note("triggers"); };
    hooks.isQuick = [this] { return quick; };
    hooks.accountPlatform = [this] { return channel; };
    hooks.emailLogin = [this] { return emailLogin; };
  }
};

}  // namespace pump_test
