#pragma once
// The base of the registration, password and binding pop-ups: the fields and
// markers they share, the country selector, the code request with its
// countdown, and closing.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Messenger.h"
#include "login/account/AccountChecks.h"
#include "login/account/CountrySelector.h"
#include "login/account/VerificationCountdown.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextInput.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class EmailLogin_View;

// The region blocks of the registration and password pop-ups.
struct RegionBlocks {
  // 1 domestic, 2 overseas.
  plat::bind::Property<std::int32_t> ChooseRegion{0};
  // For the template: which block shows.
  plat::bind::Property<bool> IsDomestic{false};
  plat::bind::Property<bool> IsOverseas{false};

  void Choose(bool overseas);
};

class AccountForm_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t None = 0, Correct = 1, Mistake = 2;

  AccountForm_Model();

  plat::bind::Property<std::string> ShortCode;
  plat::bind::Property<std::string> TempCode;
  plat::bind::Property<std::string> Email;
  plat::bind::Property<std::string> Password;
  plat::bind::Property<std::string> Pwd_Confirm;
  plat::bind::Property<std::string> VerificationNum;
  plat::bind::Property<std::int32_t> EmailTrue{0};
  plat::bind::Property<std::int32_t> PwdTrue{0};
  plat::bind::Property<std::int32_t> PwdConfirmTrue{0};
  plat::bind::Property<std::int32_t> VerificationTrue{0};
  // Time and ReGet.
  VerificationCountdown countdown;

  bool ReGet() const { return countdown.ReGet.get(); }
  // The account, the password and its confirmation are all Correct.
  bool FormCorrect() const;
  // The same with the marker of the account name abroad.
  bool FormCorrect(bool overseas, std::int32_t accountNameMark) const;
  // Reads the password and confirmation texts and sets both markers.
  void TakePasswords(const std::string& password, const std::string& confirmation);

 protected:
  void registerBlocks(RegionBlocks& blocks);
};

class AccountForm_View : public Corvane::UI::UIInterface, public CountryCodeTarget {
 public:
  plat::Ref<plat::ui::TextInput> email;
  plat::Ref<plat::ui::TextInput> verification;
  plat::Ref<plat::ui::TextInput> password;
  plat::Ref<plat::ui::TextInput> pwdConfirm;
  plat::Ref<plat::GameObject> popuplist;
  plat::Ref<CountryPopupList> list;
  // The e-mail login found when the pop-up woke ("login" scene only).
  plat::Ref<EmailLogin_View> login;

  void back() override {}
  void Clear() override {}
  void hide() override;
  void OnDestroy() override;

  // Hides, shows the e-mail login again when asked, and destroys the pop-up.
  void Exit(bool showLogin);
  // Asks for a text-message code when the form is complete and no countdown runs.
  void GetVerification(bool modifyPwd);
  // The answer to the code request.
  void Verification_RSP(bool success, const std::string& text);

  void SetCountryCodes(const CountryCodes& codes) override;

 protected:
  AccountForm_View() = default;
  AccountForm_View(const AccountForm_View& other) : Corvane::UI::UIInterface(other) {}

  virtual AccountForm_Model* form() = 0;
  virtual std::shared_ptr<void> formHandle() = 0;
  // The pop-up class's region names (one map for all its instances).
  virtual NationNames& names() const = 0;
  const NationNames& nationNames() const override { return names(); }

  // Finds the country list at the path below the root.
  void findSelector(std::string_view path);
  // Fills the selector and takes the codes of its first region.
  void fillSelector();
  void listenForCodes();
  // Watches the inputs: on losing focus OnFinish runs.
  void watch(std::initializer_list<plat::Ref<plat::ui::TextInput>*> inputs);
  virtual void OnFinish() = 0;

  // Extra subscriptions of the derived pop-up, removed with hide.
  std::vector<Messenger::Subscription> listeners_;
};

// A form pop-up with its own model class; the model's class holds the region
// names of all its pop-ups.
template <class Model>
class AccountFormViewOf : public AccountForm_View {
 public:
  std::shared_ptr<Model> m_model;

 protected:
  AccountFormViewOf() = default;
  AccountFormViewOf(const AccountFormViewOf& other) : AccountForm_View(other) {}

  // Makes the model and binds it.
  template <class View>
  void makeModel(View* self) {
    m_model = std::make_shared<Model>(plat::Ref<View>(self));
    initContext(m_model);
  }
  AccountForm_Model* form() override { return m_model.get(); }
  std::shared_ptr<void> formHandle() override { return m_model; }
  NationNames& names() const override { return Model::nationCodeName; }
};

// A form model with its view: the commands of the code request and closing.
template <class View>
class AccountFormModelOf : public AccountForm_Model {
 public:
  // Region name -> localised name, shared by the pop-ups of this class.
  inline static NationNames nationCodeName;

  plat::Ref<View> m_view;

 protected:
  // modifyPwd marks the password pop-up's code request; showLogin whether
  // closing returns to the e-mail login.
  AccountFormModelOf(plat::Ref<View> view, bool modifyPwd, bool showLogin) : m_view(std::move(view)) {
    registerCommand("GetVerification", [this, modifyPwd] {
      if (View* owner = m_view.get()) owner->GetVerification(modifyPwd);
    });
    registerCommand("Exit", [this, showLogin] {
      if (View* owner = m_view.get()) owner->Exit(showLogin);
    });
  }
  void close() {
    if (View* owner = m_view.get()) owner->Exit(false);
  }
};
