/*
 * Runs a dialog whose object lasts until it goes back or is disabled. setMsg fills the model that
 * Awake creates; show plays the tween, sets scale one and marks the info visible, and hide
 * restores the camera depth and clears that mark.
 */
#include "ui/shell/DialogSlg_View.h"

#include <utility>

#include "platform/core/CloneMap.h"
#include "platform/core/Engine.h"

void DialogSlg_View::Awake() {
  model = std::make_shared<DialogSlg_Model>(plat::Ref<DialogSlg_View>(this));
  initContext(model);
  FindUiCamera();
}

void DialogSlg_View::OnDisable() { destroySelf(); }

void DialogSlg_View::back() { destroySelf(); }

void DialogSlg_View::destroySelf() {
  // Destroying the object also disables it, which leads back here through OnDisable; the check
  // stops a second Destroy.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

void DialogSlg_View::RemapReferences(const plat::CloneMap& map) {
  UIInterface::RemapReferences(map);
  map.Remap(tween);
}

void DialogSlg_View::setMsg(const std::string& msg, const std::string& info, std::function<void()> cancel) {
  if (!model) return;
  model->Msg(msg);
  model->Info(info);
  model->cancel = std::move(cancel);
}

void DialogSlg_View::show(const Corvane::UI::UIArgs& args) {
  if (plat::ui::PlayTween* play = tween.get()) play->Play(true);
  transform().setLocalScale(plat::Vector3::one);
  InfoVisible(true);
  UIInterface::show(args);
}

void DialogSlg_View::hide() {
  RestoreDepth();
  InfoVisible(false);
  UIInterface::hide();
}
