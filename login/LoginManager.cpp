/*
 * Handles the client's side of login: language and platform choice, the first requests to the
 * center server, and the replies that set country codes and region. Init prepares language,
 * addresses and the loading queue; SetPlatForm later stores the host's platform report and
 * connects, and the requests go out once the connection is up. Replies arrive through the handlers
 * from RegistNetHandler. Calls to the outside go through the optional slots of services_, mostly
 * with a fallback to the real service when a slot is empty. Deferred callbacks reach the manager
 * through a weak pointer to self_.
 */
#include "login/LoginManager.h"

#include <fmt/format.h>

#include <array>
#include <exception>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/contents/LanguageUtil.h"
#include "core/timer/TimeEventManager.h"
#include "login/screen/HostTexts.h"
#include "net/ProtoBody.h"
#include "net/telemetry/ErrorReporter.h"
#include "net/Protocol.h"
#include "net/SubProtocal.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/Engine.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UrlOpener.h"
#include "proto/CertifyProto.pb.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;
using Corvane::Net::Protocol;

namespace {

// Codes the localisation table knows; a stored language outside them is ignored.
constexpr std::array<std::string_view, 7> kLanguageCodes = {"EN", "CN", "TW", "JA", "KO", "RU", "VN"};

// The match is exact and case-sensitive, so "en" or an empty string counts as unknown.
bool knownLanguage(std::string_view code) {
  for (std::string_view known : kLanguageCodes) {
    if (known == code) return true;
  }
  return false;
}

const char* platformName(Platform platform) {
  switch (platform) {
    case Platform::IOS: return "IOS";
    case Platform::Android: return "Android";
    default: return "None";
  }
}

}  // namespace

// self_ is a small shared box holding this pointer. Callbacks that may run late keep a weak
// pointer to the box, not to the manager, and check both the box and its content before use.
LoginManager::LoginManager(LoginServices services)
    : services_(std::move(services)),
      self_(std::make_shared<LoginManager*>(this)),
      servicesEntry_(std::make_unique<HookTableEntry>("LoginServices", [this] {
        // The slots are named one by one, so a slot added to LoginServices has to be added to this
        // list to appear in the table.
        return CORVANE_HOOK_SLOTS(LoginServices, send, connect, checkQuickLogin, resetPing, recordPingRoundTrip, probe,
                                  realtime, host, prefs, settings, savePassword, savedPassword, popWarning, popSuccess,
                                  popDialog, setWarningAppUrl, openUrl, quitApp, setLanguage, currentLanguage,
                                  systemLanguage, activeScene, loadSceneAsync, initPreloader, preloaderPercent,
                                  clearLocalNotifications, delay, cancel, releaseTimers, persistentDataPath, removeFile,
                                  deviceModel, operatingSystem, reporterVersion, playerExists, readSnapshot,
                                  roleText)(services_);
      })),
      roleHooksEntry_(std::make_unique<HookTableEntry>("LoginManager::roleHooks", [this] {
        // Reads roleHooks when the lambda is called, so hooks assigned after construction are
        // included.
        return CORVANE_HOOK_SLOTS(RoleHooks, showRole, addMainPop, pingWarning, panelRoot)(roleHooks);
      })) {}

// Empties the box first, so a callback that still holds it finds null instead of a dying manager.
// The timers are cancelled afterwards, while services_ is still alive for cancel to use; handles
// that were never set are accepted.
LoginManager::~LoginManager() {
  *self_ = nullptr;
  cancel(watchdog_);
  cancel(retry_);
  cancel(regionEvent_);
  cancel(queueRetry_);
}

// Resets the state of one login attempt. Region, country list and server addresses are left as
// they are.
void LoginManager::UnInitialize() {
  loginState = kNoLogin;
  async.reset();
  giftSid = 0;
  needReload = false;
}

