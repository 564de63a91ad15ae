#pragma once
// The help pop-up of the publisher channel: the host application's support
// chat and its frequent questions.
#include <memory>

#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_AIHelp_View;

class POP_AIHelp_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_AIHelp_Model(plat::Ref<POP_AIHelp_View> view);
  plat::Ref<POP_AIHelp_View> m_view;

  // Host call "showElva" with "roleName,userId".
  void GotoAIHelp();
  // Host call "showFAQs" without argument.
  void ShowFAQ();
  void ExitPage();
};

class POP_AIHelp_View : public Corvane::UI::UIInterface {
 public:
  POP_AIHelp_View() = default;
  POP_AIHelp_View(const POP_AIHelp_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_AIHelp_View" for templates. Idempotent.
  static void Register();

  std::shared_ptr<POP_AIHelp_Model> m_model;

  void Awake() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up.
  void ExitPage();
};
