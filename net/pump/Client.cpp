/*
 * Pumps the connection once per frame and turns heartbeat results and application events into
 * sends, waiting screens, reconnects and scene changes. Pausing stamps a time that resuming
 * measures against to choose an action. ResetPing() restarts the heartbeat and hides the waiting
 * screen, both on resume and before the login scene loads. Heartbeat and PauseResume make the
 * decisions; this class carries them out through the connection, the engine and the hooks.
 */
#include "net/pump/Client.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"
#include "net/GameTcpClient.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "net/pump/BattleCountdown.h"
#include "net/pump/LoginReturn.h"
#include "net/pump/PauseResume.h"
#include "net/pump/SceneNames.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/Engine.h"
#include "core/tools/HostTools.h"
#include "platform/sys/Prefs.h"

namespace Corvane::Net {

namespace {

// The lambdas keep a reference to hooks, so the entries must not outlive it. Client passes
// setup_.hooks and declares hookTables_ after setup_, so the entries are destroyed first.
std::vector<std::unique_ptr<HookTableEntry>> listHookTables(const ClientHooks& hooks) {
  std::vector<std::unique_ptr<HookTableEntry>> tables;
  tables.push_back(std::make_unique<HookTableEntry>("Corvane::Net::ClientHooks", [&hooks] {
    return CORVANE_HOOK_SLOTS(ClientHooks, login, ui, battle, getLastStoreInfo, saveChatRecord, releaseTimers, releaseTriggers, isQuick, accountPlatform, emailLogin, startEchoProbe)(hooks);
  }));
  tables.push_back(std::make_unique<HookTableEntry>("Corvane::Net::ClientHooks::login", [&hooks] {
    return CORVANE_HOOK_SLOTS(LoginHooks, loginState, setLoginState, channelLoginInfo, clearChannelLoginInfo, loadingItemRunning, setNeedReload, setReloadFlags, clearConnectingServerIp, connectCenterServerForUpdate, sendBackGame, quickChangeAcountSuc, quickLoginSuc, canChangeBindnum, emailLoginOpen, openEmailLogin, gameServerURLs, setNetworkDelay)(hooks.login);
  }));
  tables.push_back(std::make_unique<HookTableEntry>("Corvane::Net::ClientHooks::ui", [&hooks] {
    return CORVANE_HOOK_SLOTS(UiHooks, popWarning, popDialog, releasePanels, hideInputKey, changeBind, clearAllBattleSrc)(hooks.ui);
  }));
  tables.push_back(std::make_unique<HookTableEntry>("Corvane::Net::ClientHooks::battle", [&hooks] {
    return CORVANE_HOOK_SLOTS(BattleHooks, startRemainTime, battleRemainTime, setBattleRemainTime, pauseTime)(hooks.battle);
  }));
  return tables;
}

}  // namespace

// Members initialize in declaration order: setup is moved from first, so the later initializers
// must read setup_ instead.
Client::Client(ClientSetup setup)
    : setup_(std::move(setup)),
      connection_(setup_.connection ? setup_.connection : gameConnection()),
      hookTables_(listHookTables(setup_.hooks)) {}

Client::~Client() = default;

void Client::Init() {
  mPauseTime_ = engine().time().wallNow();
  engine().application().setScreenNeverSleeps(true);
  GeneralManager::InitManager();
  GeneralManager::RegistNetHandler();
}

std::string_view Client::activeScene() const { return engine().scenes().activeScene().name(); }

float Client::now() const { return engine().time().realtimeSinceStartup(); }

void Client::popServerWaiting(bool dropLine) {
  if (setup_.waiting) setup_.waiting->PopServerWaiting(dropLine);
}

void Client::hideServerWaiting() {
  if (setup_.waiting) setup_.waiting->HideServerWaiting();
}

bool Client::isShowServerWaiting() const { return setup_.waiting && setup_.waiting->IsShowServerWaiting(); }

void Client::callHost(std::string_view method) { HostTools::CallAndroidMethod(method); }

// The order of the writes is the payload's layout: mainId as a short, then subId as a byte, with
// no further fields.
void Client::sendBare(std::int16_t mainId, std::int8_t subId) {
  ByteBuffer payload;
  payload.writeShort(mainId);
  payload.writeByte(subId);
  connection_->Send(payload, 0, 0);
}

bool Client::purchasePending() const {
  return setup_.prefs && !setup_.prefs->GetString(PauseResume::PURCHASE_ORDER).empty();
}

void Client::Update() {
  if (setup_.waiting) setup_.waiting->Tick();
  // While a connect runs, neither the connection nor the heartbeat is touched here; the waiting
  // screen above still ticks.
  if (isConnecting_) return;
  connection_->Update();
  // Read after the connection's update, so a reply handled there that calls ResetPing() counts
  // before the heartbeat is judged.
  const float time = now();
  switch (heartbeat_.due(time, activeScene(), isShowServerWaiting())) {
    case Heartbeat::Step::None:
      return;
    case Heartbeat::Step::ShowDropLine:
      popServerWaiting(true);
      return;
    case Heartbeat::Step::Send: {
      heartbeat_.markSent(time);
      ByteBuffer ping = heartbeatPayload();
      connection_->Send(ping, 0, 0);
      return;
    }
  }
}

void Client::FixedUpdate() { CountDownBattle(setup_.hooks.battle, engine().time().deltaTime()); }

void Client::ResetPing() {
  heartbeat_.reset(now());
  hideServerWaiting();
}

void Client::OnApplicationPause(bool paused) {
  if (paused) {
    Pause();
  } else {
    Resume();
  }
}

void Client::Pause() {
  if (setup_.hooks.login.loadingItemRunning()) setup_.hooks.login.setNeedReload();
  // Resume() subtracts this stamp; Init() also sets it, so a resume without a pause measures from
  // start-up.
  mPauseTime_ = engine().time().wallNow();
  setup_.hooks.saveChatRecord();
}

void Client::Resume() {
  // Comes first so that the heartbeat restarts from now and the time away is not taken for a
  // missing answer.
  ResetPing();
  const std::chrono::duration<double> away = engine().time().wallNow() - mPauseTime_;
  LoginHooks& login = setup_.hooks.login;
  switch (PauseResume::onResume(away.count(), purchasePending(), isConnected(), activeScene())) {
    case PauseResume::Action::None:
      break;
    case PauseResume::Action::AskStoreOrder:
      // The hook takes precedence when set; otherwise the bare request goes out. BackGame below
      // follows the same rule.
      if (setup_.hooks.getLastStoreInfo) {
        setup_.hooks.getLastStoreInfo();
      } else {
        sendBare(Protocol::STORE_RES_REQ, SubProtocal::GetLastInfo);
      }
      break;
    case PauseResume::Action::Reconnect:
      connection_->DisConnect();
      // From universe the player goes back through the login scene; in other scenes the connect
      // starts again in place.
      if (inScene(SceneNames::universe)) {
        LoadLoginScene(true);
      } else {
        login.connectCenterServerForUpdate();
      }
      break;
    case PauseResume::Action::BackGame:
      if (login.sendBackGame) {
        login.sendBackGame();
      } else {
        sendBare(Protocol::SYSTEM_SETTING_RSQ, SubProtocal::BackGame);
      }
      break;
  }
  // Checked after whichever action ran, with the scene and login state read afresh, so it can
  // start a connect even when the action was None.
  if (PauseResume::reconnectsCertify(activeScene(), login.loginState(), setup_.hooks.accountPlatform())) {
    login.connectCenterServerForUpdate();
  }
}

void Client::OnApplicationQuit() {
  connection_->DisConnect();
  setup_.hooks.saveChatRecord();
}

// Shared by logout, account change and resume. The steps get the hooks, the host call and the
// scene load through context, so they need no access to Client's private members.
void Client::LoadLoginScene(bool reload) {
  ResetPing();
  plat::Engine& engine = this->engine();
  const LoginReturnContext context{
      setup_.hooks,
      [this](std::string_view method) { callHost(method); },
      [&engine](std::string_view scene) { engine.scenes().LoadScene(scene); },
  };
  const std::vector<GuardedStep> steps = loginReturnSteps(context, reload);
  runGuardedSteps(steps);
}

bool Client::isConnected() const { return connection_->isConnected(); }

const std::string& Client::GetIp() const { return connection_->GetIp(); }

const std::string& Client::GetPort() const { return connection_->GetPort(); }

}  // namespace Corvane::Net
