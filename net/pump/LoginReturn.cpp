/*
 * Builds the return to login as a list of named closures and runs it under one guard.
 * loginReturnSteps only assembles the list; nothing is released until runGuardedSteps calls the
 * closures in turn. The scene load comes last, so login is not loaded after a failed release.
 */
#include "net/pump/LoginReturn.h"

#include <exception>

#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "core/host/HostMethods.h"
#include "net/pump/SceneNames.h"
#include "platform/log/Log.h"

namespace Corvane::Net {

// The count is also the index of the step that stopped the run: a false from the first gives 0,
// while all seven login steps completing gives 7.
std::size_t runGuardedSteps(std::span<const GuardedStep> steps) {
  std::size_t done = 0;
  for (const GuardedStep& step : steps) {
    try {
      if (!step.run()) return done;
    } catch (const std::exception& e) {
      plat::log::warning(fmt::format("return to login stopped at {}: {}", step.name, e.what()));
      return done;
    } catch (...) {
      plat::log::warning(fmt::format("return to login stopped at {}", step.name));
      return done;
    }
    ++done;
  }
  return done;
}

// The closures refer to context.hooks but hold copies of callHost and loadScene, so the hooks must
// outlive the returned list while the context itself need not.
std::vector<GuardedStep> loginReturnSteps(const LoginReturnContext& context, bool reload) {
  const ClientHooks& hooks = context.hooks;
  auto callHost = context.callHost;
  auto loadScene = context.loadScene;
  return {
      {"panel manager", [&hooks] { return hooks.ui.releasePanels(); }},
      {"managers",
       [] {
         GeneralManager::UnInitialize();
         return true;
       }},
      {"timer service",
       [&hooks] {
         hooks.releaseTimers();
         return true;
       }},
      {"trigger engine",
       [&hooks] {
         hooks.releaseTriggers();
         return true;
       }},
      {"login flags",
       [&hooks, reload] {
         hooks.login.setReloadFlags(reload);
         return true;
       }},
      {"host",
       [&hooks, callHost] {
         callHost(HostMethods::SetLogout);
         if (hooks.accountPlatform() == AccountPlatform::haiwai) callHost(HostMethods::SignOut);
         return true;
       }},
      {"scene",
       [loadScene] {
         loadScene(SceneNames::login);
         return true;
       }},
  };
}

}  // namespace Corvane::Net
