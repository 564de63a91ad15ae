/*
 * Sends the settings code's outside effects through one process-wide table of replaceable
 * functions. Each wrapper looks at its entry on every call, uses it if set and otherwise turns to
 * the process's own service, so a replaced table counts from the next call on. Where that service
 * is absent too, the wrappers differ: some do nothing, some log, and exitGame falls back to
 * quitting. instantiatePopupView has no entry of its own but takes its parent from popupParent.
 */
#include "login/settings/SettingsServices.h"

#include <utility>

#include "core/WiringInventory.h"
#include "core/boot/ProcessServices.h"
#include "login/LoginWiring.h"
#include "net/ByteBuffer.h"
#include "net/GameTcpClient.h"
#include "net/wiring/GameConnection.h"
#include "core/scene/SceneReference.h"
#include "net/pump/Client.h"
#include "platform/core/Engine.h"
#include "platform/math/Color.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/scene/CameraFade.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIManager.h"

// Built on first use, so it is ready even for callers that run during static initialisation.
SettingsServices& settingsServices() {
  static SettingsServices services;
  return services;
}

// Entries left empty in the new table return to their fallbacks; nothing of the old table is kept.
void setSettingsServices(SettingsServices services) { settingsServices() = std::move(services); }

namespace settings_io {

void send(Corvane::Net::ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub) {
  if (const auto& hook = settingsServices().send) {
    hook(payload, watchMain, watchSub);
    return;
  }
  Corvane::Net::gameConnection()->Send(payload, watchMain, watchSub);
}

void callHost(const std::string& method, const std::vector<std::string>& args) {
  if (const auto& hook = settingsServices().callHost) {
    hook(method, args);
    return;
  }
  // With no current host the call is dropped without a message.
  if (auto host = plat::currentHost()) host->callWithArgs(method, args);
}

void quitApp() {
  if (const auto& hook = settingsServices().quitApp) {
    hook();
  } else if (plat::Engine* engine = plat::Engine::currentOrNull()) {
    engine->application().Quit();
  }
}

void playSound(const std::string& soundId) {
  if (const auto& hook = settingsServices().playSound) {
    hook(soundId);
  } else {
    SoundKit::playSound(soundId);
  }
}

void copyText(const std::string& text) {
  if (const auto& hook = settingsServices().copyText) {
    hook(text);
    return;
  }
  // Kept for the whole process, so the first copy logs the warning and later ones stay silent.
  static bool warned = false;
  if (!warned) plat::log::warning("settings: no clipboard on this platform; nothing copied");
  warned = true;
}

// Returns a reference, so an entry must supply settings that outlive the call.
plat::Prefs& prefs() {
  const auto& hook = settingsServices().prefs;
  return hook ? hook() : processPrefs();
}

LoginManager* loginManager() {
  const auto& hook = settingsServices().loginManager;
  return hook ? hook() : FindLoginManager();
}

plat::GameObject* popupParent() {
  if (const auto& hook = settingsServices().popupParent) return hook();
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? &manager->gameObject() : nullptr;
}

// With no popupParent the template is loaded with an empty parent reference instead of being
// refused.
Corvane::UI::UIInterface* instantiatePopupView(const std::string& templateName) {
  plat::Ref<plat::GameObject> parent;
  if (plat::GameObject* under = popupParent()) parent = plat::Ref<plat::GameObject>(*under);
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(templateName, parent);
  auto* view = made ? made->GetComponent<Corvane::UI::UIInterface>() : nullptr;
  if (!view) {
    plat::log::warning("settings: pop-up \"" + templateName + "\" could not be made");
    // An instance without a view would stay in the scene with nothing to close it, so it is
    // destroyed before null is returned.
    if (made) plat::Destroy(*made);
  }
  return view;
}

// The one wrapper besides copyText without a process service behind it: with no entry set, the
// status bar is left as it is.
void showStatusBar(bool shown) {
  if (const auto& hook = settingsServices().showStatusBar) hook(shown);
}

void playMainTheme() {
  if (const auto& hook = settingsServices().playMainTheme) {
    hook();
  } else if (BGMManager* music = BGMManager::Instance()) {
    music->switchBGM(BGMManager::BgmTag::mainBGM);
  }
}

void setMainSceneVisible(bool visible) {
  if (const auto& hook = settingsServices().setMainSceneVisible) {
    hook(visible);
  } else if (SceneReference* scene = SceneReference::Instance()) {
    scene->SetMainSceneVisible(visible);
  }
}

// Unlike exitGame, a missing client ends here with a warning and the application keeps running.
void logout() {
  if (const auto& hook = settingsServices().logout) {
    hook();
  } else if (Corvane::Net::Client* client = Corvane::Net::Client::Instance()) {
    client->Logout();
  } else {
    plat::log::warning("settings: no network pump, logout ignored");
  }
}

void exitGame() {
  if (const auto& hook = settingsServices().exitGame) {
    hook();
  } else if (Corvane::Net::Client* client = Corvane::Net::Client::Instance()) {
    client->ExitGame();
  } else {
    // quitApp looks at its own entry first, so a replaced quitApp also catches this path.
    quitApp();
  }
}

// The callback is handed on by move to either the entry or the camera fade, and isn't called here.
void fadeToBlack(std::function<void()> onFinish) {
  if (const auto& hook = settingsServices().fadeToBlack) {
    hook(std::move(onFinish));
    return;
  }
  // The delay comes before the fade, so the screen is black about 0.5 + 1.5 = 2 seconds after the
  // call.
  constexpr float kFadeSeconds = 1.5f;
  constexpr float kFadeDelaySeconds = 0.5f;
  Corvane::Effect::CameraFade::StartAlphaFade(plat::Color::black, false, kFadeSeconds, kFadeDelaySeconds, std::move(onFinish));
}

}  // namespace settings_io

// Names every member of SettingsServices; an entry added to the struct belongs in this list too.
CORVANE_HOOK_TABLE(SettingsServices, "SettingsServices", settingsServices(), send, callHost, quitApp, playSound, copyText, prefs, loginManager, popupParent, showStatusBar, playMainTheme, setMainSceneVisible, logout, exitGame, fadeToBlack);
