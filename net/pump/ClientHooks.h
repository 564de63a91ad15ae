#pragma once
// What the network pump reads and asks of the rest of the game: the login,
// store, friend and battle services, the panels and dialogs, the timer service
// and the trigger engine, the process values of the boot component and the
// host application. Injected so the pump is built and tested alone; each
// feature fills its own entries when it lands. Every hook has a harmless
// default: a query answers "nothing under way", an action does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/boot/Platform.h"
#include "core/timer/TimeEventManager.h"

namespace Corvane::Net {

using Callback = std::function<void()>;

// The login services (loginState, channelLoginInfo, the reload flags, the
// certify-server connect and the requests they send).
struct LoginHooks {
  std::function<std::int32_t()> loginState = [] { return 0; };
  std::function<void(std::int32_t)> setLoginState = [](std::int32_t) {};
  std::function<std::string()> channelLoginInfo = [] { return std::string(); };
  std::function<void()> clearChannelLoginInfo = [] {};
  // A loading item is under way (currentLoadItem); pausing then sets needReload.
  std::function<bool()> loadingItemRunning = [] { return false; };
  std::function<void()> setNeedReload = [] {};
  // isReload takes the flag and isLoadOver is cleared.
  std::function<void(bool reload)> setReloadFlags = [](bool) {};
  // connectintServerIp back to the empty text.
  std::function<void()> clearConnectingServerIp = [] {};
  // ConnectCenterServer with UpdatePackageReq as the success callback.
  std::function<void()> connectCenterServerForUpdate = [] {};
  // Empty: the pump sends 3015/11 itself.
  std::function<void()> sendBackGame;
  std::function<void(const std::string&)> quickChangeAcountSuc = [](const std::string&) {};
  std::function<void(const std::string&)> quickLoginSuc = [](const std::string&) {};
  std::function<bool()> canChangeBindnum = [] { return false; };
  // The e-mail login panel (emailLoginView) is open.
  std::function<bool()> emailLoginOpen = [] { return false; };
  // Opens "EmailLogin_View" through the login screen and remembers it.
  std::function<void()> openEmailLogin = [] {};
  std::function<std::vector<std::string>()> gameServerURLs = [] { return std::vector<std::string>(); };
  std::function<void(std::int32_t delayMs)> setNetworkDelay = [](std::int32_t) {};
};

// The panels, overlays and dialogs.
struct UiHooks {
  // popWarning; `translated` false looks the text up as a localisation key.
  std::function<void(const std::string& text, bool translated)> popWarning = [](const std::string&, bool) {};
  // popDialog with a localisation key; an empty cancel has no cancel action.
  std::function<void(const std::string& key, Callback cancel, Callback confirm, bool logoutForm)> popDialog =
      [](const std::string&, Callback, Callback, bool) {};
  // Releases the panel manager; false when it does not exist yet (before
  // "universe" was first entered).
  std::function<bool()> releasePanels = [] { return false; };
  // Deselects the panel manager's current text input, when there is one.
  std::function<void()> hideInputKey = [] {};
  // The account-binding pop-up under the panel manager's root.
  std::function<void(const std::vector<std::string>& args)> changeBind = [](const std::vector<std::string>&) {};
  // ResourcesLoader.ClearAllBattleSrc.
  std::function<void()> clearAllBattleSrc = [] {};
};

// The battle services' countdown.
struct BattleHooks {
  std::function<bool()> startRemainTime = [] { return false; };
  std::function<float()> battleRemainTime = [] { return 0.0f; };
  std::function<void(float)> setBattleRemainTime = [](float) {};
  // The battle scene is paused (PauseTime).
  std::function<bool()> pauseTime = [] { return false; };
};

// An echo probe of one address.
class EchoProbe {
 public:
  virtual ~EchoProbe() = default;
  virtual bool isDone() const = 0;
  // Milliseconds; read once done.
  virtual std::int32_t roundTripMs() const = 0;
};

struct ClientHooks {
  LoginHooks login;
  UiHooks ui;
  BattleHooks battle;
  // Empty: the pump sends 3018/18 itself (StoreViewManager.GetLastInfo).
  std::function<void()> getLastStoreInfo;
  std::function<void()> saveChatRecord = [] {};
  // The timer service's and the trigger engine's Release.
  std::function<void()> releaseTimers = [] { TimeEventManager::Instance().Release(); };
  std::function<void()> releaseTriggers = [] {};
  // The boot component's process values and the settings object's e-mail
  // login switch.
  std::function<bool()> isQuick = [] { return GameComponent::isQuick; };
  std::function<AccountPlatform()> accountPlatform = [] { return GameComponent::AccountPLATFORM_TYPE; };
  std::function<bool()> emailLogin = [] {
    const CommonSetting* settings = CommonSetting::Ins();
    return settings && settings->邮箱登录;
  };
  // None: StartCheckNetState ends at once.
  std::function<std::shared_ptr<EchoProbe>(const std::string& address)> startEchoProbe;
};

}  // namespace Corvane::Net
