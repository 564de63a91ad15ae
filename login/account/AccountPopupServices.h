#pragma once
// What the account pop-ups (e-mail login, registration, password, binding,
// mail, toast) take from the login manager and the rest of the game. The
// login wiring fills the entries once; each empty entry gives the default
// stated beside it, so the pop-ups run (and are tested) on their own.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/shell/UIArgs.h"

namespace plat {
class GameObject;
class Prefs;
}

// Region of the certify server's region reply: 0 unknown, 1 domestic, 2 overseas.
inline constexpr std::int32_t kRegionOverseas = 2;

// Account kinds recorded by the account checks.
inline constexpr std::int32_t Type_Tourist = 1;
inline constexpr std::int32_t Type_Mobile = 2;
inline constexpr std::int32_t Type_Email = 3;

// The country list of the certify server: region name -> text-message code, in
// the server's order.
using CountryTable = std::vector<std::pair<std::string, std::string>>;

// Which operating-system blocks the e-mail login shows.
enum class DevicePlatform { Android, IOS, Editor };

struct AccountPopupServices {
  // -- login manager fields. Empty: region 0, no countries, no Egg, kind 0.
  std::function<std::int32_t()> region;
  std::function<CountryTable()> allCountries;
  std::function<bool()> isShowEgg;
  std::function<std::int32_t()> registerType;
  // Empty: the kind is kept by these services (see registerTypeNow()).
  std::function<void(std::int32_t kind)> setRegisterType;
  // The captions of the two regions ("InChina", "OutChina"). Empty: those keys localised.
  std::function<std::string()> inChinaText;
  std::function<std::string()> outChinaText;
  // The login manager's account check (records the kind). Empty: CheckLoginAccount.
  std::function<bool(const std::optional<std::string>& account)> checkAccount;
  // Address received with the binding permission. Empty: none.
  std::function<std::string()> downloadGameUrl;

  // -- login manager requests (the manager writes and sends them). Empty: nothing is sent.
  std::function<void(const std::string& account, const std::string& password)> login;
  // The host's "verify" with the three values; modifyPwd marks the password pop-up's request.
  std::function<void(const std::string& tempCode, const std::string& shortCode, const std::string& account,
                     bool modifyPwd)>
      getVerification;
  // Domestic: all five; overseas: code and dialling code empty, overseas flag set.
  std::function<void(const std::string& account, const std::string& password, const std::string& code,
                     const std::string& egg, const std::string& shortCode, bool overseas)>
      registe;
  std::function<void(const std::string& account, const std::string& password, const std::string& code,
                     const std::string& egg, const std::string& shortCode, bool overseas)>
      bindAccount;
  std::function<void(const std::string& account, const std::string& password, const std::string& code,
                     const std::string& shortCode)>
      modifyPwd;
  std::function<void(const std::string& account, const std::string& password, const std::string& code,
                     const std::string& shortCode)>
      changeBindNum;
  std::function<void()> getUrl;
  std::function<void(bool)> getNotice;

  // -- pop-ups the e-mail login opens. Empty loadPopPanel: the template under the
  // parent at scale one, shown with the arguments. Empty touristLogin: nothing.
  std::function<void(const std::string& templateName, plat::GameObject* parent, const Corvane::UI::UIArgs& args)>
      loadPopPanel;
  std::function<void(plat::GameObject* parent)> touristLogin;
  std::function<void(bool bind)> gameCenterVerify;

  // -- the saved account. The password lives only in the protected storage.
  // Empty prefs: the process's stored settings.
  std::function<plat::Prefs&()> prefs;
  // Empty savePassword: nothing is kept (warning); empty savedPassword: none.
  std::function<void(const std::string& password)> savePassword;
  std::function<std::optional<std::string>()> savedPassword;

  // -- host application and device. Empty hostCall: the process's host.
  std::function<void(const std::string& method, const std::optional<std::string>& text)> hostCall;
  // Empty: this build's platform.
  std::function<DevicePlatform()> devicePlatform;
  // Empty: GameComponent's account channel.
  std::function<std::int32_t()> accountChannel;
  // Empty: the engine's active scene is named "login".
  std::function<bool()> inLoginScene;

  // -- the mail of the mail pop-up. Answers false when the body is refused
  // (blank). Empty: the mail request on the game connection.
  std::function<bool(const std::string& receiverId, const std::string& body)> sendMail;
};

AccountPopupServices& accountPopupServices();
// Replaces every entry (tests start from a fresh set).
void setAccountPopupServices(AccountPopupServices services);

// The entries with their defaults applied.
namespace account_services {
std::int32_t region();
bool overseas();
CountryTable allCountries();
bool isShowEgg();
std::int32_t registerType();
void setRegisterType(std::int32_t kind);
std::string inChinaText();
std::string outChinaText();
DevicePlatform devicePlatform();
std::int32_t accountChannel();
bool inLoginScene();
void hostCall(const std::string& method, const std::optional<std::string>& text = std::nullopt);
// Opens a pop-up template under the parent with the arguments.
void loadPopPanel(const std::string& templateName, plat::GameObject* parent, const Corvane::UI::UIArgs& args);
plat::Prefs& prefs();
// Stores the account under "Email" and its password in the protected storage.
void saveAccount(const std::string& account, const std::string& password);
std::optional<std::string> savedAccount();
std::optional<std::string> savedPassword();
bool sendMail(const std::string& receiverId, const std::string& body);
}  // namespace account_services
