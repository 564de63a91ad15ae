/*
 * Awake builds the model and binds it as the view's context; each show then refills that model
 * from its arguments, so one dialog object can serve several requests in turn.
 */
#include "ui/shell/POP_CommonDialog.h"

#include <utility>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"
#include "ui/shell/ShellServices.h"

void POP_CommonDialog_Model::SetMsg(const std::string& msg, const std::string& title, std::function<void()> action) {
  Info(Corvane::UI::Localize(msg));
  Msg(Corvane::UI::Localize(title));
  cancel = std::move(action);
}

void POP_CommonDialog::Awake() {
  model = std::make_shared<POP_CommonDialog_Model>(plat::Ref<POP_CommonDialog>(this));
  initContext(model);
}

// A copied dialog starts with its source's tween reference, so it is remapped here; otherwise the
// copy would play the source's tween.
void POP_CommonDialog::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  map.Remap(tween);
}

void POP_CommonDialog::show(const Corvane::UI::UIArgs& args) {
  if (plat::ui::PlayTween* play = tween.get()) play->Play(true);
  if (model) {
    const std::string* msg = Corvane::UI::ArgAt<std::string>(args, 0);
    const std::string* title = Corvane::UI::ArgAt<std::string>(args, 1);
    const auto* action = Corvane::UI::ArgAt<std::function<void()>>(args, 2);
    // A missing action is passed as an empty function, which clears the callback left by the
    // previous request.
    model->SetMsg(msg ? *msg : std::string(), title ? *title : std::string(),
                  action ? *action : std::function<void()>());
  }
  UIInterface::show(args);
}

void POP_CommonDialog::back() {
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
