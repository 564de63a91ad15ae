#pragma once
// What the panel manager, the overlay and the shared dialogs take from the
// subsystems built on top of them (player, login, hub, battle, store, guide).
// Each subsystem fills its entries when the game is wired; an empty entry
// gives the stated default, so the shell runs before those subsystems exist.
// Main thread only.
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Corvane::UI {

class UIManager;

// The order requests of a real-money purchase, by account channel.
enum class StoreOrder {
  Platform,     // overseas channel: the platform store's order (3007/16)
  QlmChannel,   // Qlm channel order (3007/15)
  MuMuChannel,  // mumu channel order with quick login (3007/10)
  Channel,      // any other channel with quick login (3007/8)
};

struct ShellServices {
  // Panel manager start-up. The trigger engine's load of the guide triggers,
  // which calls InitUI once they are loaded. Empty: InitUI runs at once.
  std::function<void(UIManager& manager)> beginTriggerLoad;
  // The role has no name yet, or mission row 10 is still among the player's
  // missions: the first panel is role creation. Empty: false.
  std::function<bool()> roleNeedsNaming;
  // Tells the game server the client has entered (3015/4, not watched).
  // Empty: the bare request through the game connection.
  std::function<void()> sendClientLogin;

  // Task links. The player owns the building of that kind and it is not under
  // its first construction. Empty: false.
  std::function<bool(std::int8_t kind)> hasBuilding;
  // The unique id of the colonize station that defends home. Empty: none.
  std::function<std::optional<std::int32_t>()> homeStation;
  // The player is in a corps. Empty: false.
  std::function<bool()> hasCorps;
  // The main screen's go-to-planet. Empty: nothing happens.
  std::function<void(bool upgrade, bool showPanel)> goToPlanet;
  // The store page a StoreType name names, as the store panel reads its first
  // argument; no value for an unknown name. Empty: every name is unknown.
  std::function<std::any(std::string_view storeTypeName)> storeType;
  // The battle manager's switch to a computer battle of the BattleType so
  // named; false for an unknown name. Empty: false.
  std::function<bool(std::string_view battleTypeName, std::int16_t sid)> enterPveBattle;

  // Overlay. The store's order request for the goods (a row of the store).
  // Empty: nothing is sent.
  std::function<void(StoreOrder kind, const std::any& goods)> storeOrder;
  // The rules panel shows the main status bar. Empty: nothing happens.
  std::function<void()> showStatusBar;
};

ShellServices& shellServices();
// Replaces every entry (tests start from a fresh set).
void setShellServices(ShellServices services);

// The localised text of a key (plat::ui::Localization::Get).
std::string Localize(std::string_view key);

}  // namespace Corvane::UI
