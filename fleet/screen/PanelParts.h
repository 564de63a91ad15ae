#pragma once
// What the fleet panels (the formation screen and the defence editor) share: reading
// an opening argument as a number, anchoring a widget to the panel's layout, the
// battle countdown text, the share targets and the status bar.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector3.h"
#include "ui/shell/UIArgs.h"

class ShareButton;

namespace fleet_screen {

// The argument read whole as an integer, from a number or its text; none otherwise.
std::optional<std::int32_t> IntArg(const Corvane::UI::UIArgs& args, std::size_t index);

// The screen asks for re-anchoring (the common manager's setting).
bool NeedsAnchors();
struct Edge {
  float relative;
  int offset;
};
// The widget's four anchors on the target; nothing when either is missing.
void Anchor(plat::GameObject* widget, plat::GameObject* target, Edge left, Edge right, Edge bottom, Edge top);

// A battle waits to start in a mode that shows its ready countdown (not the PvE
// campaign, not a drill).
bool ShowsBattleCountdown();
// The countdown text for the time left; none once the countdown has ended.
std::optional<std::string> BattleCountdownText();

// The chats a layout or fleet can be shared to: the first, and the corps one for a
// corps member.
void FillShareTargets(plat::bind::ObservableList<ShareButton>& list);

// What the fleet panels do with the hub's status bar, filled by the game's wiring; an
// empty entry does nothing, as when there is no status bar.
struct StatusBarHooks {
  std::function<void(bool shown)> show;
  std::function<void(bool shown)> showEnergy;
  // Switches the bar to its main mode and shows it.
  std::function<void()> showMain;
  // The world position of the bar's top background; none without a bar.
  std::function<std::optional<plat::Vector3>()> topPosition;
};
inline StatusBarHooks statusBar;

// Shows or hides the status bar, when there is one.
void ShowStatusBar(bool shown);
// Shows the status bar in its main mode, when there is one.
void ShowMainStatusBar();

}  // namespace fleet_screen
