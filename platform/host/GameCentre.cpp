/*
 * Keeps one process-wide sign-in function and passes each request to it, answering false itself
 * when none is set.
 */
#include "platform/host/GameCentre.h"

#include <utility>

namespace plat {
namespace {

GameCentreSignIn& installed() {
  static GameCentreSignIn signIn;
  return signIn;
}

}  // namespace

void setGameCentreSignIn(GameCentreSignIn signIn) { installed() = std::move(signIn); }

void AuthenticateLocalUser(GameCentreAnswer answer) {
  // An empty answer becomes a no-op, so it can be called without a check.
  if (!answer) answer = [](bool) {};
  if (const GameCentreSignIn& signIn = installed()) {
    signIn(std::move(answer));
  } else {
    answer(false);
  }
}

}  // namespace plat
