#pragma once
// The tour's phases after the login, one file each: what a player does in the feature,
// said line by line ("tour: PHASE ..."); each answers false, said, when a step does not
// come within the phase's limit. Main thread.
#include <functional>

#include "platform/core/Engine.h"
#include "tools/ClientBattleRoad.h"
#include "tools/tour/TourRoleCreation.h"

namespace client_road {

// A new player's first guide steps: on the role panel (a role without a name), the intro
// movie its opening started and the role named (TourRoleCreation.h); then what entering
// the main screen started: the talk's lines tapped through, the hand and its tap opening a building's panel, the guide
// mission's claim (3016/1 -> 1090) and the next guide mission (1089) with its triggers
// live; back on the main screen, where the level-up the claim brought (1049, 1234) shows
// and is closed. A returning player (named, on the main screen, holding no guide mission)
// has none of these: the phase says so and ends.
bool guide(Runner& run, MovieWatch& movie, const std::function<bool()>& onMainScreen);

// The map war: its state, the entry and the board, a fleet sent on a march one cell on
// until it arrives, then out of the war by the status bar's back button.
bool map(Runner& run, plat::Engine& engine);

// The corps button of a player without a corps: the corps list and its rows, then an
// application to each corps in the list's order until one takes the player in.
bool corps(Runner& run);

// The chat shown from the main screen, a world line typed and sent, and the line shown
// once the server has echoed it; the chat closed again.
bool chat(Runner& run);

// A purchase as on the overseas Android build: the store's goods, the payment pop-up, the
// order, the platform store's purchase (the desktop host records the call; the tour
// answers as the platform store would, with the purchase record and its signature), the
// receipt sent and the grant applied.
bool store(Runner& run, plat::Engine& engine);

// The missions overview from the main screen (3016/4): the chapter mission at its goal
// claimed (3016/1 -> 1090, the next chapter 1235), the full metal store's question
// confirmed when asked; then the achievements tab and the achievement the claim brought
// to its goal (1071) claimed (3014/1 -> 1069).
bool missions(Runner& run, plat::Engine& engine);

}  // namespace client_road