void LoginManager::RegistNetHandler() {
  using Handler = void (LoginManager::*)(std::int16_t, ByteBuffer&);
  // The size must equal the number of rows. With too few rows the rest would be filled with id 0
  // and a null handler and registered below; too many do not compile.
  static const std::array<std::pair<std::int16_t, Handler>, 28> table = {{
      {Protocol::PLAYER_REGISTE_RSP, &LoginManager::PLAYER_REGISTE_RSP},
      {Protocol::VERIFICATION_RSP, &LoginManager::VERIFICATION_RSP},
      {Protocol::PLAYER_PASSWORD_RETRIEVE, &LoginManager::PLAYER_PASSWORD_RETRIEVE},
      {Protocol::CONNECT_PORT_RSP, &LoginManager::CONNECT_PORT_RSP},
      {Protocol::GET_URL_RSP, &LoginManager::GET_URL_RSP},
      {Protocol::START_GAME_RSP, &LoginManager::START_GAME_RSP},
      {Protocol::LOGIN_CHECK_NAME_RSP, &LoginManager::LOGIN_CHECK_NAME_RSP},
      {Protocol::LOGIN_CHANGE_NAME_RSP, &LoginManager::LOGIN_CHANGE_NAME_RSP},
      {Protocol::COLONIZE_SEND_RSP, &LoginManager::COLONIZE_SEND_RSP},
      {Protocol::PLAYER_LOGIN_RSP, &LoginManager::PLAYER_LOGIN_RSP},
      {Protocol::SERVER_WARNING_PUSH, &LoginManager::SERVER_WARNING_PUSH},
      {Protocol::SERVER_ACTION_PUSH, &LoginManager::SERVER_ACTION_PUSH},
      {Protocol::SERVER_NOTICE_PUSH, &LoginManager::SERVER_NOTICE_PUSH},
      {Protocol::PING_RSP, &LoginManager::PING_RSP},
      {Protocol::GET_TOURIST_NUMBER__RSP, &LoginManager::GET_TOURIST_NUMBER__RSP},
      {Protocol::PLAYER_BIND_ACCOUNT_RSP, &LoginManager::PLAYER_BIND_ACCOUNT_RSP},
      {Protocol::IS_TOURIST_LOGIN, &LoginManager::IS_TOURIST_LOGIN},
      {Protocol::GET_BIND_VERIFICATION, &LoginManager::GET_BIND_VERIFICATION},
      {Protocol::Verification_ModifyPwd_RSP, &LoginManager::Verification_ModifyPwd_RSP},
      {Protocol::ModifyPwd_RSP, &LoginManager::ModifyPwd_RSP},
      {Protocol::UpdatePackage_Rsp, &LoginManager::UpdatePackage_Rsp},
      {Protocol::GiftReminder, &LoginManager::GiftReminder},
      {Protocol::IS_SHOW_EGG, &LoginManager::ShowEgg},
      {Protocol::CanChangeBindNum, &LoginManager::CanChangeBindNum},
      {Protocol::ChangeCenterSever, &LoginManager::ChangeCenterSever},
      {Protocol::LOGIN_ADD_MESSAGE, &LoginManager::LOGIN_ADD_MESSAGE},
      {Protocol::FIRST_RSP, &LoginManager::FIRST_RSP},
      {Protocol::GET_PLANTFORM_BY_VERSION, &LoginManager::GET_PLANTFORM_BY_VERSION},
  }};
  for (const auto& [id, handler] : table) {
    // The handler is copied into the lambda, but the manager is held by plain pointer, so it has
    // to outlive these registrations.
    GeneralManager::RegistProtocal(id, [this, h = handler](std::int16_t replyId, ByteBuffer& buffer) {
      (this->*h)(replyId, buffer);
    });
  }
}

void LoginManager::Init() {
  // A reload keeps the language and server addresses already in use; the loading steps are queued
  // in both cases.
  if (!isReload) {
    InitSelectLanguage();
    CenterServerUrl.clear();
    CenterServerUrl2.clear();
    ChooseCenterServerUrl.clear();
    // Without settings the addresses stay empty, as cleared above.
    if (const CommonSetting* config = settings()) {
      CenterServerUrl = config->服务器地址;
      CenterServerUrl2 = config->海外版服务器地址;
    }
  }
  queueLoadingSteps();
}

