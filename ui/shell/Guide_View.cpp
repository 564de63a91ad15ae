/*
 * Plays a guide pop-up's root tween on each show and destroys the guide when it hides. Init looks
 * the tween up once; a root without one shows with no animation.
 */
#include "ui/shell/Guide_View.h"

#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/math/Vector3.h"
#include "ui/shell/UIManager.h"

void Guide_View::Init() {
  if (auto* tween = gameObject().GetComponent<plat::ui::Tweener>()) mTween = plat::Ref<plat::ui::Tweener>(tween);
}

void Guide_View::show(const Corvane::UI::UIArgs& /*args*/) {
  gameObject().transform().setLocalScale(plat::Vector3::one);
  UIInterface::show({});
  PlayTween();
}

void Guide_View::setPage(std::int32_t /*page*/) {}

void Guide_View::PlayTween() {
  if (plat::ui::Tweener* tween = mTween.get()) tween->PlayForward();
}

void Guide_View::hide() {
  UIInterface::hide();
  plat::GameObject& guide = gameObject();
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) {
    // Cleared only while it points to this guide, so the record of another guide is kept.
    if (manager->GuideUI.get() == &guide) manager->GuideUI = nullptr;
  }
  plat::Destroy(guide);
}
