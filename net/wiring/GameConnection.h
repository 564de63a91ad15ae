#pragma once
// The process's one connection and how it reaches the rest of the game: the
// reply-handler table of the manager registry, the protocol-access table of
// the configuration tables, the waiting screen, the error reporter, the
// network pump and the stored settings.
#include <functional>
#include <memory>

#include "core/boot/CommonSetting.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/GameTcpClient.h"

class ServerWaitOverlay;
class ServerWaitPopup;

namespace plat {
class Prefs;
}

namespace Corvane::Net {

struct NetWiring {
  // The loaded configuration tables; null before they are.
  std::function<std::shared_ptr<const SampleFactory>()> tables = SampleFactoryComponent::Tables;
  std::shared_ptr<ServerWaitOverlay> waiting;
  std::shared_ptr<plat::Prefs> prefs;
  // The settings object's switch that logs every request and reply id.
  std::function<bool()> logProtocols = [] {
    const CommonSetting* settings = CommonSetting::Ins();
    return settings && settings->打印protocol命令字;
  };
};

// The connection feature code sends through; made, unwired, on first use.
std::shared_ptr<GameTcpClient> gameConnection();

// Points the connection's hooks at the game. Each lookup happens when the
// connection needs it, so what is not there yet (no tables loaded, no
// reporter attached, no pump) is simply skipped. Main thread, with no connect
// worker running.
void wireConnection(GameTcpClient& connection, const NetWiring& wiring);

// The waiting screen over a connection: its awaited list, its drop, and the
// pump's return to "login". Holds the connection weakly. Its pop-up comes
// from the factory set with setWaitingPopupFactory, else the headless stand-in.
std::shared_ptr<ServerWaitOverlay> makeWaitingScreen(std::weak_ptr<GameTcpClient> connection);

// The process's waiting screen over the process's connection, made on first use.
std::shared_ptr<ServerWaitOverlay> processWaitingScreen();
// The pop-up the waiting screens are drawn on (the UI layer's); empty
// restores the headless stand-in. Read whenever a pop-up is made.
void setWaitingPopupFactory(std::function<std::unique_ptr<ServerWaitPopup>()> factory);

}  // namespace Corvane::Net
