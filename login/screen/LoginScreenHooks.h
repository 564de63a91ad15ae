#pragma once
// What the login screen takes from the login manager, the network pump, the
// overlay and the process: injected so the screen is built and tested alone
// (the "login" scene wires them to the live services). An empty hook does
// nothing, answers "nothing there" or uses the stated process default; the
// functions of namespace loginscreen below answer with the hook when one is
// set, else with the process's own service.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "login/LoadingItem.h"
#include "login/package/PackageDownload.h"

namespace plat {
class GameObject;
class Host;
class Prefs;
}  // namespace plat

struct LoginScreenHooks {
  // The login manager.
  std::function<void()> init;
  std::function<void(const std::string& version, std::int32_t main, std::int32_t sub)> setVersion;
  std::function<std::string()> version;
  std::function<bool()> isReload;
  std::function<void()> reloginInit;
  // GetFastServer with the certify-server flag: probes and keeps the quickest.
  std::function<void()> getFastServer;
  // Records "platform,channel" (already checked) and connects to the certify
  // server. Empty: the boot values are set.
  std::function<void(const std::string& platformAndChannel)> setPlatForm;
  std::function<void(const std::string& loginText)> quickLoginSuc;
  std::function<void(const std::string& userIdAndName)> loginSuccessCallBack;
  std::function<std::int32_t()> region;
  std::function<bool()> hasChannelLoginInfo;
  std::function<void()> pressEnterGame;
  std::function<void()> touristLogin;
  std::function<void(const std::string& tmpUserId)> tempUserLogin;
  // Ends the current loading step and takes the next.
  std::function<void()> loadNext;
  // The step under way, or null; read within one call only.
  std::function<const LoadingItem*()> currentStep;
  std::function<bool()> showIosProgress;
  // Reads isXiaomiLoadOver and clears it.
  std::function<bool()> takeXiaomiLoadOver;
  std::function<bool()> isLoadOver;
  std::function<bool()> confirmPolicy;
  std::function<void()> setConfirmPolicy;

  // The network pump's quick-login check (0.2 s later).
  std::function<void()> checkQuickLogin;

  // The text asset "version-android"; nothing when the package lacks it.
  // Empty hook: the process package's text asset.
  std::function<std::optional<std::string>()> versionFile;
  // Empty: the process's host.
  std::shared_ptr<plat::Host> host;
  // Empty: the process's stored settings.
  std::function<plat::Prefs&()> prefs;
  // A uniformly drawn integer from 0 to count - 1. Empty: the engine's random source.
  std::function<std::int32_t(std::int32_t count)> randomBelow;
  // The warning banner with a localisation key. Empty: the overlay's.
  std::function<void(const std::string& key)> popWarning;
  // The policy pop-up under the parent; whether one is open. Empty: the overlay's.
  std::function<void(std::function<void()> cancel, std::function<void()> accept, plat::GameObject* parent)>
      popPolicy;
  std::function<bool()> policyOpen;
  // Empty: GameSetting_View::sendServerLanguage on the process's connection.
  std::function<void()> sendServerLanguage;
  // The camera fade-in from black at start. Empty: the scene's camera fade.
  std::function<void()> fadeIn;
  // The package update: a download task for the address (the panel steps it
  // once a frame); the login manager's e-mail login pop-up hidden; its
  // `updating` cleared when the package goes to the host. Empty makeDownload:
  // no update is downloaded.
  std::function<std::unique_ptr<PackageDownload>(const std::string& url, bool mandatory, PackageDownloadHooks hooks)>
      makeDownload;
  std::function<void()> hideEmailLogin;
  std::function<void()> clearUpdating;
};

namespace loginscreen {

plat::Host& host();
plat::Prefs& prefs();
// A uniform integer from 0 to count - 1 (0 for a count below 2).
std::int32_t randomBelow(std::int32_t count);
// The text of "version-android"; nothing when the package lacks it.
std::optional<std::string> versionFileText();
void popWarning(const std::string& key);
void popPolicy(std::function<void()> cancel, std::function<void()> accept, plat::GameObject* parent);
bool policyOpen();
void sendServerLanguage();
void fadeIn();

}  // namespace loginscreen
