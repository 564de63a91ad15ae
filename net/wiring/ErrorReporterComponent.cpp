#include "net/wiring/ErrorReporterComponent.h"

#include <string>
#include <utility>

#include "core/boot/CommonSetting.h"
#include "core/boot/GameComponent.h"
#include "core/boot/ProcessServices.h"
#include "core/timer/TimeEventManager.h"
#include "net/wiring/NetBoot.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/res/Package.h"
#include "platform/sys/Prefs.h"
#include "platform/web/CurlHttpClient.h"

namespace Corvane::Net {

namespace {

std::string nameOf(Platform platform) {
  switch (platform) {
    case Platform::None: return "None";
    case Platform::IOS: return "IOS";
    case Platform::Android: return "Android";
  }
  return std::to_string(static_cast<int>(platform));
}

std::string nameOf(AccountPlatform channel) {
  switch (channel) {
    case AccountPlatform::None: return "None";
    case AccountPlatform::Brightmoor: return "Brightmoor";
    case AccountPlatform::TapTap: return "TapTap";
    case AccountPlatform::WeiBo: return "WeiBo";
    case AccountPlatform::TouTiao: return "TouTiao";
    case AccountPlatform::maoer: return "maoer";
    case AccountPlatform::baidu: return "baidu";
    case AccountPlatform::tencent: return "tencent";
    case AccountPlatform::a4399: return "a4399";
    case AccountPlatform::aliGame: return "aliGame";
    case AccountPlatform::xiaomi: return "xiaomi";
    case AccountPlatform::huawei: return "huawei";
    case AccountPlatform::vivo: return "vivo";
    case AccountPlatform::oppo: return "oppo";
    case AccountPlatform::mumu: return "mumu";
    case AccountPlatform::Qlm: return "Qlm";
    case AccountPlatform::momoyu: return "momoyu";
    case AccountPlatform::haiwai: return "haiwai";
    case AccountPlatform::gamefi: return "gamefi";
  }
  // A value outside the enumeration is written as its number.
  return std::to_string(static_cast<int>(channel));
}

}  // namespace

TelemetrySettings telemetrySettingsFrom(const CommonSetting& setting) {
  TelemetrySettings settings;
  settings.overseas = setting.海外版本;
  settings.IP = setting.errorReportHost;
  settings.tIP = setting.touchEventHost;
  settings.pIP = setting.overseasReportHost;
  settings.errorPort = setting.errorReportPort;
  settings.overseasErrorPort = setting.overseasErrorPort;
  settings.overseasInfoPort = setting.overseasInfoPort;
  settings.touchPort = setting.touchEventPort;
  settings.publicAddressUrl = setting.publicAddressUrl;
  return settings;
}

TelemetrySources processTelemetrySources() {
  TelemetrySources sources;
  sources.gameTime = [] { return plat::Engine::current().time().time(); };
  sources.realTime = [] { return plat::Engine::current().time().realtimeSinceStartup(); };
  sources.lastHeartbeatSentAt = [] { return lastHeartbeatSentAt(); };
  // The headless client has no device service: a phone build of unknown name and model.
  sources.device.uniqueIdentifier = GameComponent::ANDROID_ID;
  if (GameFramwork::Platform::IsMobile) sources.device.type = "Handheld";
  sources.player = []() -> std::optional<PlayerIdentity> {
    const ProcessServices& services = processServices();
    std::string id = services.userId ? services.userId() : std::string();
    if (id.empty()) return std::nullopt;
    return PlayerIdentity{std::move(id), services.roleName ? services.roleName() : std::string()};
  };
  sources.platformName = [] { return nameOf(GameComponent::PLATFORM_TYPE); };
  sources.accountPlatformName = [] { return nameOf(GameComponent::AccountPLATFORM_TYPE); };
  sources.firstTouch = []() -> std::optional<TouchPoint> {
    const plat::Input& input = plat::Engine::current().input();
    if (input.touchCount() == 0) return std::nullopt;
    const auto& position = input.GetTouch(0).position;
    return TouchPoint{position.x, position.y};
  };
  sources.textAsset = [](std::string_view name) {
    const auto& package = processServices().package;
    return package && package->contains(name) ? package->readText(name) : std::string();
  };
  sources.storedText = [](std::string_view key) { return processPrefs().GetString(key); };
  return sources;
}

ErrorReporterComponent::ErrorReporterComponent(TelemetrySettings settings, TelemetrySources sources)
    : settings_(std::move(settings)), sources_(std::move(sources)) {}

ErrorReporterComponent::~ErrorReporterComponent() { release(); }

void ErrorReporterComponent::Awake() {
  // Only the overseas edition looks up its public address.
  if (!sources_.http && settings_.overseas && !settings_.publicAddressUrl.empty())
    sources_.http = std::make_shared<plat::web::CurlHttpClient>();
  reporter_ = std::make_unique<ErrorReporter>(settings_, sources_);
  reporter_->Attach();
  // Reaches the reporter through its instance, so a report after it is gone goes to the log.
  TimeEventManager::Instance().setErrorReport(
      [](const std::string& condition, const std::string& stackTrace, plat::LogLevel level) {
        if (ErrorReporter* reporter = ErrorReporter::instance()) {
          reporter->SendError(condition, stackTrace, level);
        } else {
          plat::log::exception(condition);
        }
      });
}

void ErrorReporterComponent::Start() {
  if (reporter_) reporter_->Start();
}

void ErrorReporterComponent::Update() {
  if (reporter_) reporter_->Update();
}

void ErrorReporterComponent::OnDestroy() { release(); }

bool ErrorReporterComponent::ReceiveMessage(std::string_view method, const std::string& text) {
  static const plat::MessageTable<ErrorReporterComponent> table{
      {"SendAppsFlyerInfo", &ErrorReporterComponent::SendAppsFlyerInfo},
  };
  return table.Invoke(*this, method, text) || plat::Behaviour::ReceiveMessage(method, text);
}

void ErrorReporterComponent::SendAppsFlyerInfo(const std::string& text) {
  if (reporter_) reporter_->SendAppsFlyerInfo(text);
}

void ErrorReporterComponent::release() {
  if (!reporter_) return;
  reporter_.reset();
  TimeEventManager::Instance().setErrorReport({});
}

}  // namespace Corvane::Net
