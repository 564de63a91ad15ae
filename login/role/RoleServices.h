#pragma once
// What the role panel takes from the login manager and the game connection.
// The login wiring fills the entries; an empty entry gives the default stated
// beside it. Main thread only.
#include <functional>

#include "player/CommonRequests.h"

struct RoleServices {
  // The login manager's needReload (the application was paused during the
  // loading queue). Empty: never set.
  std::function<bool()> needReload;
  // Clears needReload. Empty: nothing.
  std::function<void()> clearNeedReload;
  // Drops the connection and loads "login" as a relogin. Empty: nothing.
  std::function<void()> reloadGame;
  // Where the panel's requests go. Empty: the process's game connection.
  RequestSender send;
};

RoleServices& roleServices();
// Replaces every entry (tests start from a fresh set).
void setRoleServices(RoleServices services);
