/*
 * Holds the one set of hooks behind the account pop-ups and wraps them in functions that supply a
 * default when a hook is empty. The pop-ups can therefore call account_services without testing
 * entries, while code that uses accountPopupServices() directly must test an entry before calling
 * it. Hooks are read at each call, so a replaced set takes effect at once.
 */
#include "login/account/AccountPopupServices.h"

#include <utility>

#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "core/boot/Platform.h"
#include "core/boot/ProcessServices.h"
#include "player/MailRequest.h"
#include "net/wiring/GameConnection.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/sys/Prefs.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/shell/ShellServices.h"
#include "ui/shell/UIInterface.h"

namespace {

// A local static is built on first use, so the set is ready whatever the order of static
// initialisation.
AccountPopupServices& storage() {
  static AccountPopupServices services;
  return services;
}

// The account kind when no login manager keeps it.
std::int32_t& localRegisterType() {
  static std::int32_t kind = 0;
  return kind;
}

constexpr const char* kAccountKey = "Email";

}  // namespace

AccountPopupServices& accountPopupServices() { return storage(); }

void setAccountPopupServices(AccountPopupServices services) {
  storage() = std::move(services);
  // The kind recorded under the previous set must not carry over into the new one.
  localRegisterType() = 0;
}

namespace account_services {

std::int32_t region() { return storage().region ? storage().region() : 0; }

bool overseas() { return region() == kRegionOverseas; }

CountryTable allCountries() { return storage().allCountries ? storage().allCountries() : CountryTable{}; }

bool isShowEgg() { return storage().isShowEgg && storage().isShowEgg(); }

std::int32_t registerType() {
  // Reading and writing pick their hook separately. Fill registerType and setRegisterType
  // together, or a kind written to one place is read from the other.
  return storage().registerType ? storage().registerType() : localRegisterType();
}

void setRegisterType(std::int32_t kind) {
  if (storage().setRegisterType) {
    storage().setRegisterType(kind);
  } else {
    localRegisterType() = kind;
  }
}

std::string inChinaText() {
  return storage().inChinaText ? storage().inChinaText() : Corvane::UI::Localize("InChina");
}

std::string outChinaText() {
  return storage().outChinaText ? storage().outChinaText() : Corvane::UI::Localize("OutChina");
}

// The hook wins, then the editor build, then iOS; whatever remains counts as Android.
DevicePlatform devicePlatform() {
  if (storage().devicePlatform) return storage().devicePlatform();
  if constexpr (GameFramwork::Platform::IsZanduEditor) return DevicePlatform::Editor;
  if (GameFramwork::Platform::IsIOS) return DevicePlatform::IOS;
  return DevicePlatform::Android;
}

std::int32_t accountChannel() {
  return storage().accountChannel ? storage().accountChannel()
                                  : static_cast<std::int32_t>(GameComponent::AccountPLATFORM_TYPE);
}

bool inLoginScene() {
  if (storage().inLoginScene) return storage().inLoginScene();
  plat::Engine* engine = plat::Engine::currentOrNull();
  // Without an engine the answer is false.
  return engine && engine->scenes().activeScene().name() == "login";
}

void hostCall(const std::string& method, const std::optional<std::string>& text) {
  if (storage().hostCall) {
    storage().hostCall(method, text);
    return;
  }
  const std::shared_ptr<plat::Host> host = plat::currentHost();
  if (!host) return;
  // An absent text and an empty one differ: the first calls the method without an argument, the
  // second passes an empty string.
  if (text) {
    host->call(method, *text);
  } else {
    host->call(method);
  }
}

void loadPopPanel(const std::string& templateName, plat::GameObject* parent, const Corvane::UI::UIArgs& args) {
  if (storage().loadPopPanel) {
    storage().loadPopPanel(templateName, parent, args);
    return;
  }
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(templateName, plat::Ref<plat::GameObject>(parent));
  if (!made) {
    plat::log::warning("account pop-up template " + templateName + " is missing");
    return;
  }
  made->transform().setLocalScale(plat::Vector3::one);
  // A template without a UIInterface is still created and scaled, but the arguments are then
  // dropped.
  if (auto* view = made->GetComponent<Corvane::UI::UIInterface>()) view->show(args);
}

plat::Prefs& prefs() { return storage().prefs ? storage().prefs() : processPrefs(); }

// The account is written and flushed first, so it is kept even when there is no hook for the
// password. The password is never put into the preferences.
void saveAccount(const std::string& account, const std::string& password) {
  plat::Prefs& prefs = account_services::prefs();
  prefs.SetString(kAccountKey, account);
  prefs.Save();
  if (storage().savePassword) {
    storage().savePassword(password);
  } else {
    plat::log::warning("no protected storage: the password is not kept");
  }
}

std::optional<std::string> savedAccount() {
  const plat::Prefs& prefs = account_services::prefs();
  // Tells an account that was never saved (nullopt) from one saved as an empty string.
  if (!prefs.HasKey(kAccountKey)) return std::nullopt;
  return prefs.GetString(kAccountKey);
}

std::optional<std::string> savedPassword() {
  return storage().savedPassword ? storage().savedPassword() : std::nullopt;
}

bool sendMail(const std::string& receiverId, const std::string& body) {
  if (storage().sendMail) return storage().sendMail(receiverId, body);
  return SendPlayerMail(
      [](Corvane::Net::ByteBuffer& payload, std::int16_t mainId, std::int32_t subId) {
        // The connection is looked up when the mail is sent, not held beforehand.
        Corvane::Net::gameConnection()->Send(payload, mainId, subId);
      },
      receiverId, body);
}

}  // namespace account_services

// Names each entry of the struct, so an entry added there belongs in this list too.
CORVANE_HOOK_TABLE(AccountPopupServices, "AccountPopupServices", accountPopupServices(), region, allCountries, isShowEgg, registerType, setRegisterType, inChinaText, outChinaText, checkAccount, downloadGameUrl, login, getVerification, registe, bindAccount, modifyPwd, changeBindNum, getUrl, getNotice, loadPopPanel, touristLogin, gameCenterVerify, prefs, savePassword, savedPassword, hostCall, devicePlatform, accountChannel, inLoginScene, sendMail);
