#pragma once
// Joins the shell to the rest of the game; the app calls these once at start,
// before the "login" scene loads.
namespace Corvane::Net {
struct UiHooks;
}

namespace Corvane::UI {

// Makes the shell's components nameable in templates, draws the process's
// waiting screen on the overlay's template, and registers the red-point
// manager with the manager registry. False when the registry has already made
// its managers (the red-point manager is then left out; logged).
bool InstallShell();

// Points the network pump's UI hooks at the overlay and the panel manager.
void WireClientUiHooks(Net::UiHooks& hooks);

}  // namespace Corvane::UI