void LoginManager::InitSelectLanguage() {
  // A language the player chose earlier wins over the build's default.
  std::string code = prefs().GetString(LanguageUtil::LANG);
  if (!knownLanguage(code)) {
    const CommonSetting* config = settings();
    // English is also the choice when there are no settings; Chinese needs settings with the
    // English flag off.
    code = (!config || config->英文) ? "EN" : "CN";
  }
  if (services_.setLanguage) {
    services_.setLanguage(code);
  } else {
    plat::ui::Localization::setLanguage(code);
  }
  // The code is written back even when it came from the default, so the next call finds it stored
  // and a later change of the build's default does not alter it.
  prefs().SetString(LanguageUtil::LANG, code);
}

// Expects "platform,channel" from the host. Text that does not parse is logged and changes
// nothing: no types are set and no connection is started.
void LoginManager::SetPlatForm(const std::string& platformText) {
  const std::optional<PlatformReport> report = ParsePlatformReport(platformText);
  if (!report) {
    plat::log::error(fmt::format("SetPlatForm: not \"platform,channel\": \"{}\"", platformText));
    return;
  }
  GameComponent::PLATFORM_TYPE = report->platform;
  GameComponent::AccountPLATFORM_TYPE = report->channel;
  // The flag is only raised here; a later report with another channel does not lower it.
  if (report->channel == AccountPlatform::Qlm) GameComponent::isQuick = true;
  plat::log::info(fmt::format("登录平台--{}  公司--{}", platformName(report->platform), AccountPlatformName(report->channel)));
  InitSelectLanguage();
  // The connection may complete after the manager is gone, so the callback holds the weak box and
  // sends nothing if it has been emptied.
  std::weak_ptr<LoginManager*> weak = self_;
  ConnectCenterServer([weak] {
    if (auto self = weak.lock(); self && *self) {
      (*self)->UpdatePackageReq();
      (*self)->FirstReq();
    }
  });
}

// Shares the main id CONNECT_PORT_REQ and is told apart by its sub id. The message body carries no
// fields, and the request is not watched for a reply.
void LoginManager::FirstReq() {
  sendRequest(Protocol::CONNECT_PORT_REQ, static_cast<std::int8_t>(Corvane::Net::SubProtocal::First_Req), false,
              [](ByteBuffer& body) { Corvane::Net::ProtoBody::write(body, Proto::CLIENT_LOGIC_MOB_SMS_INFO()); });
}

// Compares with the exact Chinese names; any other input, including an empty string, falls back to
// 86.
std::string LoginManager::GetShortCode(const std::string& country) {
  if (country == "香港") return "852";
  if (country == "台湾") return "886";
  if (country == "澳门") return "853";
  return "86";
}

void LoginManager::FIRST_RSP(std::int16_t, ByteBuffer& buffer) {
  Proto::LOGIC_CLIENT_MOB_SMS_INFO message;
  try {
    // A reply that cannot be parsed is logged, and the country list in use stays.
    message = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_MOB_SMS_INFO>(buffer);
  } catch (const std::exception& e) {
    plat::log::error(fmt::format("FIRST_RSP malformed: {}", e.what()));
    return;
  }
  plat::log::info(fmt::format("请求成功：{}", message.ByteSizeLong()));
  // The whole list is checked before it replaces the one in use.
  CountryList countries;
  for (const Proto::nation& entry : message.nation_info()) {
    // Compares each entry with those accepted so far. One repeated country rejects the whole
    // reply, even if both entries carry the same code; repeated codes under different names are
    // fine.
    for (const auto& [country, code] : countries) {
      if (country == entry.country()) {
        plat::log::error(fmt::format("FIRST_RSP: country \"{}\" listed twice; list kept", entry.country()));
        return;
      }
    }
    countries.emplace_back(entry.country(), entry.sms_code());
  }
  for (const auto& [country, code] : countries) {
    plat::log::info(fmt::format("{} 请求成功：{} + {}", countries.size(), country, code));
  }
  // Moved last, because the loop above still logs from the local list. A reply without entries
  // leaves an empty list.
  allCountries = std::move(countries);
}

