/*
 * Connects the pop-up's behaviour to bound widgets. Calls go both ways: the view forwards show,
 * ticks and close to POP_Upgrade, which calls back through UpgradePopupScreen to show, animate or
 * remove the panel. Awake() must have run first, since it creates the model and the behaviour;
 * before that, and after OnDestroy(), the forwarding methods do nothing.
 */
#include "hub/popups/UpgradePopup_View.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/anim/Animator.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/popups/PopupOpeners.h"

POP_Upgrade_ViewModel::POP_Upgrade_ViewModel(plat::Ref<POP_Upgrade_View> owner) : view(std::move(owner)) {
  registerProperty("Level", LevelProperty);
  for (std::size_t i = 0; i < kAwardSlots; ++i) {
    // Names count from 1 and the arrays from 0: index 0 registers Award1Shown, Award1Icon and
    // Award1Value.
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
    // Slots past the end of the list are hidden and blanked, so a page with one award keeps
    // nothing from an earlier page with three.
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
  popup_ = std::make_unique<POP_Upgrade>(*this);
}

POP_Upgrade_View* POP_Upgrade_View::PlayerUpgradeHandler() {
  POP_Upgrade_View* view = PopupOpeners::PlaceView<POP_Upgrade_View>("POP_Upgrade");
  if (view) view->show({});
  return view;
}

void POP_Upgrade_View::SetPanelShown(bool visible) {
  // Refreshed before the panel appears, so the widgets already hold the page that ChangeChildren()
  // prepared.
  if (model && popup_) model->Refresh(*popup_);
  if (visible) {
    // The qualified call reaches the base show; a plain show({}) would enter this class's
    // override, call the behaviour's show again and recurse.
    UIInterface::show({});
  } else {
    UIInterface::hide();
  }
}

void POP_Upgrade_View::PlayAnimation() {
  if (auto* animator = gameObject().GetComponent<plat::Animator>()) animator->SetTrigger("Play");
}

void POP_Upgrade_View::Destroy() {
  // The behaviour lives as long as the object; the engine removes both after
  // this frame, so nothing runs on a deleted behaviour.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

void POP_Upgrade_View::show(const Corvane::UI::UIArgs&) {
  if (popup_) popup_->show();
}

void POP_Upgrade_View::Update() {
  if (popup_ && !popup_->isDestroy()) popup_->update(engine().time().deltaTime());
}

void POP_Upgrade_View::close() {
  if (popup_ && !popup_->isDestroy()) popup_->Exit();
}

void POP_Upgrade_View::OnDestroy() { popup_.reset(); }
