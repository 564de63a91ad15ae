/*
 * Ties the connection, the waiting screen, the error reporter and the pump together through hook
 * functions. wireConnection fills the connection's hooks and makeWaitingScreen fills the screen's,
 * so the calls run both ways between the two. Each side holds the other weakly, so neither keeps
 * the other alive. The reporter and the pump are looked up inside the hooks at the time of each
 * call, so they may come and go after wiring.
 */
#include "net/wiring/GameConnection.h"

#include <string>
#include <vector>

#include "core/GeneralManager.h"
#include "core/tables/SampleFactory.h"
#include "net/pump/Client.h"
#include "net/telemetry/ErrorReporter.h"
#include "net/waiting/ServerWaitOverlay.h"
#include "platform/core/Engine.h"

namespace Corvane::Net {
namespace {

// Gives 0 while there is no engine, so the hooks can ask for the time outside the engine's life.
float realTime() {
  const plat::Engine* engine = plat::Engine::currentOrNull();
  return engine ? engine->time().realtimeSinceStartup() : 0.0f;
}

void reportError(const std::string& condition, const std::string& stackTrace, plat::LogLevel level) {
  if (ErrorReporter* reporter = ErrorReporter::instance()) reporter->SendError(condition, stackTrace, level);
}

// A function-local static is built on first use, so a factory can be set at any point of start-up
// without depending on the order of global initialisers.
std::function<std::unique_ptr<ServerWaitPopup>()>& popupFactory() {
  static std::function<std::unique_ptr<ServerWaitPopup>()> factory;
  return factory;
}

}  // namespace

std::shared_ptr<GameTcpClient> gameConnection() {
  static const std::shared_ptr<GameTcpClient> connection = std::make_shared<GameTcpClient>();
  return connection;
}

void wireConnection(GameTcpClient& connection, const NetWiring& wiring) {
  NetHooks& hooks = connection.hooks();
  hooks.findHandler = [](std::int16_t replyId) -> ReplyHandler { return GeneralManager::FindHandler(replyId); };
  // The getter is captured by value because wiring may be gone by the time the hook runs. An empty
  // getter and tables not yet loaded both give an empty string.
  hooks.protocolAccess = [tables = wiring.tables](const std::string& key) -> std::string {
    const std::shared_ptr<const SampleFactory> loaded = tables ? tables() : nullptr;
    return loaded ? loaded->GetProtocal(key) : std::string();
  };
  // Once the screen is gone the lock fails and both waiting hooks do nothing.
  const std::weak_ptr<ServerWaitOverlay> waiting = wiring.waiting;
  hooks.popServerWaiting = [waiting](bool dropLine) {
    if (auto screen = waiting.lock()) screen->PopServerWaiting(dropLine);
  };
  hooks.hideServerWaiting = [waiting] {
    if (auto screen = waiting.lock()) screen->HideServerWaiting();
  };
  hooks.sendError = reportError;
  hooks.sendTouchEvent = [](std::int32_t mainId, std::int32_t subId) {
    if (ErrorReporter* reporter = ErrorReporter::instance()) reporter->SendTouchEvent(mainId, subId);
  };
  hooks.sentWhileDisconnected = [] {
    if (Client* pump = Client::Instance()) pump->SentWhileDisconnected();
  };
  hooks.logProtocols = wiring.logProtocols;
  hooks.realtimeSinceStartup = realTime;
  hooks.prefs = wiring.prefs;
}

std::shared_ptr<ServerWaitOverlay> makeWaitingScreen(std::weak_ptr<GameTcpClient> connection) {
  ServerWaitHooks hooks;
  hooks.realTime = realTime;
  hooks.waitProtocals = [connection] {
    const auto live = connection.lock();
    return live ? live->GetWaitProtocals() : std::vector<std::string>();
  };
  hooks.sendError = reportError;
  hooks.disConnect = [connection] {
    if (const auto live = connection.lock()) live->DisConnect();
  };
  hooks.loadLoginScene = [](bool reload) {
    if (Client* pump = Client::Instance()) pump->LoadLoginScene(reload);
  };
  return std::make_shared<ServerWaitOverlay>(
      []() -> std::unique_ptr<ServerWaitPopup> {
        // An empty std::function tests false, which is how a cleared factory leads to the headless
        // pop-up.
        if (const auto& factory = popupFactory()) return factory();
        return std::make_unique<HeadlessServerWaitPopup>();
      },
      std::move(hooks));
}

std::shared_ptr<ServerWaitOverlay> processWaitingScreen() {
  // gameConnection() runs while this static is being built, so the connection is finished first
  // and, at exit, this reference to the screen is released before the connection's own static one.
  static const std::shared_ptr<ServerWaitOverlay> waiting = makeWaitingScreen(gameConnection());
  return waiting;
}

void setWaitingPopupFactory(std::function<std::unique_ptr<ServerWaitPopup>()> factory) {
  popupFactory() = std::move(factory);
}

}  // namespace Corvane::Net
