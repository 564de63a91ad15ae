#pragma once
// The password pop-up ("POP_ModifyPwd_View"): at home a password reset of an
// e-mail or phone account with a text-message code, abroad a password change
// of an account name given with its old password.
#include <cstdint>
#include <memory>
#include <string>

#include "login/account/AccountForm_View.h"

class POP_ModifyPwd_View;

class POP_ModifyPwd_Model : public AccountFormModelOf<POP_ModifyPwd_View> {
 public:
  explicit POP_ModifyPwd_Model(plat::Ref<POP_ModifyPwd_View> view);

  plat::bind::Property<std::string> Account;
  plat::bind::Property<std::string> OriginPwd;
  plat::bind::Property<std::int32_t> AccountTrue{0};
  plat::bind::Property<std::int32_t> OriginPwdTrue{0};
  RegionBlocks blocks;

  // Submits the form.
  void Modify();
};

class POP_ModifyPwd_View : public AccountFormViewOf<POP_ModifyPwd_Model> {
 public:
  POP_ModifyPwd_View() = default;
  POP_ModifyPwd_View(const POP_ModifyPwd_View& other) : AccountFormViewOf(other) {}

  plat::Ref<plat::ui::TextInput> account;
  plat::Ref<plat::ui::TextInput> originPwd;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void OnFinish() override;
};
