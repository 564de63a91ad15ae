#pragma once
// The account binding pop-up ("POP_ChangeBind"): a signed-in player changes the
// mobile number or e-mail address bound to the account, confirmed by a
// text-message code.
#include <cstdint>
#include <memory>

#include "login/account/AccountForm_View.h"

class POP_ChangeBind_View;

class POP_ChangeBind_Model : public AccountFormModelOf<POP_ChangeBind_View> {
 public:
  explicit POP_ChangeBind_Model(plat::Ref<POP_ChangeBind_View> view);

  void SureBind();
  void DownloadGame();
  void PLAYER_BIND_ACCOUNT_RSP();
};

class POP_ChangeBind_View : public AccountFormViewOf<POP_ChangeBind_Model> {
 public:
  POP_ChangeBind_View() = default;
  POP_ChangeBind_View(const POP_ChangeBind_View& other) : AccountFormViewOf(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void OnFinish() override;
};
