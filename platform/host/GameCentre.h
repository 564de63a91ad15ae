#pragma once
// The phone's game-centre service: signs the local user in and answers, once, later or
// at once, whether it did. A run with none installed (the desktop) has no game centre
// and answers false at once. Main thread only; the answer arrives on the main thread.
#include <functional>

namespace plat {

using GameCentreAnswer = std::function<void(bool signedIn)>;
using GameCentreSignIn = std::function<void(GameCentreAnswer answer)>;

// Installs the service of this process; an empty one restores the desktop's.
void setGameCentreSignIn(GameCentreSignIn signIn);
void AuthenticateLocalUser(GameCentreAnswer answer);

}  // namespace plat
