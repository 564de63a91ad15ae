#pragma once
// The "login" scene: what no code creates at run time, so the scene carries
// it. Its builder makes the settings object (CommonSetting, configured before
// it wakes), the boot component (GameComponent), the UI root with its camera
// and overlay (UITopManager) and the login panel from its template
// "LoginScreen", whose hooks it points at the live login manager, network
// pump and package download.
#include <filesystem>
#include <functional>
#include <memory>

#include "login/screen/LoginScreenHooks.h"
#include "net/pump/ClientHooks.h"

class CommonSetting;

namespace plat {
class Engine;
namespace web {
class HttpClient;
}
}  // namespace plat

struct LoginSceneSettings {
  // Sets the settings object's values (server lists, switches) before it wakes.
  std::function<void(CommonSetting&)> configure;
  // The package download's HTTP client. None: curl with the package settings.
  std::shared_ptr<plat::web::HttpClient> http;
  // The installed package file a patch applies to. Empty: the package folder
  // of the process (on the phone the installed package's own path).
  std::filesystem::path installedPackage;
};

inline constexpr const char* kLoginSceneName = "login";
inline constexpr const char* kLoginScreenTemplate = "LoginScreen";

// Registers the scene's builder under "login"; load it with LoadScene("login").
void RegisterLoginScene(plat::Engine& engine, LoginSceneSettings settings = {});

// The panel's hooks on the registered login manager and the network pump;
// each finds them when it runs and does nothing while they are missing.
LoginScreenHooks LiveLoginScreenHooks(std::shared_ptr<plat::web::HttpClient> http = {},
                                      std::filesystem::path installedPackage = {});

// The pump's opener of the e-mail login pop-up: loads "EmailLogin_View"
// beside the login panel and lets the login manager find it.
void WireEmailLoginOpener(Corvane::Net::LoginHooks& hooks);