void LoginManager::GET_PLANTFORM_BY_VERSION(std::int16_t, ByteBuffer& buffer) {
  std::int16_t value = 0;
  try {
    // A true flag means an int comes before the region. It is read and dropped just to bring the
    // buffer to the short that follows.
    if (buffer.readBool()) buffer.readInt();
    value = buffer.readShort();
  } catch (const Corvane::Net::ByteBufferError& e) {
    plat::log::error(fmt::format("GET_PLANTFORM_BY_VERSION malformed: {}", e.what()));
    return;
  }
  // Assigned after all reads have succeeded, so a malformed reply leaves the earlier region.
  region = value;
  const AccountPlatform channel = accountChannel();
  // Applies the device's language for this run without writing it to the preferences here, unlike
  // InitSelectLanguage.
  auto useSystemLanguage = [this] {
    const std::string code = services_.systemLanguage
                                 ? services_.systemLanguage()
                                 : LanguageUtil({}, processServices().systemLanguage).getSystemLanguageStr();
    if (services_.setLanguage) {
      services_.setLanguage(code);
    } else {
      plat::ui::Localization::setLanguage(code);
    }
  };
  // On iOS the server's region stands, and the system language is used unless it is Domestic.
  // Elsewhere the haiwai and huawei channels keep the region and take the system language whatever
  // its value. Any other channel is forced to Domestic, so an Android build on such a channel
  // ignores the region sent.
  if (platform() == Platform::IOS) {
    if (region != Domestic) useSystemLanguage();
  } else if (channel == AccountPlatform::haiwai || channel == AccountPlatform::huawei) {
    useSystemLanguage();
  } else {
    region = Domestic;
  }
  // Fetched after the language switch, since the texts depend on the language set at that moment.
  InChina = plat::ui::Localization::Get("InChina");
  OutChina = plat::ui::Localization::Get("OutChina");
  Messenger::Broadcast(EGameEvent::E_RefreshTips);
  // A second reply within the delay replaces the pending event, so listeners get one broadcast
  // instead of two.
  cancel(regionEvent_);
  std::weak_ptr<LoginManager*> weak = self_;
  regionEvent_ = delay(kRegionEventDelay, [weak] {
    if (auto self = weak.lock(); self && *self) {
      // Reads the region when the timer fires, not when it was set up.
      Messenger::Broadcast(EGameEvent::E_Refresh_Region, static_cast<std::int32_t>((*self)->region));
    }
  });
}

// ---- body writers

void LoginManager::WritePlateform(ByteBuffer& buffer) const { buffer.writeUTF("ANDROID"); }

// One byte each, channel before platform; the order is part of the message layout.
void LoginManager::WriteDownPlatform(ByteBuffer& buffer) const {
  buffer.writeByte_(static_cast<std::uint8_t>(accountChannel()));
  buffer.writeByte_(static_cast<std::uint8_t>(platform()));
}

void LoginManager::WriteIOSToken(ByteBuffer& buffer) const {
  buffer.writeUTF(GameComponent::IOS_IDFA);
  buffer.writeUTF(GameComponent::GetDevieToken());
}

void LoginManager::WriteDeverceInfo(ByteBuffer& buffer) const {
  buffer.writeUTF(GameComponent::IOS_IDFV);
  buffer.writeUTF(GameComponent::ANDROID_SERIAL);
  buffer.writeUTF(GameComponent::ANDROID_ID);
  // Stays empty when neither the slot nor a reporter exists. The string is written all the same,
  // so the block always has four strings in the same positions.
  std::string reporterVersion;
  if (services_.reporterVersion) {
    reporterVersion = services_.reporterVersion();
  } else if (ErrorReporter* reporter = ErrorReporter::instance()) {
    reporterVersion = reporter->GetVersion();
  }
  buffer.writeUTF(reporterVersion);
}

// ---- shared helpers

void LoginManager::sendRequest(std::int16_t mainId, std::int8_t subId, bool watched,
                               const std::function<void(ByteBuffer&)>& body) {
  // A watched request is watched under its own ids; an unwatched one passes 0 for both.
  sendRequestWatchedAs(mainId, subId, watched ? mainId : std::int16_t{0}, watched ? subId : 0, body);
}

