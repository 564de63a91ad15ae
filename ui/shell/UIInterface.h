#pragma once
// The base of every panel view: a component on the panel's root object, which
// holds the widgets, paired with a model (UIModel) bound to those widgets.
//
// A view makes its model when its object wakes, keeps it, hands the model a
// Ref to itself (the model calls back into the view, for instance to hide the
// panel from a button command) and calls initContext. Its show reads its own
// arguments, refreshes the model and ends in the base show; hide undoes show
// and ends in the base hide. The panel manager opens and closes panels through
// the virtual operations here.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Signal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Event.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/FadeVisibilityBinding.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

namespace Corvane::UI {

class UIInterface : public plat::Behaviour {
 public:
  using FadeOverListener = std::function<void(const std::string& panelName, bool visible)>;

  // The component on the panel root that gives every binding below it the
  // model as its context; set in the template (the root's own DataContext when
  // left unset).
  plat::Ref<plat::ui::DataContext> View;
  // The panel's model, set by initContext.
  std::shared_ptr<UIModel> context;
  // The fade-visibility binding on the panel's own object, when it has one.
  plat::Ref<plat::ui::FadeVisibilityBinding> fadeBinding;
  // Where this panel's back leads; the panel manager rewrites it before every
  // show it performs.
  UiTag defaultBackUI = UiTag::MainScreen;

  virtual void Clear() = 0;
  virtual void ManulClear() {}
  virtual void back() = 0;
  // Shows the model with an empty list: the view's own arguments never reach
  // the model through the base. Without a model only a warning is logged.
  virtual void show(const UIArgs& args);
  // Hides the model; without one only a warning is logged.
  virtual void hide();
  virtual void ReLoad() {}

  // Binds the model as the context of every binding below the panel root and
  // follows the fade binding of the panel's own object, if any.
  void initContext(std::shared_ptr<UIModel> model);
  // Raises onFadeOver with the name of the object that carries View, when
  // View is set and anybody listens.
  void fadeOver(bool visible);

  // Listens for the end of the panel's fades until the subscription goes.
  [[nodiscard]] plat::bind::Subscription AddFadeOver(FadeOverListener listener);
  std::size_t fadeOverListeners() const { return onFadeOver_.size(); }

  void RemapReferences(const plat::CloneMap& map) override;

 protected:
  UIInterface() = default;
  // A copy keeps the template's settings only: no model, no listeners.
  UIInterface(const UIInterface& other);

 private:
  plat::ui::Event<std::string, bool> onFadeOver_;
  plat::ui::Connection fadeFinished_;
};

}  // namespace Corvane::UI

// A sub-panel (a tab or inner window) that shows and hides inside its owner
// panel without the panel manager. A concrete sub-panel refreshes its data in
// ShowMySelf only when CanShow answers true and then calls the base, and hides
// in HideMySelf only when CanHide answers true; so a second show refreshes
// nothing.
class UISubInterface : public Corvane::UI::UIInterface {
 public:
  void back() override {}
  virtual void ShowMySelf(const Corvane::UI::UIArgs&) {}
  virtual void HideMySelf() {}

  // False, doing nothing, when the model is shown already (or missing);
  // otherwise shows the model with an empty list and answers true.
  bool CanShow();
  // False when the model is hidden already (or missing); otherwise hides it.
  bool CanHide();

 protected:
  UISubInterface() = default;
  UISubInterface(const UISubInterface& other) = default;
};
