#pragma once
// The rating pop-up's widgets over its behaviour (POP_Evaluation_Model): the
// server's question, the three answers, and the complaint box with its text
// field, send and cancel buttons. The opener attaches the behaviour's hooks;
// a closed pop-up destroys its object.
#include <memory>
#include <optional>
#include <string>

#include "core/Messenger.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "ui/popups/RatingPopup.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Evaluation_View;

class POP_Evaluation_ViewModel : public Corvane::UI::UIModel {
 public:
  explicit POP_Evaluation_ViewModel(plat::Ref<POP_Evaluation_View> owner);

  // Copies the question and the complaint box's state into the properties.
  void Refresh(const POP_Evaluation_Model& rating);

  plat::Ref<POP_Evaluation_View> view;
  plat::bind::Property<std::string> ProblemProperty;
  // Written by the text field; handed to the behaviour as it changes.
  plat::bind::Property<std::string> VomitContentProperty;
  plat::bind::Property<bool> ShowEmailProperty{false};

 private:
  void command(const char* name, void (POP_Evaluation_Model::*action)());
  plat::bind::Subscription typed_;
};

class POP_Evaluation_View : public Corvane::UI::UIInterface {
 public:
  std::shared_ptr<POP_Evaluation_ViewModel> model;

  POP_Evaluation_View() = default;
  POP_Evaluation_View(const POP_Evaluation_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_Evaluation_View" for templates. Idempotent.
  static void Register();

  // The question from the arguments [0] row id (16-bit), [1] question, [2]
  // page address; nothing for an empty list, and nothing with a warning for
  // a list of other shape.
  static std::optional<RatingQuestion> QuestionOf(const Corvane::UI::UIArgs& args);

  void Awake() override;
  void OnDestroy() override;

  // Builds the behaviour on the hooks; its close also destroys the object.
  void attach(RatingPopupHooks hooks);
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void ExitPage();

  POP_Evaluation_Model* rating() { return rating_.get(); }

 private:
  std::unique_ptr<POP_Evaluation_Model> rating_;
  // Follows the server's answer after the behaviour, to show the complaint box.
  Messenger::Subscription answer_;
};
