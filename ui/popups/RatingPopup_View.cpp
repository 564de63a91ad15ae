/*
 * Connects the rating pop-up's widgets to its model. Awake creates the bound view model, attach
 * builds the behaviour, and show starts it with the question from the arguments. Commands and
 * typed text go from the view model through the view to the behaviour, and Refresh brings the
 * question and the box's state back. attach has to come before show.
 */
#include "ui/popups/RatingPopup_View.h"

#include <cstdint>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "ui/popups/PopupViewRegistry.h"

POP_Evaluation_ViewModel::POP_Evaluation_ViewModel(plat::Ref<POP_Evaluation_View> owner) : view(std::move(owner)) {
  registerProperty("Problem", ProblemProperty);
  registerProperty("VomitContent", VomitContentProperty);
  registerProperty("ShowEmail", ShowEmailProperty);
  // The text travels one way, from the field to the behaviour, so SureEmail sends what was typed
  // last. Refresh leaves this property alone and cannot overwrite the typing.
  typed_ = VomitContentProperty.subscribe([this](const std::string& text) {
    POP_Evaluation_View* owner = view.get();
    if (POP_Evaluation_Model* rating = owner ? owner->rating() : nullptr) rating->VomitContent = text;
  });
  command("Like", &POP_Evaluation_Model::Like);
  command("Vomit", &POP_Evaluation_Model::Vomit);
  command("NotEvaluated", &POP_Evaluation_Model::NotEvaluated);
  command("SureEmail", &POP_Evaluation_Model::SureEmail);
  command("CancelEmail", &POP_Evaluation_Model::CancelEmail);
}

void POP_Evaluation_ViewModel::command(const char* name, void (POP_Evaluation_Model::*action)()) {
  registerCommand(name, [this, action] {
    POP_Evaluation_View* owner = view.get();
    POP_Evaluation_Model* rating = owner ? owner->rating() : nullptr;
    // A widget may still fire before attach or after closing; such a command does nothing.
    if (!rating || rating->closed()) return;
    (rating->*action)();
    Refresh(*rating);
  });
}

void POP_Evaluation_ViewModel::Refresh(const POP_Evaluation_Model& rating) {
  ProblemProperty.set(rating.Problem);
  ShowEmailProperty.set(rating.ShowEmail);
}

void POP_Evaluation_View::Register() { RegisterPopupView<POP_Evaluation_View>("POP_Evaluation_View"); }

std::optional<RatingQuestion> POP_Evaluation_View::QuestionOf(const Corvane::UI::UIArgs& args) {
  if (args.empty()) return std::nullopt;
  const auto* sid = Corvane::UI::ArgAt<std::int16_t>(args, 0);
  const auto* problem = Corvane::UI::ArgAt<std::string>(args, 1);
  const auto* url = Corvane::UI::ArgAt<std::string>(args, 2);
  // ArgAt checks the type as well as the position, so a row id passed as a plain int counts as a
  // wrong shape.
  if (!sid || !problem || !url) {
    plat::log::warning("POP_Evaluation_View: expected a row id, a question and a page address; question not shown");
    return std::nullopt;
  }
  return RatingQuestion{*sid, *problem, *url};
}

void POP_Evaluation_View::Awake() {
  model = std::make_shared<POP_Evaluation_ViewModel>(plat::Ref<POP_Evaluation_View>(this));
  initContext(model);
}

void POP_Evaluation_View::OnDestroy() {
  // The listener captures this view and reads the behaviour, so it goes first.
  answer_.reset();
  rating_.reset();
}

void POP_Evaluation_View::attach(RatingPopupHooks hooks) {
  plat::Ref<POP_Evaluation_View> self(this);
  // The caller's hook is moved out before the slot is overwritten, then called last by the new
  // one. The new hook holds a Ref to the view, not a bare pointer, so it can tell when the view is
  // gone.
  auto destroy = std::move(hooks.destroy);
  hooks.destroy = [self, destroy] {
    if (POP_Evaluation_View* view = self.get()) {
      view->hide();
      // Closing may come while the object is already being destroyed; the check avoids a second
      // Destroy.
      if (!view->gameObject().destroying()) plat::Destroy(view->gameObject());
    }
    if (destroy) destroy();
  };
  rating_ = std::make_unique<POP_Evaluation_Model>(std::move(hooks));
}

void POP_Evaluation_View::show(const Corvane::UI::UIArgs& args) {
  if (!rating_ || rating_->closed()) {
    plat::log::warning("POP_Evaluation_View: shown without hooks or after it closed");
    return;
  }
  UIInterface::show(args);
  rating_->show(QuestionOf(args));
  answer_.reset();
  // Added after the behaviour's own listener, so that ShowEmail is already updated when this one
  // copies it to the widgets. Swapping the two would risk showing the state before the answer.
  answer_ = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_QLM_EVALUTION_RSP, Listener<std::uint8_t>(this, "RefreshAfterAnswer", [this](std::uint8_t) {
        if (model && rating_) model->Refresh(*rating_);
      })));
  if (model) model->Refresh(*rating_);
}

void POP_Evaluation_View::hide() {
  answer_.reset();
  UIInterface::hide();
  // This stops the listeners but does not close the behaviour, so the pop-up can be shown again.
  // It also runs from within ExitPage through the destroy hook, where resetting empty
  // subscriptions changes nothing.
  if (rating_) rating_->hide();
}

void POP_Evaluation_View::ExitPage() {
  // With a behaviour, its destroy hook does the hiding and destroying. Without attach there is no
  // such hook, so both steps are done here.
  if (rating_) {
    rating_->ExitPage();
    return;
  }
  hide();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
