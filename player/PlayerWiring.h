#pragma once
// Joins the player model to the rest of the client. The app calls
// InstallPlayerWiring once at start, before the "login" scene loads.
#include <functional>
#include <memory>
#include <string>

#include "player/CommonRequests.h"
#include "player/host/Sharing.h"

namespace plat {
class Host;
}
class PushMessageManager;

struct PlayerWiringSettings {
  // Null: the process's host (plat::currentHost()).
  std::shared_ptr<plat::Host> host;
  // An empty persistent data folder is the application's.
  ShareSettings share;
  // Whether the game scene has been reached (the login manager's isLoadOver);
  // empty: never, so no background notifications are scheduled.
  std::function<bool()> gameReached;
  // The login manager's LoginSuccessCallBack (login lies above player), given the
  // platform sign-in's "id,name"; empty: the sign-in is only logged.
  std::function<void(const std::string& userIdAndName)> platformSignIn;
};

// Fills the boot object's "PushMessage", "JShareManager" and "GoogleServiceHandle" slots, makes the
// pop-up views nameable in templates, points the pop-up openers at the panel
// manager, the overlay, the common requests and the host, and fills the empty
// proofreading entry of the player services. False, with an error logged, when a boot slot could not be
// set (the boot has already attached its components); the rest is wired anyway.
bool InstallPlayerWiring(PlayerWiringSettings settings = {});

// The push manager the boot component and the registry share; none before
// InstallPlayerWiring and InitManager.
PushMessageManager* FindPushMessageManager();

// Hands a request to the network pump's connection; dropped with a warning
// while there is no pump.
RequestSender ClientRequestSender();
