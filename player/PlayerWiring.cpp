/*
 * Connects popups, push messages, sharing and sign-in to the running client. InstallPlayerWiring
 * gathers small callbacks into hook sets and hands them to the popup openers and the boot
 * components. The callbacks look up managers, features and the connection when they are called,
 * not when they are installed, so the wiring can go in before those exist; a lookup that finds
 * nothing gives an empty answer or drops the call. One push manager serves both its boot component
 * and the manager registry, where FindPushMessageManager gets it.
 */
#include "player/PlayerWiring.h"

#include <utility>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/boot/Platform.h"
#include "core/boot/ProcessServices.h"
#include "net/GameTcpClient.h"
#include "net/pump/Client.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sys/AppPaths.h"
#include "platform/ui/UrlOpener.h"
#include "player/CommonManager.h"
#include "player/CorpsRowHooks.h"
#include "player/PlayerFeatures.h"
#include "player/host/JShareManager.h"
#include "player/host/GoogleServiceComponent.h"
#include "player/host/PushMessageComponent.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

using Corvane::UI::UITopManager;

// Null when no manager is found under the name or the one found has another type, so each caller
// below tests the result.
CommonManager* commonManager() { return dynamic_cast<CommonManager*>(GeneralManager::FindManager("CommonManager")); }

// Built anew for each request and tied to no connection: the sender inside looks up the client at
// every send.
CommonRequests requests() { return CommonRequests(ClientRequestSender()); }

std::string currentPanelName() {
  Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance();
  return manager ? Corvane::UI::UiTagName(manager->currentTag) : std::string();
}

ReportPopupHooks reportHooks() {
  ReportPopupHooks hooks;
  hooks.currentPanel = currentPanelName;
  // Read when the report is sent: the camp war's id as it is then.
  hooks.galaxyWarId = [] {
    PlayerFeatures* features = playerFeatures().For("GalaxyWarId");
    return features ? features->GalaxyWarId() : std::string();
  };
  hooks.popWarning = [](const std::string& key) { UITopManager::popWarning(key); };
  hooks.popSuccess = [](const std::string& text) { UITopManager::PopSucess(text); };
  hooks.reportOther = [](const std::string& userId, std::int8_t type, std::int32_t warType, const std::string& warId) {
    requests().ReportOther(userId, type, warType, warId);
  };
  return hooks;
}

RatingPopupHooks ratingHooks() {
  RatingPopupHooks hooks;
  hooks.sendEvalute = [](std::uint8_t choice, std::int16_t sid) { requests().SendQLMEvalute(choice, sid); };
  hooks.sendVomit = [](std::int16_t sid, const std::string& text) { requests().SendQLMVomit(sid, text); };
  hooks.openUrl = [](const std::string& url) { plat::ui::OpenUrl(url); };
  return hooks;
}

std::shared_ptr<PushMessageManager> makePushManager(const std::shared_ptr<plat::Host>& host) {
  PushHooks hooks;
  // Read when the notifications are scheduled: the feature calls are registered after this wiring.
  hooks.sources = [] {
    PlayerFeatures* features = playerFeatures().For("GatherPushSources");
    return features ? features->GatherPushSources() : PushSources{};
  };
  hooks.setNeedSetAnchor = [](bool need) {
    // This is the flag that the needSetAnchor service set up in InstallPlayerWiring reads back for
    // the panels. Without a common manager the value is dropped.
    if (CommonManager* common = commonManager()) common->needSetAnchor = need;
  };
  return std::make_shared<PushMessageManager>(host, std::move(hooks));
}

