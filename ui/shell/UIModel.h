#pragma once
// The base of every panel model: a binding context with the one bound flag
// UIState, which show sets and hide clears. What a shown panel displays is up
// to what its template binds to UIState.
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "ui/shell/UIArgs.h"

namespace Corvane::UI {

class UIModel : public plat::bind::Context {
 public:
  UIModel();

  plat::bind::Property<bool> UIStateProperty{false};
  bool UIState() const { return UIStateProperty.get(); }
  void UIState(bool value) { UIStateProperty.set(value); }

  virtual void show(const UIArgs& args);
  virtual void hide();
};

}  // namespace Corvane::UI
