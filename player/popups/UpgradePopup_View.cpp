/*
 * Connects the pop-up's behaviour to its widgets. Awake builds the view model, and attach wraps
 * the owner's hooks and creates the behaviour from them. From then on show, Update and close pass
 * control to the behaviour, which calls back through the wrapped hooks to refresh the properties,
 * switch the panel and destroy the object. The behaviour must be attached before show.
 */
#include "player/popups/UpgradePopup_View.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/template/TemplateRegistry.h"

POP_Upgrade_ViewModel::POP_Upgrade_ViewModel(plat::Ref<POP_Upgrade_View> owner) : view(std::move(owner)) {
  registerProperty("Level", LevelProperty);
  for (std::size_t i = 0; i < kAwardSlots; ++i) {
    // Property names count from 1: index 0 registers Award1Shown, Award1Icon and Award1Value.
    const std::string slot = "Award" + std::to_string(i + 1);
    registerProperty(slot + "Shown", AwardShown[i]);
    registerProperty(slot + "Icon", AwardIcon[i]);
    registerProperty(slot + "Value", AwardValue[i]);
  }
  registerCommand("close", [this] {
    if (POP_Upgrade_View* owner = view.get()) owner->close();
  });
}

void POP_Upgrade_ViewModel::Refresh(const POP_Upgrade& popup) {
  LevelProperty.set(popup.label());
  const auto& awards = popup.AwardList();
  for (std::size_t i = 0; i < kAwardSlots; ++i) {
    // Slots past the end are hidden and blanked, so a page with two rewards leaves nothing of an
    // earlier third one.
    const bool shown = i < awards.size();
    AwardShown[i].set(shown);
    AwardIcon[i].set(shown ? awards[i].icon : std::string());
    AwardValue[i].set(shown ? std::to_string(awards[i].value) : std::string());
  }
}

void POP_Upgrade_View::Register() {
  static const bool registered = [] {
    plat::ui::TemplateRegistry::Register<POP_Upgrade_View>(
        "POP_Upgrade_View", [](POP_Upgrade_View& view, plat::ui::FieldReader& fields) {
          if (fields.has("View")) fields.read("View", view.View);
        });
    return true;
  }();
  (void)registered;
}

void POP_Upgrade_View::Awake() {
  model = std::make_shared<POP_Upgrade_ViewModel>(plat::Ref<POP_Upgrade_View>(this));
  initContext(model);
}

void POP_Upgrade_View::attach(UpgradePopupHooks hooks) {
  plat::Ref<POP_Upgrade_View> self(this);
  auto shown = std::move(hooks.setPanelShown);
  // The handle is checked at each call, so the hook still reaches the owner's own function when
  // the view is gone.
  hooks.setPanelShown = [self, shown](bool visible) {
    if (POP_Upgrade_View* view = self.get()) {
      // Refreshed before the panel is switched, so a new page appears with its own level and
      // rewards.
      if (view->model && view->popup_) view->model->Refresh(*view->popup_);
      if (visible) {
        // The base version is named explicitly; this class's show would start the behaviour again,
        // which would call this hook again.
        view->UIInterface::show({});
      } else {
        view->UIInterface::hide();
      }
    }
    if (shown) shown(visible);
  };
  auto destroy = std::move(hooks.destroy);
  hooks.destroy = [self, destroy] {
    // The behaviour lives as long as the object; the engine removes both
    // after this frame, so nothing runs on a deleted behaviour.
    if (POP_Upgrade_View* view = self.get()) {
      // An object already being destroyed, for instance by its owner, is not destroyed a second
      // time.
      if (!view->gameObject().destroying()) plat::Destroy(view->gameObject());
    }
    if (destroy) destroy();
  };
  // Built last, since the hooks are moved into it; attaching again replaces the behaviour and
  // drops its queued actions.
  popup_ = std::make_unique<POP_Upgrade>(std::move(hooks));
}

void POP_Upgrade_View::show(const Corvane::UI::UIArgs&) {
  if (!popup_) {
    plat::log::warning("POP_Upgrade_View: shown before its hooks were attached");
    return;
  }
  popup_->show();
}

void POP_Upgrade_View::Update() {
  // Ticking stops after Exit, while the object waits for the engine to remove it.
  if (popup_ && !popup_->isDestroy()) popup_->update(engine().time().deltaTime());
}

void POP_Upgrade_View::close() {
  // Also reached from back(). The isDestroy check keeps a second press in the same frame from
  // closing twice.
  if (popup_ && !popup_->isDestroy()) popup_->Exit();
}

void POP_Upgrade_View::OnDestroy() { popup_.reset(); }
