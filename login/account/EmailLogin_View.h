#pragma once
// The e-mail login pop-up of the "login" scene ("EmailLogin_View"): the typed
// account and password, the login, and the links to registration, password
// change, guest login, the notice and the platform sign-ins.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextInput.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class EmailLogin_View;
struct EmailLoginHandle;

class EmailLogin_Model : public Corvane::UI::UIModel {
 public:
  explicit EmailLogin_Model(plat::Ref<EmailLogin_View> view);

  plat::Ref<EmailLogin_View> m_view;
  plat::bind::Property<std::string> Email;
  plat::bind::Property<std::string> Password;
  plat::bind::Property<std::string> CurRegion;
  plat::bind::Property<std::int32_t> RegionNotChange{0};
  plat::bind::Property<std::int32_t> ShowByRegion{0};
  plat::bind::Property<std::int32_t> ShowByPlatform{0};
  plat::bind::Property<std::int32_t> ShowAndroidPlatform{0};
  // For the template: the Game Center button (iOS block) and the Google button
  // (overseas Android channel).
  plat::bind::Property<bool> ShowGameCenter{false};
  plat::bind::Property<bool> ShowGoogle{false};

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  void Login();
  void ModifyPwd();
  void Registe();
  void TouristLogin();
  void NoticeView();
  void LoginByGameCenter();
  void LoginByGoogle();

  // The account checks of the two regions; each shows its own warning.
  bool CheckEmail();
  bool CheckAccount();

  void RefreshRegion();
  void Refresh_Region(std::int32_t region);

 private:
  bool checkRegionAccount();
  void refreshBlocks();
  // Opens a pop-up beside this one and hides this one.
  void openInstead(const std::string& templateName, const Corvane::UI::UIArgs& args);

  Messenger::Subscription passwordRetrieve_;
  Messenger::Subscription loginReply_;
  Messenger::Subscription registered_;
};

class EmailLogin_View : public Corvane::UI::UIInterface {
 public:
  EmailLogin_View() = default;
  EmailLogin_View(const EmailLogin_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<EmailLogin_Model> m_model;
  plat::Ref<plat::ui::TextInput> Email;
  plat::Ref<plat::ui::TextInput> Password;

  void Awake() override;
  void OnDestroy() override;
  void back() override {}
  void Clear() override {}

  // Pre-fills the inputs from the saved account, then copies them into the model.
  void InitPrefsValue();
  // Focus change of either input: on losing it both texts go to the model.
  void OnFinish(bool focused);

  // What the login manager keeps of this pop-up (weakly): it reads as absent
  // once the pop-up is gone.
  std::shared_ptr<EmailLoginHandle> handle() const { return handle_; }

 private:
  Messenger::Subscription region_;
  std::shared_ptr<EmailLoginHandle> handle_;
};
