/*
 * Shows or hides objects by enabling widgets and colliders, through one process-wide applier that
 * can be replaced.
 */
#include "platform/ui/binding/Visibility.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Collider.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/EnabledBinding.h"
#include "platform/ui/binding/VisibilityBinding.h"

namespace plat::ui {

namespace {
VisibilityApplier& applier() {
  static VisibilityApplier installed;
  return installed;
}
}  // namespace

void SetObjectVisible(GameObject& object, bool visible) {
  // Hiding turns the colliders off; showing turns them on only if ColliderEnabledWhenShown agrees.
  const bool tappable = visible && ColliderEnabledWhenShown(object);
  for (Collider* collider : object.GetComponents<Collider>()) collider->setEnabled(tappable);
  for (Widget* widget : object.GetComponents<Widget>()) widget->setEnabled(visible);
}

void SetSubtreeVisible(GameObject& object, bool visible) {
  SetObjectVisible(object, visible);
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = *object.GetChild(i);
    bool childVisible = visible;
    // Hiding overrides the bindings below. When showing, a child whose binding says hidden is
    // hidden with its whole subtree, while a child without one follows its parent.
    if (visible) {
      if (const VisibilityBinding* binding = child.GetComponentIfAny<VisibilityBinding>()) {
        childVisible = binding->ObjectVisible();
      }
    }
    SetSubtreeVisible(child, childVisible);
  }
}

VisibilityApplier SetVisibilityApplier(VisibilityApplier installed) {
  VisibilityApplier previous = std::move(applier());
  applier() = std::move(installed);
  return previous;
}

void ApplyVisibility(GameObject& object, bool visible) {
  if (!applier()) {
    SetSubtreeVisible(object, visible);
    return;
  }
  // Called through a copy, so an applier that installs another one does not destroy the function
  // that is running.
  VisibilityApplier call = applier();
  call(object, visible);
}

}  // namespace plat::ui
