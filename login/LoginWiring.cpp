/*
 * Connects the login manager to the registry, the network pump and the player model.
 * InstallLoginManager registers a factory that builds the manager together with its services. The
 * hooks filled in afterwards hold no pointer to it: they look it up by name when they run, so they
 * can be wired before it exists. Until then reads give a fixed fallback and writes do nothing. The
 * manager's own fields are the state shared through these hooks.
 */
#include "login/LoginWiring.h"

#include "core/GeneralManager.h"
#include "login/LoginManager.h"
#include "login/channel/Warning_View.h"
#include "platform/sys/SecureStore.h"
#include "player/PlayerServices.h"
#include "player/PlayerWiring.h"
#include "player/host/PushNotifications.h"

bool InstallLoginManager(std::shared_ptr<plat::SecureStore> secrets) {
  return GeneralManager::SetFactory("LoginManager", [secrets] {
    LoginServices services;
    services.setWarningAppUrl = [](const std::string& url) { Warning_Model::APPURL = url; };
    // The loading's end clears what was scheduled while the game was away.
    services.clearLocalNotifications = [] {
      if (PushMessageManager* push = FindPushMessageManager()) push->ClearAllLocalNotifications();
    };
    if (secrets) {
      // Both lambdas hold a share of the store, which keeps it alive as long as the services are.
      services.savePassword = [secrets](const std::string& password) { secrets->Put("Password", password); };
      services.savedPassword = [secrets] { return secrets->Get("Password"); };
    }
    return std::make_unique<LoginManager>(std::move(services));
  });
}

// The cast gives null both when no manager is found and when the one found is of another type.
LoginManager* FindLoginManager() { return dynamic_cast<LoginManager*>(GeneralManager::FindManager("LoginManager")); }

void WireClientLoginHooks(Corvane::Net::LoginHooks& hooks) {
  hooks.loginState = [] { return withLoginManager<std::int32_t>(0, [](LoginManager& m) { return m.loginState; }); };
  hooks.setLoginState = [](std::int32_t state) { withLoginManager([state](LoginManager& m) { m.loginState = state; }); };
  hooks.channelLoginInfo = [] {
    return withLoginManager<std::string>({}, [](LoginManager& m) { return m.channelLoginInfo; });
  };
  hooks.clearChannelLoginInfo = [] { withLoginManager([](LoginManager& m) { m.channelLoginInfo.clear(); }); };
  hooks.loadingItemRunning = [] {
    return withLoginManager<bool>(false, [](LoginManager& m) { return m.currentLoadItem.has_value(); });
  };
  hooks.setNeedReload = [] { withLoginManager([](LoginManager& m) { m.needReload = true; }); };
  hooks.setReloadFlags = [](bool reload) {
    withLoginManager([reload](LoginManager& m) {
      m.isReload = reload;
      // Cleared whatever value reload has, so ending a reload also marks the loading as not over.
      m.isLoadOver = false;
    });
  };
  hooks.clearConnectingServerIp = [] { withLoginManager([](LoginManager& m) { m.connectintServerIp.clear(); }); };
  hooks.connectCenterServerForUpdate = [] {
    withLoginManager([](LoginManager& m) {
      // The callback looks the manager up again instead of keeping m, which may no longer exist
      // when the callback runs.
      m.ConnectCenterServer([] { withLoginManager([](LoginManager& again) { again.UpdatePackageReq(); }); });
    });
  };
  hooks.sendBackGame = [] { withLoginManager([](LoginManager& m) { m.sendBackGame(); }); };
  hooks.quickChangeAcountSuc = [](const std::string& text) {
    // Capturing the text by reference works because withLoginManager runs the action before it
    // returns.
    withLoginManager([&text](LoginManager& m) { m.QuickChangeAcountSuc(text); });
  };
  hooks.quickLoginSuc = [](const std::string& text) {
    withLoginManager([&text](LoginManager& m) { m.QuickLoginSuc(text); });
  };
  hooks.canChangeBindnum = [] {
    return withLoginManager<bool>(false, [](LoginManager& m) { return m.canChangeBindnum; });
  };
  hooks.emailLoginOpen = [] {
    return withLoginManager<bool>(false, [](LoginManager& m) { return !m.emailLoginView.expired(); });
  };
  hooks.gameServerURLs = [] {
    return withLoginManager<std::vector<std::string>>({}, [](LoginManager& m) { return m.gameServerURLs; });
  };
  hooks.setNetworkDelay = [](std::int32_t delayMs) {
    withLoginManager([delayMs](LoginManager& m) { m.NetworkDelay(delayMs); });
  };
}

void WirePlayerLoginServices(PlayerServices& services) {
  // The previous handler is captured before the assignment replaces it, and it runs after the
  // login state is set. It runs even without a manager, so handlers installed earlier are not
  // lost.
  services.onSnapshotStart = [earlier = services.onSnapshotStart] {
    withLoginManager([](LoginManager& m) {
      m.loginState = LoginManager::kSnapshotRead;
      m.isTouristLogin = false;
    });
    if (earlier) earlier();
  };
  services.loginArgument = [] {
    return withLoginManager<std::string>(
        {}, [](LoginManager& m) { return m.emailCache + "," + std::to_string(m.registerType); });
  };
}
