#pragma once
// The registration pop-up ("POP_Registe"): a new account and its login, or in
// bind mode the guest account that is playing turned into a real one.
// Domestic accounts are an e-mail address or phone number with a text-message
// code, overseas accounts an account name.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "login/account/AccountForm_View.h"

class POP_Registe_View;

class POP_Registe_Model : public AccountFormModelOf<POP_Registe_View> {
 public:
  static constexpr std::int32_t Type_Register = 1, Type_BindCount = 2;

  explicit POP_Registe_Model(plat::Ref<POP_Registe_View> view);

  // The terms address once the certify server named it.
  std::optional<std::string> URL;
  // Bind mode.
  bool isTourist = false;

  plat::bind::Property<bool> IsRegister{false};
  plat::bind::Property<std::string> TitleLable;
  plat::bind::Property<bool> EggCount{false};
  plat::bind::Property<std::string> Account;
  plat::bind::Property<std::string> Egg;
  plat::bind::Property<std::int32_t> AccountTrue{0};
  plat::bind::Property<bool> Agree{true};
  RegionBlocks blocks;

  // Submits the form.
  void Registe();
  void AgreeClick() { Agree.set(!Agree.get()); }
  void Hyperlinks();
  // The account the form registers: the account name overseas, else the e-mail or phone.
  const std::string& RegisteredAccount() const;

  void Player_Registe_RSP(bool success, const std::string& text);
  void URL_RSP(bool success, const std::string& text);
  void PLAYER_BIND_ACCOUNT_RSP();
};

class POP_Registe_View : public AccountFormViewOf<POP_Registe_Model> {
 public:
  POP_Registe_View() = default;
  POP_Registe_View(const POP_Registe_View& other) : AccountFormViewOf(other) {}

  plat::Ref<plat::ui::TextInput> account;
  plat::Ref<plat::ui::TextInput> egg;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void OnFinish() override;

 private:
  void setMode(const Corvane::UI::UIArgs& args);
};
