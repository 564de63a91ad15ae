#pragma once
// The guest pop-up: after accepting the rules the player asks for a generated
// guest account, sees its user id and password and logs in with them, or goes
// to registration instead. The login manager opens it beside the e-mail
// login panel; it listens for the guest account and the agreement address
// only while shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_TouristLogin;

// What the pop-up takes from the login manager. The login wiring fills the
// entries; an empty entry does nothing (queries answer empty or 0).
struct TouristLoginServices {
  // SendGeTTouristNumber: the guest account request.
  std::function<void()> sendTouristNumber;
  // The account login request.
  std::function<void(const std::string& account, const std::string& password)> login;
  // The agreement address request (3039/3).
  std::function<void()> getUrl;
  // touristNumber and touristPassword as the manager holds them now.
  std::function<std::pair<std::string, std::string>()> touristAccount;
  std::function<void(std::int32_t kind)> setRegisterType;
  std::function<std::int32_t()> region;
  // Shows the e-mail login panel the manager holds, with no arguments.
  std::function<void()> showEmailLogin;
  // LoadPopPanel: a pop-up template under the parent, shown with the arguments.
  std::function<void(const std::string& templateName, plat::GameObject* parent, const Corvane::UI::UIArgs& args)>
      loadPopPanel;
};

TouristLoginServices& touristLoginServices();
// Replaces every entry (tests start from a fresh set).
void setTouristLoginServices(TouristLoginServices services);

class POP_TouristLogin_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t kRegisterTypeTourist = 1;
  // The registration mode of the registration pop-up (not its binding mode).
  static constexpr std::int32_t kRegistrationMode = 1;
  static constexpr std::int32_t kRegionOverseas = 2;

  explicit POP_TouristLogin_Model(plat::Ref<POP_TouristLogin> view);

  plat::Ref<POP_TouristLogin> m_view;
  // The agreement page once the server has sent it.
  std::string URL;

  plat::bind::Property<bool> AgreeProperty{true};
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::string> UserIdProperty;
  plat::bind::Property<std::string> PasswordProperty;
  plat::bind::Property<bool> ShowTouristPageProperty{false};
  plat::bind::Property<std::string> ShowByRegionProperty;
  bool Agree() const { return AgreeProperty.get(); }
  bool ShowTouristPage() const { return ShowTouristPageProperty.get(); }

  void GetTouristNumber();
  void Register();
  void Login();
  void Hyperlinks();
  void AgreeClick();

  void OnTouristLogin(const std::string& userId, const std::string& password);
  void OnUrl(bool success, const std::string& text);

  // On Android the overseas channel decides; elsewhere the certify region.
  static bool overseas();
};

class POP_TouristLogin : public Corvane::UI::UIInterface {
 public:
  POP_TouristLogin() = default;
  POP_TouristLogin(const POP_TouristLogin& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_TouristLogin" for templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_TouristLogin_Model> m_model;

  void Awake() override;
  void OnDestroy() override;

  // Arguments: none, or one bool; true opens the guest page and asks for an account.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides the pop-up and destroys it.
  void ExitPage();

 private:
  Messenger::Subscription touristReply_;
  Messenger::Subscription urlReply_;
};