void LoginManager::sendRequestWatchedAs(std::int16_t mainId, std::int8_t subId, std::int16_t watchMain,
                                        std::int32_t watchSub, const std::function<void(ByteBuffer&)>& body) {
  ByteBuffer payload;
  // Every request built here starts with the main id as a short and the sub id as a byte, and the
  // body follows. The watch ids travel beside the payload and may differ from the ids sent.
  payload.writeShort(mainId);
  payload.writeByte(subId);
  if (body) body(payload);
  sendPayload(payload, watchMain, watchSub);
}

void LoginManager::sendPayload(ByteBuffer& payload, std::int16_t watchMain, std::int32_t watchSub) {
  if (services_.send) {
    services_.send(payload, watchMain, watchSub);
  } else {
    Corvane::Net::gameConnection()->Send(payload, watchMain, watchSub);
  }
}

void LoginManager::callHost(const std::string& method) {
  // Without a host the call is dropped silently.
  if (auto host = services_.host ? services_.host() : plat::currentHost()) host->call(method);
}

void LoginManager::callHost(const std::string& method, const std::string& argument) {
  if (auto host = services_.host ? services_.host() : plat::currentHost()) host->call(method, argument);
}

plat::Prefs& LoginManager::prefs() const { return services_.prefs ? services_.prefs() : processPrefs(); }

// May return null, so callers have to check the result, as Init and InitSelectLanguage do.
const CommonSetting* LoginManager::settings() const {
  return services_.settings ? services_.settings() : CommonSetting::Ins();
}

std::string LoginManager::lang() const {
  return services_.currentLanguage ? services_.currentLanguage() : plat::ui::Localization::language();
}

// There is no fallback to the engine: without the slot the model is an empty string, and os works
// the same way.
std::string LoginManager::model() const { return services_.deviceModel ? services_.deviceModel() : std::string(); }

std::string LoginManager::os() const {
  return services_.operatingSystem ? services_.operatingSystem() : std::string();
}

void LoginManager::popWarning(const std::string& text, bool translated) const {
  if (services_.popWarning) {
    services_.popWarning(text, translated);
  } else {
    // The empty braces fill the parameter between text and translated, which this helper does not
    // offer.
    Corvane::UI::UITopManager::popWarning(text, {}, translated);
  }
}

void LoginManager::popSuccess(const std::string& text) const {
  if (services_.popSuccess) {
    services_.popSuccess(text);
  } else {
    Corvane::UI::UITopManager::PopSucess(text);
  }
}

void LoginManager::popDialog(const std::string& text, bool translated, Callback cancelAction,
                             Callback confirmAction) const {
  if (services_.popDialog) {
    services_.popDialog(text, translated, std::move(cancelAction), std::move(confirmAction));
  } else {
    Corvane::UI::UITopManager::popDialog(text, std::move(cancelAction), std::move(confirmAction), translated);
  }
}

// Keep the returned handle if the action may have to be withdrawn, as regionEvent_ does.
std::shared_ptr<DelyEvent> LoginManager::delay(float seconds, Callback action) {
  if (services_.delay) return services_.delay(seconds, std::move(action));
  return TimeEventManager::Instance().DelyAction(seconds, std::move(action));
}

// Null is accepted, so a handle can be cancelled before its first use. An event has to go back to
// the scheduler that made it, so the delay and cancel slots belong together: set both or neither.
void LoginManager::cancel(const std::shared_ptr<DelyEvent>& event) {
  if (!event) return;
  if (services_.cancel) {
    services_.cancel(event);
  } else {
    TimeEventManager::Instance().removeTimeEvent(event);
  }
}

bool LoginManager::inLoginScene() const { return activeSceneName() == "login"; }

// Read from GameComponent on every call, so a new report in SetPlatForm takes effect at once.
AccountPlatform LoginManager::accountChannel() { return GameComponent::AccountPLATFORM_TYPE; }

Platform LoginManager::platform() { return GameComponent::PLATFORM_TYPE; }

void LoginManager::openUrl(const std::string& url) const {
  if (services_.openUrl) {
    services_.openUrl(url);
  } else {
    plat::ui::OpenUrl(url);
  }
}

// With neither the slot nor a running engine, the request to quit has no effect.
void LoginManager::quitApplication() const {
  if (services_.quitApp) {
    services_.quitApp();
  } else if (plat::Engine* engine = plat::Engine::currentOrNull()) {
    engine->application().Quit();
  }
}
