/*
 * Connects a panel's view to its model. initContext stores the model, makes it the context of the
 * root's data context and follows the fade binding; fadeOver passes the end of a fade on to the
 * listeners. The base show and hide just flip the model's flag, so initContext has to run first,
 * and sub-panels test that flag to skip a repeated show or hide.
 */
#include "ui/shell/UIInterface.h"

#include <utility>

#include "core/KestrionDebug.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

namespace Corvane::UI {

// The fade connection captures the view it was made for, so a copy has to call initContext itself.
UIInterface::UIInterface(const UIInterface& other)
    : plat::Behaviour(other), View(other.View), defaultBackUI(other.defaultBackUI) {}

void UIInterface::RemapReferences(const plat::CloneMap& map) { map.Remap(View); }

void UIInterface::show(const UIArgs&) {
  if (!context) {
    KestrionDebug::LogWarning("context is null" + gameObject().name());
    return;
  }
  context->show({});
}

void UIInterface::hide() {
  if (!context) {
    KestrionDebug::LogWarning("context is null");
    return;
  }
  context->hide();
}

void UIInterface::initContext(std::shared_ptr<UIModel> model) {
  context = std::move(model);
  if (!View) View = gameObject().GetComponent<plat::ui::DataContext>();
  if (plat::ui::DataContext* root = View.get()) {
    root->SetContext(static_cast<plat::bind::Context*>(context.get()));
  } else {
    KestrionDebug::LogWarning("UI[" + gameObject().name() + "] has no data context for its model");
  }
  fadeFinished_.reset();
  fadeBinding = gameObject().GetComponentIfAny<plat::ui::FadeVisibilityBinding>();
  if (plat::ui::FadeVisibilityBinding* fade = fadeBinding.get()) {
    // The binding sits on the view's own object; the connection goes with the view.
    fadeFinished_ = fade->onFadeFinished.connect([this](bool visible) { fadeOver(visible); });
  }
}

void UIInterface::fadeOver(bool visible) {
  plat::ui::DataContext* root = View.get();
  if (!root || onFadeOver_.size() == 0) return;
  // Listeners get the name of the object carrying View; UIManager looks the panel up by it, so
  // View belongs on the panel root.
  onFadeOver_.emit(root->gameObject().name(), visible);
}

plat::bind::Subscription UIInterface::AddFadeOver(FadeOverListener listener) {
  return onFadeOver_.connect([listener = std::move(listener)](const std::string& name, bool visible) {
    listener(name, visible);
  });
}

}  // namespace Corvane::UI

bool UISubInterface::CanShow() {
  if (!context || context->UIState()) return false;
  context->show({});
  return true;
}

bool UISubInterface::CanHide() {
  if (!context || !context->UIState()) return false;
  context->hide();
  return true;
}