std::shared_ptr<ShareManager> makeShareManager(const std::shared_ptr<plat::Host>& host, ShareSettings settings) {
  // A folder given by the caller wins; only an empty one is filled in. This has to come before
  // settings is moved into the manager below.
  if (settings.persistentDataFolder.empty()) settings.persistentDataFolder = plat::appPaths().persistentData.string();
  ShareHooks hooks;
  hooks.setShareTargets = [](bool weChat, bool qzone, bool weibo) {
    // One lookup covers the three flags, so either all are stored or, without a manager, none.
    CommonManager* common = commonManager();
    if (!common) return;
    common->canShareWeChat = weChat;
    common->canShareQZnoe = qzone;
    common->canShareWeibo = weibo;
  };
  hooks.popWarning = [](const std::string& key) { UITopManager::popWarning(key); };
  hooks.popSuccess = [](const std::string& text) { UITopManager::PopSucess(text); };
  hooks.sendShareSuccess = [] { requests().SendShareSuccess(); };
  hooks.broadcastShareSuccess = [] { Messenger::Broadcast(EGameEvent::E_Share_Success); };
  hooks.openItemCollection = [](std::int32_t kind, const std::string& text, std::int32_t count) {
    PopupOpeners::ItemCollection_Page({kind, text, count});
  };
  hooks.captureScreen = CaptureScreenOnShareComponent;
  hooks.openShareAR = [] { JShareManager::CreateShareAR({}); };
  return std::make_shared<ShareManager>(host, std::move(settings), std::move(hooks));
}

// The push manager's place in the manager registry: the boot component and the registry
// share the one manager; its life-cycle calls do nothing.
class PushMessageRegistryEntry final : public IManager {
 public:
  // Shares ownership of the manager. It must not be null, since manager() dereferences it without
  // a test.
  explicit PushMessageRegistryEntry(std::shared_ptr<PushMessageManager> manager) : manager_(std::move(manager)) {}
  void Initialize() override {}
  void UnInitialize() override {}
  void RegistNetHandler() override {}
  PushMessageManager& manager() const { return *manager_; }

 private:
  std::shared_ptr<PushMessageManager> manager_;
};

}  // namespace

PushMessageManager* FindPushMessageManager() {
  // The registry holds the wrapper, not the push manager itself, so the cast names the entry type.
  // The pointer returned is borrowed; the caller must not delete it.
  auto* entry = dynamic_cast<PushMessageRegistryEntry*>(GeneralManager::FindManager("PushMessageManager"));
  return entry ? &entry->manager() : nullptr;
}

RequestSender ClientRequestSender() {
  return [](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
    Corvane::Net::Client* client = Corvane::Net::Client::Instance();
    if (!client) {
      // Nothing is queued for later: the payload is lost and the caller learns of it only through
      // the log.
      plat::log::warning("request dropped: the network pump is not running");
      return;
    }
    client->connection().Send(payload, mainId, subId);
  };
}

bool InstallPlayerWiring(PlayerWiringSettings settings) {
  std::shared_ptr<plat::Host> host = settings.host ? settings.host : plat::currentHost();
  PopupOpeners::RegisterViews();
  PopupOpenerHooks openers;
  // The functions themselves are stored, not their results, so a hook set is built when the
  // openers ask for one.
  openers.report = reportHooks;
  openers.rating = ratingHooks;
  PopupOpeners::SetHooks(std::move(openers));
  InstallCorpsRowHooks();

  PushComponentFacts facts;
  facts.isAndroid = [] { return GameFramwork::Platform::IsAndroid; };
  facts.isLoadOver = std::move(settings.gameReached);
  std::shared_ptr<PushMessageManager> pushManager = makePushManager(host);
  // The panels ask the tool functions whether to set their anchors anew; the answer is
  // the host's, kept on the common manager.
  processServices().needSetAnchor = [] {
    const CommonManager* common = commonManager();
    return common && common->needSetAnchor;
  };
  // The factory must capture its copy of pushManager before the next statement moves the pointer
  // away; in the other order it would capture null, and manager() would dereference it. Each entry
  // the factory makes wraps the same manager.
  GeneralManager::SetFactory("PushMessageManager",
                             [pushManager] { return std::make_unique<PushMessageRegistryEntry>(pushManager); });
  const bool push = RegisterPushMessageBootComponent(std::move(pushManager), std::move(facts));
  const bool share = RegisterShareBootComponent(makeShareManager(host, std::move(settings.share)));
  SignInHooks signIn;
  signIn.loginSuccess = std::move(settings.platformSignIn);
  signIn.popWarning = [](const std::string& key) { UITopManager::popWarning(key); };
  const bool google = RegisterGoogleServiceBootComponent(host, std::move(signIn));
  // The three registrations have already run by now, so one failure does not skip the others: with
  // push false and the rest true, sharing and sign-in are still registered and the result is
  // false.
  return push && share && google;
}
