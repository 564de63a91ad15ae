/*
 * Gives the login model and view one place to reach the host, stored settings, random draws,
 * pop-ups and fade. The hook table is read afresh on each call, so hooks replaced through SetHooks
 * count from the next call on.
 */
#include "login/screen/LoginScreenHooks.h"

#include <algorithm>
#include <random>

#include "core/boot/ProcessServices.h"
#include "login/screen/LoginScreen_View.h"
#include "login/settings/GameSetting_View.h"
#include "platform/host/Host.h"
#include "platform/math/Color.h"
#include "platform/res/Package.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/shell/UITopManager.h"

namespace loginscreen {

namespace {
const LoginScreenHooks& hooks() { return LoginScreen_View::hooks(); }
}  // namespace

// With no host hook the process must already have a current host, because the pointer is
// dereferenced directly.
plat::Host& host() {
  if (hooks().host) return *hooks().host;
  return *plat::currentHost();
}

plat::Prefs& prefs() { return hooks().prefs ? hooks().prefs() : processPrefs(); }

std::int32_t randomBelow(std::int32_t count) {
  if (count <= 1) return 0;
  // A hook's answer is forced into range: for a count of 5, an answer of 7 becomes 4 and -1
  // becomes 0.
  if (hooks().randomBelow) return std::clamp(hooks().randomBelow(count), 0, count - 1);
  // Seeded once, at the first draw that gets here, and then kept for later draws.
  static std::minstd_rand engine{std::random_device{}()};
  return std::uniform_int_distribution<std::int32_t>(0, count - 1)(engine);
}

std::optional<std::string> versionFileText() {
  if (hooks().versionFile) return hooks().versionFile();
  const auto& package = processServices().package;
  // No package and no such entry both give nullopt. An empty file gives an empty text instead,
  // which GetVersionInfo accepts.
  if (!package || !package->contains("version-android")) return std::nullopt;
  return package->readBytes("version-android");
}

void popWarning(const std::string& key) {
  if (hooks().popWarning) {
    hooks().popWarning(key);
  } else {
    Corvane::UI::UITopManager::popWarning(key);
  }
}

void popPolicy(std::function<void()> cancel, std::function<void()> accept, plat::GameObject* parent) {
  if (hooks().popPolicy) {
    hooks().popPolicy(std::move(cancel), std::move(accept), parent);
  } else {
    Corvane::UI::UITopManager::popPolicy(std::move(cancel), std::move(accept), parent);
  }
}

bool policyOpen() {
  if (hooks().policyOpen) return hooks().policyOpen();
  return Corvane::UI::UITopManager::policyObj() != nullptr;
}

void sendServerLanguage() {
  if (hooks().sendServerLanguage) {
    hooks().sendServerLanguage();
  } else {
    GameSetting_View::sendServerLanguage();
  }
}

void fadeIn() {
  if (hooks().fadeIn) {
    hooks().fadeIn();
  } else {
    Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, true, LoginScreen_View::kFadeInSeconds);
  }
}

}  // namespace loginscreen
