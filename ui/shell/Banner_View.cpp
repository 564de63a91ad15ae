/*
 * Shows a line of warning text with a sound, and on a click hides the banner before running the
 * action given with the text. setMsg fills the model that Awake creates, and does nothing while
 * there is none.
 */
#include "ui/shell/Banner_View.h"

#include <utility>

#include "ui/services/sound/SoundKit.h"
#include "ui/shell/RunAction.h"

Banner_Model::Banner_Model(plat::Ref<Banner_View> owner) : view(std::move(owner)) {
  registerProperty("Msg", MsgProperty);
  registerCommand("Onclick", [this] { Onclick(); });
}

void Banner_Model::Onclick() {
  // Taken first: the action may raise another warning, which replaces it.
  std::function<void()> run = action;
  if (Banner_View* banner = view.get()) banner->hide();
  RunAction(run);
}

void Banner_View::Awake() {
  model = std::make_shared<Banner_Model>(plat::Ref<Banner_View>(this));
  initContext(model);
  FindUiCamera();
  // Paired with the RestoreDepth in hide.
  RememberDepth();
}

void Banner_View::setMsg(const std::string& text, std::function<void()> action) {
  if (!model) return;
  model->Msg(text);
  model->action = std::move(action);
}

void Banner_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  SoundKit::playSound("SE_Tip_1");
}

void Banner_View::hide() {
  gameObject().SetActive(false);
  // Awake remembered this depth once; every hide goes back to it.
  RestoreDepth();
  UIInterface::hide();
}
