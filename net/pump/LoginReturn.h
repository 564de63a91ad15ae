#pragma once
// The way back to "login": a fixed list of steps run in order inside one
// guard, where the first step that fails ends the return and the later steps,
// the scene load included, do not run.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/pump/ClientHooks.h"

namespace Corvane::Net {

struct GuardedStep {
  std::string_view name;
  // False (or a throw) ends the sequence there.
  std::function<bool()> run;
};

// Runs the steps in order and returns how many completed. A step that returns
// false ends the run quietly; one that throws is logged as a warning.
std::size_t runGuardedSteps(std::span<const GuardedStep> steps);

struct LoginReturnContext {
  const ClientHooks& hooks;
  // Tells the host application by method name.
  std::function<void(std::string_view method)> callHost;
  std::function<void(std::string_view scene)> loadScene;
};

// Releases the panel manager, un-initialises every manager, releases the timer
// service and the trigger engine, sets the login reload flags, tells the host
// of the logout and loads "login". The first step fails while the panel
// manager does not exist (before "universe" was ever entered).
std::vector<GuardedStep> loginReturnSteps(const LoginReturnContext& context, bool reload);

}  // namespace Corvane::Net
