/*
 * Asks for a choice between two buttons and runs the caller's action for the one pressed. setMsg
 * stores the texts and both actions in the model that Awake creates and binds; show plays the
 * tween and the sound, and may set the logout flag from its first argument. Hiding deactivates the
 * object but keeps the model, so the old texts and actions stay until the next setMsg replaces
 * them.
 */
#include "ui/shell/Dialog_View.h"

#include <utility>

#include "core/KestrionDebug.h"
#include "platform/core/CloneMap.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/RunAction.h"

Dialog_Model::Dialog_Model(plat::Ref<Dialog_View> owner) : view(std::move(owner)) {
  registerProperty("LeftBtnText", LeftBtnTextProperty);
  registerProperty("RightBtnText", RightBtnTextProperty);
  registerProperty("Msg", MsgProperty);
  registerProperty("ShowLoginOut", ShowLoginOutProperty);
  registerCommand("leftButton", [this] { leftButton(); });
  registerCommand("rightButton", [this] { rightButton(); });
}

void Dialog_Model::leftButton() {
  RunAction(cancel);
  if (Dialog_View* dialog = view.get()) dialog->hide();
}

void Dialog_Model::rightButton() {
  RunAction(action);
  if (Dialog_View* dialog = view.get()) dialog->hide();
}

void Dialog_View::Awake() {
  model = std::make_shared<Dialog_Model>(plat::Ref<Dialog_View>(this));
  initContext(model);
  FindUiCamera();
}

void Dialog_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  // The copy constructor takes over the template's tween reference; the remap lets a clone play
  // its own tween instead.
  map.Remap(tween);
}

void Dialog_View::setMsg(const std::string& msg, std::function<void()> cancel, std::function<void()> action,
                         const std::string& leftText, const std::string& rightText) {
  if (!model) return;
  model->Msg(msg);
  model->cancel = std::move(cancel);
  model->action = std::move(action);
  model->LeftBtnText(leftText);
  model->RightBtnText(rightText);
}

void Dialog_View::show(const Corvane::UI::UIArgs& args) {
  if (plat::ui::PlayTween* play = tween.get()) play->Play(true);
  SoundKit::playSound("SE_Dialog");
  // With no arguments, or a first one that is not a boolean, ShowLoginOut keeps the value of the
  // previous show.
  if (!args.empty() && model) {
    if (std::optional<bool> logout = Corvane::UI::ArgBool(args.front())) {
      model->ShowLoginOut(*logout);
    } else {
      KestrionDebug::LogWarning("Dialog_View: the first argument is not a boolean");
    }
  }
  UIInterface::show(args);
}

void Dialog_View::hide() {
  RestoreDepth();
  gameObject().SetActive(false);
  UIInterface::hide();
}
